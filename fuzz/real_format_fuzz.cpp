// Any 80-bit pattern gives a short text of the real format's alphabet, and a
// finite value reads back within the format's six-digit precision.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "real_format.hpp"

namespace {

bool in_alphabet(const std::string& text) {
  return text.find_first_not_of("0123456789.e+-") == std::string::npos || text == "inf" || text == "-inf" ||
         text == "nan";
}

// The largest error the format can make: half a unit of the sixth decimal in
// fixed notation, a unit of the sixth significant digit in scientific.
bool close_enough(long double value, long double written) {
  const long double error = std::fabs(written - value);
  return error <= 1e-6L * std::fabs(value) || error <= 5.000001e-7L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  long double value = 0;
  std::memcpy(&value, data, size < 10 ? size : 10);
  const std::string text = dos::detail::format_real(value);
  if (text.empty() || text.size() > 16 || !in_alphabet(text)) std::abort();
  if (std::isfinite(value) && !close_enough(value, std::strtold(text.c_str(), nullptr))) std::abort();
  return 0;
}
