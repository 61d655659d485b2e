// A built program on a real terminal: tmux, 80 columns by 25 rows unless a
// test asks for another size, keys sent as a person types them, the screen
// read back.
#pragma once

#include <sys/types.h>
#include <termios.h>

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

// How the pane's shell runs the program.
struct shell_options {
  // The program's standard output goes to a file instead of the terminal.
  bool output_to_file = false;
  // The shell runs the program as a job of its own, as an interactive shell
  // does, and brings it back (fg) whenever it stops.
  bool job_control = false;
  // The window's size at the start.
  int columns = 80;
  int rows = 25;
};

// `command` (a program and its arguments) run in a tmux server of its own by
// a shell that first writes "earlier output", as a shell's prompt would stand
// on the screen, and keeps the terminal's settings (stty -a) from before and
// after the program (and at each stop of it), the program's exit status, and
// what the program left unread on the terminal. The shell outlives a Ctrl-C
// that ends the program, and writes nothing of its own after the first line.
// The server and the files end with the test's process, however that ends.
class tmux_terminal {
 public:
  explicit tmux_terminal(const std::vector<std::string>& command, const shell_options& options = {});
  ~tmux_terminal();
  tmux_terminal(const tmux_terminal&) = delete;
  tmux_terminal& operator=(const tmux_terminal&) = delete;

  // Presses the keys at once, as one burst (tmux key names separated by
  // blanks: "a", "Left", "F1", "M-c", "C-c", "Escape", "BSpace", "Enter").
  // The first keys sent wait until the program holds the terminal; from then
  // on keys go out whenever the test sends them, whatever the program does.
  void press(std::string_view keys);
  // Types `text` at once, the same way.
  void type(std::string_view text);
  // Makes the window `columns` wide and `rows` high, as a person who drags
  // its edge does, and waits until the program's terminal has that size.
  testing::AssertionResult resize(int columns, int rows);
  // Waits until the program holds the terminal in its own mode: the terminal
  // then neither edits nor echoes what is typed.
  testing::AssertionResult holds_terminal();
  // Waits until the program has begun reading keys: Ctrl-C, Ctrl-Z and
  // Ctrl-\ are then keys, not signals, until it reads a line or pauses.
  testing::AssertionResult reads_keys();

  // Waits until the screen holds `lines` from its top row and nothing below
  // them; rows that the terminal wrapped count as one line, and blanks at
  // the end of a line do not count.
  testing::AssertionResult shows(const std::vector<std::string>& lines);
  // The same for the rows of the screen, each as the terminal holds it: for
  // a screen whose rows were wrapped and then taken back, where the
  // terminal may still count them as one line.
  testing::AssertionResult shows_rows(const std::vector<std::string>& rows);
  // Waits until the lines that scrolled off the top of the screen, or were
  // cleared off it, are `lines`.
  testing::AssertionResult history_shows(const std::vector<std::string>& lines);
  // Waits until `text` stands somewhere on the screen, wrapped rows joined.
  testing::AssertionResult shows_text(const std::string& text);
  // Waits until the cursor stands at `column` and `row`, counted from 0.
  testing::AssertionResult cursor_at(int column, int row);
  // Waits until the typed `bytes` wait whole on the terminal, no read having
  // taken any of them, and checks that the screen does not yet hold `text`:
  // that the bytes came before the program wrote it.
  testing::AssertionResult arrived_before(std::string_view bytes, const std::string& text);
  // Presses the key of each step in turn and waits for the screen that the
  // step expects; stops at the first step whose screen does not come.
  testing::AssertionResult shows_after_each(const std::vector<key_step>& steps);

  // The process of the program, once it runs; a failure when none comes.
  pid_t program_pid();
  // Waits for the program's end and checks that it ended with `status` (the
  // exit status, or 128 plus the signal that ended it), left the terminal's
  // settings as it found them and left `unread` (bytes typed that it did not
  // take) on the terminal.
  testing::AssertionResult ended_with(int status, const std::string& unread = "");
  // What the program wrote to its standard output, sent to a file.
  std::string output_file() const;
  // Waits until the program, run with job control, has stopped, and checks
  // that it gave the terminal's settings back first.
  testing::AssertionResult stopped();

 private:
  // Waits for the program's end: its exit status, or nothing when it does
  // not end in time.
  std::optional<int> exit_status();
  // The terminal's settings before the program started and after it ended.
  std::string settings_before() const;
  std::string settings_after() const;
  std::string unread() const;
  // Checks that `settings`, those seen `when`, are those from before the run.
  testing::AssertionResult same_settings(const char* when, const std::string& settings) const;
  // Waits until the terminal's local modes have none of `off`.
  testing::AssertionResult local_modes_become_free_of(tcflag_t off, const char* what) const;
  // Sends the keys through tmux's send-keys, once the program holds the
  // terminal; `keys` names them for a failure.
  void send(const std::vector<std::string>& send_keys, std::string_view keys);
  // Starts the process that ends the tmux server and removes the directory
  // once the test's process has closed its end of a pipe, by ending or by
  // being killed.
  void start_cleaner();
  std::string tmux(const std::vector<std::string>& arguments) const;
  std::string pane_value(const std::string& format) const;
  testing::AssertionResult captured_lines_become(const std::vector<std::string>& capture_options,
                                                 const std::vector<std::string>& expected) const;

  std::string directory_;
  int test_alive_ = -1;
  pid_t cleaner_ = -1;
  std::string pane_tty_;
  bool held_ = false;
};

}  // namespace terminal_testing

// Skips a test that needs tmux where it is missing.
#define SKIP_WITHOUT_TMUX()                    \
  if (!terminal_testing::tmux_available())     \
  GTEST_SKIP() << "needs tmux (Debian package tmux)"
