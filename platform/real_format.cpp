#include "real_format.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace dos::detail {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

namespace {

// The powers of ten that the 64-bit significand holds exactly: 10^27 is
// 5^27 (63 bits) times 2^27.
constexpr auto exact_powers_of_ten = [] {
  std::array<long double, 28> powers{};
  long double power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// 10 to the power `exponent`, in the 80-bit format. The common small
// exponents come from the table: the same values that std::pow gives, at a
// fraction of its cost.
long double power_of_ten(int exponent) {
  const auto magnitude = static_cast<std::size_t>(std::abs(exponent));
  if (magnitude >= exact_powers_of_ten.size()) return std::pow(10.0L, exponent);
  return exponent >= 0 ? exact_powers_of_ten[magnitude] : 1 / exact_powers_of_ten[magnitude];
}

// x times 10 to the power n, in steps small enough that no factor leaves the
// 80-bit range (a subnormal x needs a factor beyond it).
long double scale_by_power_of_ten(long double x, int n) {
  constexpr int largest_step = 4000;
  while (n > largest_step) {
    x *= power_of_ten(largest_step);
    n -= largest_step;
  }
  while (n < -largest_step) {
    x /= power_of_ten(largest_step);
    n += largest_step;
  }
  return n >= 0 ? x * power_of_ten(n) : x / power_of_ten(-n);
}

// Takes `count` decimal digits off the front of a mantissa from 0 to 10.
std::string take_digits(long double mantissa, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) {
    const int digit = static_cast<int>(mantissa);
    digits += static_cast<char>('0' + digit);
    mantissa = (mantissa - digit) * 10;
  }
  return digits;
}

// Drops trailing zeros after the point, and then the point itself.
std::string trim_fraction(std::string text) {
  const auto point = text.find('.');
  if (point == std::string::npos) return text;
  const auto last = text.find_last_not_of('0');
  text.erase(last == point ? point : last + 1);
  return text;
}

std::string fixed_notation(long double mantissa, int exponent) {
  if (exponent >= 0) {
    const std::string digits = take_digits(mantissa, exponent + 7);
    return trim_fraction(digits.substr(0, exponent + 1) + '.' + digits.substr(exponent + 1));
  }
  const int leading_zeros = -exponent - 1;
  return trim_fraction("0." + std::string(leading_zeros, '0') +
                       take_digits(mantissa, 6 - leading_zeros));
}

std::string scientific_notation(long double mantissa, int exponent) {
  const std::string digits = take_digits(mantissa, 7);
  std::string magnitude = std::to_string(std::abs(exponent));
  if (magnitude.size() < 2) magnitude.insert(0, 1, '0');
  return trim_fraction(digits.substr(0, 1) + '.' + digits.substr(1)) + 'e' +
         (exponent < 0 ? '-' : '+') + magnitude;
}

std::string format_magnitude(long double x) {
  if (std::isinf(x)) return "inf";

  // The decimal exponent is estimated from the binary one; the estimate can
  // fall one short, leaving a mantissa from 10 to 20.
  int exponent = std::ilogb(x) * 2466 / 8192;
  long double mantissa = scale_by_power_of_ten(x, -exponent);
  if (mantissa < 1) {
    mantissa *= 10;
    --exponent;
  }

  const bool fixed = exponent >= -4 && exponent <= 6;
  mantissa += 0.5L * power_of_ten(-(fixed ? exponent + 6 : 6));
  if (mantissa >= 10) {
    mantissa /= 10;
    ++exponent;
  }
  return fixed ? fixed_notation(mantissa, exponent) : scientific_notation(mantissa, exponent);
}

}  // namespace

std::string format_real(long double value) {
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";
  if (value < 0) return '-' + format_magnitude(-value);
  return format_magnitude(value);
}

}  // namespace dos::detail
