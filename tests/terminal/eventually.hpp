// Waiting for what a program on a terminal shows or does.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace terminal_testing {

// Enough for a loaded machine; a test that passes waits only as long as the
// program takes.
inline constexpr auto patience = std::chrono::seconds(10);

// Asks `done` again and again until it answers true or the patience runs out.
inline bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace terminal_testing
