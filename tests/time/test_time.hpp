// The time the tests may take. Every time limit is written for a build
// without the sanitizers and is `time_factor` times as long with them, as
// CTest's are; CTest hands each test its own limit in TEST_TIME_LIMIT.
#pragma once

#include <chrono>
#include <cstdlib>

namespace testing_support {

inline constexpr int time_factor = TEST_TIME_FACTOR;

template <typename Duration>
constexpr Duration scaled(Duration limit) {
  return limit * time_factor;
}

// When the test's process started.
inline const std::chrono::steady_clock::time_point test_start = std::chrono::steady_clock::now();

// The time by which a wait that begins now gives up. Under CTest every wait
// of the test gives up four fifths of the test's limit after its start: a
// wait that is never met then fails with what it waited for, and what the
// test started has the rest of the time to end, before CTest would kill the
// test without a word. Run by hand, a wait gives up after ten seconds,
// scaled.
inline std::chrono::steady_clock::time_point wait_deadline() {
  const char* limit = std::getenv("TEST_TIME_LIMIT");
  if (!limit) return std::chrono::steady_clock::now() + scaled(std::chrono::seconds(10));
  return test_start + std::chrono::seconds(std::atoi(limit)) * 4 / 5;
}

}  // namespace testing_support
