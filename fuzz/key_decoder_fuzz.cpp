// Any bytes decode into key presses, each taking at least one byte and no
// more than there are, and always once no more bytes may follow. A key
// decided while more may follow stays the same however many bytes come
// after it; a key read waits for more only where some next byte lets the key
// grow, and never on a longest sequence's worth of bytes. The first byte
// chooses one terminal string: its length (low three bits) and its terminfo
// name (the rest); the string is taken from the bytes after it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "key_decoder.hpp"

namespace {

using dos::detail::decode_key;
using dos::detail::key_table;

constexpr std::string_view names[] = {"kcub1", "kf1", "kbs", "kLFT5", "kcbt", "khome", "kDC3", "kmous"};

// Beyond the longest sequence and an Esc before it, no key read waits.
constexpr std::size_t longest_wait = 32;

// Prefixes longer than this decide as the whole does; they are not checked.
constexpr std::size_t prefixes_checked = 40;

// Whether a byte after `prefix` still leaves the key unfinished or makes it
// longer than `prefix`; the byte that follows in `bytes` is tried first.
bool can_grow(std::string_view prefix, std::string_view bytes, const key_table& table) {
  std::string longer(prefix);
  longer.push_back('\0');
  const auto grows = [&](char next) {
    longer.back() = next;
    const auto key = decode_key(longer, table, true);
    return !key || key->length == longer.size();
  };
  if (bytes.size() > prefix.size() && grows(bytes[prefix.size()])) return true;
  for (int next = 0; next < 256; ++next) {
    if (grows(static_cast<char>(next))) return true;
  }
  return false;
}

void check_prefixes(std::string_view bytes, const key_table& table,
                    const std::optional<dos::detail::decoded_key>& waiting) {
  for (std::size_t length = 1; length <= std::min(bytes.size(), prefixes_checked); ++length) {
    const auto prefix = bytes.substr(0, length);
    const auto key = decode_key(prefix, table, true);
    if (key && key != waiting) std::abort();
    if (!key && !can_grow(prefix, bytes, table)) std::abort();
    if (!decode_key(prefix, table, false)) std::abort();
  }
}

// Checks the key at the start of `bytes` and gives its length.
std::size_t check_key(std::string_view bytes, const key_table& table) {
  const auto key = decode_key(bytes, table, false);
  if (!key || key->length == 0 || key->length > bytes.size()) std::abort();
  const auto waiting = decode_key(bytes, table, true);
  if (waiting ? waiting != key : bytes.size() > longest_wait) std::abort();
  check_prefixes(bytes, table, waiting);
  return key->length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto own_length = std::min<std::size_t>(data[0] % 8, bytes.size());
  const auto name = names[data[0] / 8 % std::size(names)];
  const auto table = dos::detail::make_key_table({{std::string(name), std::string(bytes.substr(0, own_length))}});
  bytes.remove_prefix(own_length);
  while (!bytes.empty()) bytes.remove_prefix(check_key(bytes, table));
  return 0;
}
