// The terms that goldenseq writes for a count of up to 40, in the real
// output format: in full up to the 36th, then with seven significant digits.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace testing_support {

// The first `count` terms, each behind a blank but the first.
inline std::string goldenseq_terms(int count) {
  const char* beyond_full_digits[] = {"2.415782e+07", "3.908817e+07", "6.324599e+07", "1.023341e+08"};
  std::string terms;
  std::int64_t term = 1, next = 1;
  for (int i = 0; i < count; ++i) {
    if (i != 0) terms += ' ';
    terms += i < 36 ? std::to_string(term) : beyond_full_digits[i - 36];
    term = std::exchange(next, term + next);
  }
  return terms;
}

}  // namespace testing_support
