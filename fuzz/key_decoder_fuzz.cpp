// Any bytes decode into keys, each taking at least one byte and no more than
// there are; a key read waits for more bytes only while they could still
// grow into a sequence of the table. The first byte gives the length of a
// terminal's own string for the left arrow, taken from the bytes after it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "key_decoder.hpp"

namespace {

using dos::detail::key_table;

key_table table_with_left_arrow(std::string_view left_arrow) {
  return dos::detail::make_key_table(dos::detail::terminfo_entry({{"kcub1", std::string(left_arrow)}}));
}

bool could_grow(std::string_view bytes, const key_table& table) {
  for (const auto& sequence : table) {
    if (sequence.bytes.size() > bytes.size() && sequence.bytes.starts_with(bytes)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t own_length = data[0] % 8 < bytes.size() ? data[0] % 8 : bytes.size();
  const key_table table = table_with_left_arrow(bytes.substr(0, own_length));
  bytes.remove_prefix(own_length);

  while (!bytes.empty()) {
    const auto waiting = dos::detail::decode_key(bytes, table, true);
    if (!waiting && !could_grow(bytes, table)) std::abort();
    const auto key = dos::detail::decode_key(bytes, table, false);
    if (!key || key->length == 0 || key->length > bytes.size()) std::abort();
    if (waiting && waiting->length != key->length) std::abort();
    bytes.remove_prefix(key->length);
  }
  return 0;
}
