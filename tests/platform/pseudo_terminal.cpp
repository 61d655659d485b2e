/*
 * Opens a linked pair of terminal ends through the POSIX calls and reports failures as non-fatal
 * expectations, so a test runs on after one.
 */
#include "pseudo_terminal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace testing_support {

pseudo_terminal::pseudo_terminal() {
  controller_ = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(controller_, 0);
  // Both calls must come before the open below. O_NOCTTY keeps the terminal from becoming the
  // process's controlling one.
  EXPECT_EQ(grantpt(controller_), 0);
  EXPECT_EQ(unlockpt(controller_), 0);
  terminal_ = open(ptsname(controller_), O_RDWR | O_NOCTTY);
  EXPECT_GE(terminal_, 0);
}

pseudo_terminal::~pseudo_terminal() {
  close(terminal_);
  hang_up();
}

termios pseudo_terminal::settings() const {
  termios settings{};
  EXPECT_EQ(tcgetattr(terminal_, &settings), 0);
  return settings;
}

void pseudo_terminal::type(std::string_view bytes) {
  EXPECT_EQ(write(controller_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void pseudo_terminal::hang_up() {
  // The -1 lets the destructor call this again after a test's own hang-up without closing a reused
  // descriptor number.
  if (controller_ >= 0) close(controller_);
  controller_ = -1;
}

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace testing_support
