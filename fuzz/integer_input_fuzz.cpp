// Any bytes give a number or a failure without reading past the text; a
// short number agrees with the C library's reading of it, to 16 bits.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "integer_input.hpp"

namespace {

bool starts_with_number(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto token = dos::detail::parse_integer(text);
  if (token.length > text.size() || token.value.has_value() != starts_with_number(text)) std::abort();
  if (!token.value) return 0;

  // Up to eight characters hold no more than 32 bits of digits.
  const std::string number = text.substr(0, token.length);
  if (number.size() <= 8) {
    char* end = nullptr;
    const long long expected = std::strtoll(number.c_str(), &end, 0);
    if (static_cast<std::int16_t>(static_cast<std::uint16_t>(expected)) != *token.value) std::abort();
  }
  return 0;
}
