// Waiting for what a program on a terminal shows or does.
#pragma once

#include <sys/ioctl.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "test_time.hpp"
#include "visible.hpp"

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

// Waits until the typed `bytes` wait whole in the input queue of the
// terminal `fd`, no read having taken any of them, and checks that
// `written()`, which tells whether the program has written `what` (what was
// to come after them), was not yet true: that the bytes came before it.
inline testing::AssertionResult bytes_came_first(int fd, std::string_view bytes, const std::function<bool()>& written,
                                                 const std::string& what) {
  const int typed = static_cast<int>(bytes.size());
  int waiting = 0;
  bool came_after = false;
  eventually([&] {
    const bool all_wait = ioctl(fd, FIONREAD, &waiting) == 0 && waiting == typed;
    came_after = written();
    return all_wait || came_after;
  });
  if (came_after) return testing::AssertionFailure() << visible(bytes) << " came after " << what;
  if (waiting == typed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << waiting << " bytes wait on the terminal instead of " << visible(bytes);
}

}  // namespace terminal_testing
