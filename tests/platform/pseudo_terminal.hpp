// A pseudo-terminal for the tests of the terminal devices: its terminal side
// is what a program's standard input would be, and the test types on its
// controller side as a person types on a keyboard.
#pragma once

#include <termios.h>

#include <string_view>

namespace testing_support {

class pseudo_terminal {
 public:
  // Both sides open, the terminal side in the kernel's first settings: the
  // line editor on, with echo.
  pseudo_terminal();
  ~pseudo_terminal();
  pseudo_terminal(const pseudo_terminal&) = delete;
  pseudo_terminal& operator=(const pseudo_terminal&) = delete;

  int terminal_side() const { return terminal_; }
  termios settings() const;

  // Types `bytes` now.
  void type(std::string_view bytes);
  // Closes the controller side, as when the terminal goes away: reads on the
  // terminal side then find the end of the input.
  void hang_up();

 private:
  int controller_ = -1;
  int terminal_ = -1;
};

bool same_settings(const termios& a, const termios& b);

}  // namespace testing_support
