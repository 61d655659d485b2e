// The PC library's default text for a real number written to cout.
#pragma once

#include <string>

namespace dos::detail {

// Six decimals after the point, trailing zeros dropped: in fixed notation
// for decimal exponents from -4 to 6, after all the integer digits, and in
// scientific notation otherwise, after one digit. Computed in the 80-bit
// format the way the PC library does it, so its quirks come out the same
// (16777215 in full, a cut instead of a rounded last digit where the
// exponent estimate falls one short). Infinities are "inf" and "-inf", a
// NaN is "nan".
std::string format_real(long double value);

}  // namespace dos::detail
