/*
 * Checks the text format_real gives for values across the whole long double range: whole numbers,
 * scientific notation, fractions, special values and the extremes. Two helpers build large inputs
 * in long double, so a test can go far past what a double holds. The expected texts for the
 * largest and smallest values fit the x87 80-bit format.
 */
#include "real_format.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using dos::detail::format_real;

namespace {

// base to the power exponent, by repeated 80-bit multiplication as the
// programs form their products.
long double power(long double base, int exponent) {
  // An exponent of 0 or less skips the loop and gives 1. Once the product outgrows the
  // significand, each step rounds, so a large power may differ slightly from the nearest long
  // double.
  long double product = 1;
  for (int i = 0; i < exponent; ++i) product *= base;
  return product;
}

// 1754 is the largest argument with a finite result in the 80-bit format: 1755! would be about
// 3.47e+4933, above the maximum of about 1.19e+4932.
long double factorial(int n) {
  long double product = 1;
  for (int k = 1; k <= n; ++k) product *= k;
  return product;
}

}  // namespace

TEST(RealFormat, WholeNumbersBelowTwoToTheTwentyFourAreWrittenInFull) {
  EXPECT_EQ(format_real(1), "1");
  EXPECT_EQ(format_real(120), "120");
  EXPECT_EQ(format_real(1024), "1024");
  EXPECT_EQ(format_real(3628800), "3628800");
  EXPECT_EQ(format_real(8388608), "8388608");
  EXPECT_EQ(format_real(9227465), "9227465");
  EXPECT_EQ(format_real(10000000), "10000000");
  EXPECT_EQ(format_real(14930352), "14930352");
  EXPECT_EQ(format_real(16777215), "16777215");
  EXPECT_EQ(format_real(-8), "-8");
  EXPECT_EQ(format_real(-10000000), "-10000000");
}

TEST(RealFormat, LargerNumbersAreWrittenInScientificNotation) {
  // The first value past the limit: 2^24 - 1 is still written in full, while 2^24 becomes
  // 1.6777216 and is rounded to six decimals.
  EXPECT_EQ(format_real(16777216), "1.677722e+07");
  EXPECT_EQ(format_real(24157817), "2.415782e+07");
  EXPECT_EQ(format_real(39088169), "3.908817e+07");
  EXPECT_EQ(format_real(39916800), "3.99168e+07");
  EXPECT_EQ(format_real(63245986), "6.324599e+07");
  EXPECT_EQ(format_real(1e8L), "1e+08");
  EXPECT_EQ(format_real(1073741824), "1.073742e+09");
  EXPECT_EQ(format_real(1073676289), "1.073676e+09");
  EXPECT_EQ(format_real(1134903170), "1.134903e+09");
  EXPECT_EQ(format_real(3486784401.0L), "3.486784e+09");
  EXPECT_EQ(format_real(6227020800.0L), "6.227021e+09");
  EXPECT_EQ(format_real(12586269025.0L), "1.258626e+10");
  EXPECT_EQ(format_real(956722026041.0L), "9.56722e+11");
  EXPECT_EQ(format_real(-35184372088832.0L), "-3.518437e+13");
}

// Rounding 1.02334155 to six decimals would give 1.023342, but the expected text ends in 1: the
// digit is cut. 12586269025 above behaves alike, with 1.258626 instead of 1.258627.
TEST(RealFormat, AShortExponentEstimateCutsTheLastDigit) {
  EXPECT_EQ(format_real(102334155), "1.023341e+08");
}

TEST(RealFormat, ExponentsBeyondTheDoubleRangeKeepAllTheirDigits) {
  EXPECT_EQ(format_real(static_cast<double>(power(2, 1023))), "8.988466e+307");
  EXPECT_EQ(format_real(static_cast<double>(power(10, 308))), "1e+308");
  EXPECT_EQ(format_real(static_cast<double>(power(3, 646))), "1.66085e+308");
  EXPECT_EQ(format_real(factorial(170)), "7.257416e+306");
  // 170! still fits a double and 171! does not, so from here on a detour through double would give
  // infinity.
  EXPECT_EQ(format_real(factorial(171)), "1.241018e+309");
  EXPECT_EQ(format_real(factorial(450)), "1.733369e+1000");
  EXPECT_EQ(format_real(factorial(808)), "1.35294e+2000");
  EXPECT_EQ(format_real(factorial(1000)), "4.023873e+2567");
  EXPECT_EQ(format_real(factorial(1754)), "1.979262e+4930");
  EXPECT_EQ(format_real(power(10, 1000)), "1e+1000");
  EXPECT_EQ(format_real(power(2, 16383)), "5.948657e+4931");
}

TEST(RealFormat, FractionsHaveSixDecimalsWithoutTrailingZeros) {
  EXPECT_EQ(format_real(0.5L), "0.5");
  EXPECT_EQ(format_real(1.0L / 3), "0.333333");
  EXPECT_EQ(format_real(2.0L / 3), "0.666667");
  EXPECT_EQ(format_real(0.0001234567L), "0.000123");
  // Small values change to scientific notation: 0.0001234567 still has the fixed form, 0.00001
  // does not.
  EXPECT_EQ(format_real(0.00001L), "1e-05");
  // Rounds up to 1.000000, then loses its zeros and the point.
  EXPECT_EQ(format_real(0.9999999L), "1");
  EXPECT_EQ(format_real(-0.25L), "-0.25");
}

TEST(RealFormat, SinglePrecisionRootsShowTheirOwnDigits) {
  EXPECT_EQ(format_real(std::sqrt(2.0f)), "1.414214");
  EXPECT_EQ(format_real(static_cast<float>(std::sqrt(99.0))), "9.949874");
  // The float nearest the root is about 31.6227760, the double about 31.6227766, which would end
  // in 777. The float's own error must show in the text.
  EXPECT_EQ(format_real(static_cast<float>(std::sqrt(1000.0))), "31.622776");
  EXPECT_EQ(format_real(static_cast<float>(std::sqrt(32767.0))), "181.016571");
  EXPECT_EQ(format_real(std::sqrt(32767.0)), "181.016574");
}

TEST(RealFormat, ValuesOutsideTheFiniteRangeHaveNames) {
  constexpr auto infinity = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(format_real(0.0L), "0");
  // Zero and NaN lose their sign; infinity keeps it.
  EXPECT_EQ(format_real(-0.0L), "0");
  EXPECT_EQ(format_real(infinity), "inf");
  EXPECT_EQ(format_real(-infinity), "-inf");
  EXPECT_EQ(format_real(std::numeric_limits<long double>::quiet_NaN()), "nan");
  EXPECT_EQ(format_real(-std::numeric_limits<long double>::quiet_NaN()), "nan");
}

TEST(RealFormat, TheExtremesOfTheFiniteRangeAreWritten) {
  EXPECT_EQ(format_real(std::numeric_limits<long double>::max()), "1.189731e+4932");
  EXPECT_EQ(format_real(std::numeric_limits<long double>::min()), "3.362103e-4932");
  // About 3.6451995e-4951, which rounds to 3.645200 and drops its zeros.
  EXPECT_EQ(format_real(std::numeric_limits<long double>::denorm_min()), "3.6452e-4951");
}
