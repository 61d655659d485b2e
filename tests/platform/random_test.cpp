/*
 * Pins the generator to fixed sequences from known seeds, checks its range and repeatability, and
 * checks how clock seconds become a seed.
 */
#include "random.hpp"

#include <vector>

#include <gtest/gtest.h>

using dos::detail::random_generator;

namespace {

// Maps each draw to 1..modulus. With modulus 9 the first draws after seed 0, 0 and 346, give 1 and
// 346 % 9 + 1 = 5.
std::vector<int> draws(random_generator& generator, int count, int modulus) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(generator.next() % modulus + 1);
  return values;
}

}  // namespace

TEST(Random, TheFirstDrawsAfterSeedZero) {
  random_generator generator;
  generator.seed(0);
  EXPECT_EQ(generator.next(), 0);
  EXPECT_EQ(generator.next(), 346);
}

TEST(Random, SeedZeroGivesTheTriangularMatrixDraws) {
  random_generator generator;
  generator.seed(0);
  const std::vector<int> expected{1, 5, 5, 3, 2, 2, 8, 1, 8, 8, 5, 5, 6, 8, 2};
  EXPECT_EQ(draws(generator, 15, 9), expected);
}

// The generators are stepped in turn, so state shared between them would break the equality.
TEST(Random, DrawsStayInFifteenBitsAndReseedingRepeatsThem) {
  random_generator first;
  random_generator second;
  first.seed(12345);
  second.seed(12345);
  for (int i = 0; i < 100000; ++i) {
    const int value = first.next();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
    ASSERT_EQ(value, second.next());
  }
}

TEST(Random, TheClockSeedIsTheLowSixteenBitsOfTheSeconds) {
  EXPECT_EQ(dos::detail::seed_from_clock(0), 0);
  EXPECT_EQ(dos::detail::seed_from_clock(65535), 65535);
  EXPECT_EQ(dos::detail::seed_from_clock(65536), 0);
  // The remainder is 39680; 65536 itself wraps to 0.
  EXPECT_EQ(dos::detail::seed_from_clock(1798675200), 1798675200 % 65536);
}
