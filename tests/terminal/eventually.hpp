// Waiting for what a program on a terminal shows or does.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "test_time.hpp"

namespace terminal_testing {

using testing_support::wait_deadline;

// Asks `done` again and again until it answers true or the test's waits
// give up; a test that passes waits only as long as its program takes.
inline bool eventually(const std::function<bool()>& done) {
  const auto deadline = wait_deadline();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace terminal_testing
