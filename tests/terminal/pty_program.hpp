// A built program on a pseudo-terminal of its own, 80 columns by 25 rows, run
// as a job-control shell runs it (job_shell.hpp). The test types on the
// controller side at any time, in one write or byte by byte, while a reader
// thread collects everything the program sends to the terminal. Every wait
// gives up by the test's deadline (test_time.hpp), so a test never hangs.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "visible.hpp"

namespace terminal_testing {

struct pty_options {
  std::string term = "xterm-256color";
  // Variables ("NAME=value") that the program's environment has instead of
  // the test's.
  std::vector<std::string> environment;
  // Standard output to a file instead of the terminal, as `program > file`.
  bool output_to_file = false;
  // Special characters of the terminal set before the start, as
  // `stty intr ^X` sets {VINTR, 24}.
  std::vector<std::pair<int, cc_t>> characters = {};
};

// How a run ended: its exit status, or the signal that ended it.
struct run_end {
  bool signalled = false;
  int number = 0;
  bool operator==(const run_end&) const = default;
};

inline run_end exit_status(int status) { return {false, status}; }
inline run_end ended_by(int signal) { return {true, signal}; }
std::ostream& operator<<(std::ostream& out, const run_end& end);

// A text the program sends, and the bytes typed once it has come `times`
// times.
struct prompt_answer {
  std::string prompt;
  std::size_t times;
  std::string answer;
};

// Two ways for the bytes of keys to come: at once, and one by one, as over
// a slow connection.
struct typing {
  const char* name;
  std::chrono::microseconds spacing;
};
inline constexpr typing typings[] = {{"in one write", {}}, {"byte by byte, 50 us apart", std::chrono::microseconds(50)}};

// How often `part` stands in `text`, the occurrences apart.
std::size_t occurrences(std::string_view text, std::string_view part);

class pty_program {
 public:
  explicit pty_program(const std::string& name, const pty_options& options = {});
  ~pty_program();
  pty_program(const pty_program&) = delete;
  pty_program& operator=(const pty_program&) = delete;

  // Writes `bytes` to the terminal: without a spacing in one write, as a
  // terminal sends the bytes of one key press or of a paste; else one byte a
  // write, `spacing` apart.
  void type(std::string_view bytes, std::chrono::microseconds spacing = {});
  // Types each answer once its prompt has come; stops at the first prompt
  // that does not come.
  testing::AssertionResult answers(const std::vector<prompt_answer>& dialogue);

  // Everything the program has sent to the terminal so far.
  std::string output() const;
  // What it sent after it last cleared the screen (ESC [ 2 J), or all of it.
  std::string output_after_clear() const;
  // Waits until the output holds `text` at least `times` times.
  testing::AssertionResult shows(std::string_view text, std::size_t times = 1) const;
  // Waits until a terminal that received the output shows `rows` (as
  // screen_model gives them) with the cursor at `column` and `row`.
  testing::AssertionResult screen_shows(const std::vector<std::string>& rows, int column, int row) const;
  // Waits until the typed `bytes` wait whole on the terminal, no read having
  // taken any of them, and checks that the program has not yet sent `text`:
  // that the bytes came before it.
  testing::AssertionResult arrived_before(std::string_view bytes, std::string_view text) const;

  // The terminal's settings now.
  termios settings() const;
  // Checks that the terminal's settings are those found at the start.
  testing::AssertionResult settings_as_found() const;
  // Waits until the program holds the terminal: its line editing (ICANON)
  // and its echo off.
  testing::AssertionResult holds_terminal() const;
  // Waits until its signal keys (ISIG) are off as well, as during a key read.
  testing::AssertionResult reads_keys() const;

  // The process of the program.
  pid_t program_pid() const { return program_; }
  // Sends `signal` to the program, as kill does from another terminal.
  void send_signal(int signal) const;
  // Waits until the program has stopped and the shell has taken the terminal
  // back.
  testing::AssertionResult stopped();
  // fg: gives the program the terminal again, continues it and waits until
  // it runs.
  testing::AssertionResult resumed();
  // bg: continues the stopped program in the background, the terminal kept
  // by the shell, and waits until it runs.
  testing::AssertionResult continued_in_background();
  // fg of the program running in the background: the shell hands it the
  // terminal without a SIGCONT, as bash does; waits until the program's
  // process group is the terminal's foreground.
  testing::AssertionResult brought_to_foreground();
  // Waits for the end and checks that the program ended as `expected` and
  // left the terminal's settings as it found them.
  testing::AssertionResult ended_as(run_end expected);

  // What the program wrote to its standard output (with output_to_file).
  std::string output_file() const;
  // Takes the bytes left unread in the terminal's input queue; for after the
  // end, when the terminal is the shell's again.
  std::string unread_input();

 private:
  void start_shell(const std::string& path, const pty_options& options, int channel);
  void collect_output(std::stop_token stop);
  testing::AssertionResult settings_become(tcflag_t off_flags) const;
  // Sends the shell `command` and waits until the program has been continued.
  testing::AssertionResult continued_by(char command);
  // Reads the shell's reports until one satisfies `wanted`; false when none
  // comes in time.
  bool report_comes(bool (*wanted)(int status));
  // Waits for the shell's notice after the end and takes it out of the
  // output.
  void take_end_of_job();

  int controller_ = -1;
  // The test's own descriptor of the terminal side, for its settings and
  // its input queue.
  int terminal_ = -1;
  int channel_ = -1;
  pid_t shell_ = -1;
  pid_t program_ = -1;
  int output_file_ = -1;
  termios settings_at_start_{};
  std::optional<run_end> end_;

  mutable std::mutex output_mutex_;
  mutable std::condition_variable output_grew_;
  std::string output_;
  std::jthread reader_;
};

}  // namespace terminal_testing
