// Runs of a program that seeds its random generator from the clock, at a
// frozen clock second, and the values that it then draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program_runner.hpp"
#include "random.hpp"

namespace testing_support {

inline run_result run_at_second(const std::string& program, std::int64_t second, const std::string& input) {
  return run_program(program, run_options{input, second});
}

// The first `count` values of rand() % `modulus` after randomize at `second`.
inline std::vector<int> seeded_draws(std::int64_t second, int count, int modulus) {
  dos::detail::random_generator generator;
  generator.seed(dos::detail::seed_from_clock(second));
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(generator.next() % modulus);
  return values;
}

// The values as a program lists them: each behind one blank.
inline std::string listed(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += " " + std::to_string(value);
  return text;
}

}  // namespace testing_support
