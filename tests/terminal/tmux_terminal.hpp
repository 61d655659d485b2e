// A built program on a real terminal: tmux at 80 columns and 25 rows, keys
// sent as a person types them, the screen read back.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace terminal_testing {

bool tmux_available();

// The path of the built program `name`.
std::string program(const std::string& name);
// The path of the test driver of the console layer.
std::string console_driver();

// A key pressed (or keys pressed at once, as tmux_terminal::press takes
// them) and what the screen then shows; where the screen does not change,
// where the cursor then stands.
struct key_step {
  std::string key;
  std::vector<std::string> screen;
  std::optional<std::pair<int, int>> cursor = std::nullopt;
};

// `command` (a program and its arguments) run in a tmux server of its own by
// a shell that first writes "earlier output", as a shell's prompt would stand
// on the screen, and keeps the terminal's settings (stty -a) from before and
// after the program and the program's exit status.
class tmux_terminal {
 public:
  explicit tmux_terminal(const std::vector<std::string>& command);
  ~tmux_terminal();
  tmux_terminal(const tmux_terminal&) = delete;
  tmux_terminal& operator=(const tmux_terminal&) = delete;

  // Presses the key (a tmux key name: "a", "Left", "F1", "M-c", "C-c",
  // "Escape", "BSpace", "Enter") once the program waits for a key in raw
  // mode, so that the terminal's own echo never sees it. The key before it
  // must have shown its effect: until then the raw mode may still be that
  // of the earlier key's read. Several keys, separated by blanks ("BSpace
  // x"), go out in one burst that the terminal takes in within one raw mode:
  // so a key that leaves the screen as it was is followed at once by one
  // that shows its effect.
  void press(std::string_view keys);
  // Types `text` at once: the answer to a line read.
  void type(std::string_view text);
  // Waits until the program waits for a key in raw mode.
  bool waits_for_key() const;

  // Waits until the screen holds `lines` from its top row and nothing below
  // them; rows that the terminal wrapped count as one line, and blanks at
  // the end of a line do not count.
  testing::AssertionResult shows(const std::vector<std::string>& lines);
  // Waits until the lines that scrolled off the top of the screen, or were
  // cleared off it, are `lines`.
  testing::AssertionResult history_shows(const std::vector<std::string>& lines);
  // Waits until the cursor stands at `column` and `row`, counted from 0.
  testing::AssertionResult cursor_at(int column, int row);
  // Presses the key of each step in turn and waits for the screen that the
  // step expects; stops at the first step whose screen does not come.
  testing::AssertionResult shows_after_each(const std::vector<key_step>& steps);

  // The process of the program, once it runs.
  pid_t program_pid();
  // Waits for the program's end and checks that it ended with `status` (the
  // exit status, or 128 plus the signal that ended it) and left the
  // terminal's settings as it found them.
  testing::AssertionResult ended_with(int status);

 private:
  // Waits for the program's end: its exit status, or nothing when it does
  // not end in time.
  std::optional<int> exit_status();
  // The terminal's settings before the program started and after it ended.
  std::string settings_before() const;
  std::string settings_after() const;
  std::string tmux(const std::vector<std::string>& arguments) const;
  std::string pane_value(const std::string& format) const;
  testing::AssertionResult captured_lines_become(const std::vector<std::string>& capture_options,
                                                 const std::vector<std::string>& expected) const;

  std::string directory_;
  std::string pane_tty_;
};

}  // namespace terminal_testing

// Skips a test that needs tmux where it is missing.
#define SKIP_WITHOUT_TMUX()                    \
  if (!terminal_testing::tmux_available())     \
  GTEST_SKIP() << "needs tmux (Debian package tmux)"
