/*
 * Runs one program on a pseudo-terminal under a job-control shell, so that a test can type to it,
 * watch its output and steer its job. The constructor opens both sides of the terminal, starts the
 * shell and then the reader thread, and takes the program's pid as the first message on the socket
 * channel. Later messages there are wait statuses, while single command bytes go the other way.
 * The reader appends to output_ under output_mutex_ and wakes shows. report_comes records the end
 * in end_, which ended_as, unread_input and the destructor go by.
 */
#include "pty_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "eventually.hpp"
#include "job_shell.hpp"
#include "pseudo_terminal.hpp"
#include "screen_model.hpp"

extern char** environ;

namespace terminal_testing {

namespace {

constexpr unsigned short screen_columns = 80;
constexpr unsigned short screen_rows = 25;
constexpr std::string_view clear_screen = "\x1b[2J";

// The flags are in octal: on Linux, ICANON | ECHO alone prints as lflag 12.
std::string describe(const termios& settings) {
  char text[160];
  std::snprintf(text, sizeof text, "iflag %o, oflag %o, cflag %o, lflag %o, VMIN %d, VTIME %d",
                settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag, settings.c_cc[VMIN],
                settings.c_cc[VTIME]);
  return text;
}

// The test's environment with TERM and the options' variables set.
std::vector<std::string> environment_for(const pty_options& options) {
  std::vector<std::string> environment = options.environment;
  environment.push_back("TERM=" + options.term);
  // The name is compared with its '=', so TERM= does not hide TERMINFO=. An entry without '='
  // gives npos + 1 = 0 and so an empty name, which matches any string; it is left out.
  const auto set_here = [&](std::string_view variable) {
    const std::string_view name = variable.substr(0, variable.find('=') + 1);
    return std::any_of(environment.begin(), environment.end(),
                       [&](const std::string& given) { return given.starts_with(name); });
  };
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!set_here(*variable)) environment.emplace_back(*variable);
  }
  return environment;
}

// The pointers borrow the strings' own buffers, so `strings` must outlive them unchanged. The null
// pointer at the end is how exec finds the end of a list.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The time, as poll takes it, until a wait that begins now gives up.
int milliseconds_left() {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(wait_deadline() - std::chrono::steady_clock::now());
  // A deadline already past must give 0, since poll takes a negative time as a wait without end.
  return static_cast<int>(std::max(left.count(), std::chrono::milliseconds::rep{0}));
}

// The wait macros cannot be passed as function pointers; these wrappers can, to report_comes.
bool has_stopped(int status) { return WIFSTOPPED(status); }
bool has_continued(int status) { return WIFCONTINUED(status); }
bool has_ended(int status) { return WIFEXITED(status) || WIFSIGNALED(status); }

}  // namespace

std::ostream& operator<<(std::ostream& out, const run_end& end) {
  if (end.signalled) return out << "the signal " << end.number << " (" << strsignal(end.number) << ")";
  return out << "the exit status " << end.number;
}

// The search goes on behind each find, so "aa" stands once in "aaa". `part` must not be empty, as
// its length is what moves the search on.
std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

pty_program::pty_program(const std::string& name, const pty_options& options) {
  // O_NOCTTY keeps the terminal from becoming the test's own controlling terminal, and O_CLOEXEC
  // keeps the descriptor out of programs started by exec.
  controller_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  EXPECT_GE(controller_, 0);
  EXPECT_EQ(grantpt(controller_), 0);
  EXPECT_EQ(unlockpt(controller_), 0);
  const winsize size{screen_rows, screen_columns, 0, 0};
  ioctl(controller_, TIOCSWINSZ, &size);
  // Held open until the destructor: on Linux, reads on the controller side fail once no descriptor
  // of the terminal side is left, and the settings and unread input are still wanted after the
  // program's end.
  terminal_ = open(ptsname(controller_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (!options.characters.empty()) {
    termios settings = this->settings();
    for (const auto& [index, character] : options.characters) settings.c_cc[index] = character;
    EXPECT_EQ(tcsetattr(terminal_, TCSANOW, &settings), 0);
  }
  // Taken after the special characters are set, so that settings_as_found expects them to be still
  // there.
  EXPECT_EQ(tcgetattr(terminal_, &settings_at_start_), 0);

  int channel[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel), 0);
  channel_ = channel[0];
  start_shell(std::string(PROGRAMS_DIRECTORY) + "/" + name, options, channel[1]);
  // With the test's copy of the shell's end closed, the loss of the shell shows as end of file on
  // channel_ instead of a wait up to the deadline.
  close(channel[1]);
  reader_ = std::jthread([this](std::stop_token stop) { collect_output(stop); });

  // The pid must be read before report_comes runs, which would take its bytes for a wait status.
  pollfd report{channel_, POLLIN, 0};
  const bool started = poll(&report, 1, milliseconds_left()) == 1 &&
                       read(channel_, &program_, sizeof program_) == sizeof program_;
  EXPECT_TRUE(started) << "the shell did not start " << name;
}

void pty_program::start_shell(const std::string& path, const pty_options& options, int channel) {
  if (options.output_to_file) {
    // A file without a name, so that none is left behind however the test
    // ends.
    output_file_ = open(std::filesystem::temp_directory_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    EXPECT_GE(output_file_, 0);
  }
  std::vector<std::string> arguments{path};
  std::vector<std::string> environment = environment_for(options);
  const std::vector<char*> argument_pointers = pointers_to(arguments);
  const std::vector<char*> environment_pointers = pointers_to(environment);
  // The job points into the local vectors, which live only until this function returns.
  // output_file_ is still -1 when the output goes to the terminal.
  const job program{ptsname(controller_), path.c_str(), argument_pointers.data(), environment_pointers.data(),
                    output_file_};
  shell_ = start_job_shell(program, channel);
  EXPECT_GT(shell_, 0);
}

pty_program::~pty_program() {
  // The negative pid addresses the program's whole process group. After a recorded end nothing is
  // sent, since the number may by then belong to another process.
  if (program_ > 0 && !end_) kill(-program_, SIGKILL);
  // If no pid ever came, the shell itself is killed, so that the waitpid below does not wait on it
  // for ever.
  if (program_ <= 0 && shell_ > 0) kill(shell_, SIGKILL);
  close(channel_);
  if (shell_ > 0) waitpid(shell_, nullptr, 0);
  // The reader is joined before controller_ is closed, because it polls that descriptor and the
  // number could be reused at once.
  reader_.request_stop();
  if (reader_.joinable()) reader_.join();
  close(terminal_);
  close(controller_);
  if (output_file_ >= 0) close(output_file_);
}

void pty_program::collect_output(std::stop_token stop) {
  while (!stop.stop_requested()) {
    pollfd ready{controller_, POLLIN, 0};
    // The timeout of 10 ms bounds how long a stop request goes unnoticed on a silent terminal.
    if (poll(&ready, 1, 10) != 1) continue;
    char chunk[4096];
    const ssize_t count = read(controller_, chunk, sizeof chunk);
    if (count <= 0) return;
    // Locked only for the append, so that no test waits for the mutex during a poll or read.
    const std::lock_guard lock(output_mutex_);
    output_.append(chunk, static_cast<std::size_t>(count));
    output_grew_.notify_all();
  }
}

void pty_program::type(std::string_view bytes, std::chrono::microseconds spacing) {
  if (spacing == std::chrono::microseconds{}) {
    EXPECT_EQ(write(controller_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    return;
  }
  auto next = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::this_thread::sleep_until(next);
    type(bytes.substr(i, 1));
    // Due times count from the start, not from the last write, so delays do not add up: at 50 us
    // the third byte is due 100 us after the first.
    next += spacing;
  }
}

testing::AssertionResult pty_program::answers(const std::vector<prompt_answer>& dialogue) {
  for (const auto& [prompt, times, answer] : dialogue) {
    // `times` counts over the whole output since the start, so a prompt that comes again needs 2
    // in its second entry.
    if (auto shown = shows(prompt, times); !shown) return shown << "\nbefore the answer " << visible(answer);
    type(answer);
  }
  return testing::AssertionSuccess();
}

std::string pty_program::output() const {
  const std::lock_guard lock(output_mutex_);
  return output_;
}

std::string pty_program::output_after_clear() const {
  const std::string all = output();
  const auto clear = all.rfind(clear_screen);
  return clear == std::string::npos ? all : all.substr(clear + clear_screen.size());
}

testing::AssertionResult pty_program::shows(std::string_view text, std::size_t times) const {
  std::unique_lock lock(output_mutex_);
  // The wait frees the mutex for the reader and holds it again on return. The failure message
  // therefore reads output_ directly; output() would lock the mutex a second time.
  if (output_grew_.wait_until(lock, wait_deadline(), [&] { return occurrences(output_, text) >= times; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the terminal did not receive " << times << " times\n"
                                     << visible(text) << "\nbut\n"
                                     << visible(output_);
}

testing::AssertionResult pty_program::screen_shows(const std::vector<std::string>& rows, int column,
                                                   int row) const {
  screen_model screen(screen_columns, screen_rows);
  const bool shown = eventually([&] {
    // Each try replays the whole output into a fresh model. `screen` stands outside the lambda so
    // that the failure message can show the last try.
    screen = screen_model(screen_columns, screen_rows);
    screen.feed(output());
    return screen.rows() == rows && screen.cursor_column() == column && screen.cursor_row() == row;
  });
  // Matching rows are not enough: a sequence unknown to the model fails the check too.
  if (shown && screen.unknown().empty()) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "the screen shows\n";
  for (const auto& line : screen.rows()) failure << "  |" << line << "|\n";
  failure << "with the cursor at " << screen.cursor_column() << ", " << screen.cursor_row() << " instead of\n";
  for (const auto& line : rows) failure << "  |" << line << "|\n";
  failure << "with the cursor at " << column << ", " << row;
  if (!screen.unknown().empty()) failure << "\nand it got what it does not know: " << visible(screen.unknown());
  return failure;
}

testing::AssertionResult pty_program::arrived_before(std::string_view bytes, std::string_view text) const {
  const auto sent = [&] { return occurrences(output(), text) != 0; };
  return bytes_came_first(terminal_, bytes, sent, "the program sent " + visible(text));
}

termios pty_program::settings() const {
  termios settings{};
  EXPECT_EQ(tcgetattr(terminal_, &settings), 0);
  return settings;
}

testing::AssertionResult pty_program::settings_as_found() const {
  const termios now = settings();
  if (testing_support::same_settings(now, settings_at_start_)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the terminal's settings were\n  " << describe(settings_at_start_)
                                     << "\nand are now\n  " << describe(now);
}

testing::AssertionResult pty_program::settings_become(tcflag_t off_flags) const {
  termios now{};
  // Every flag in off_flags must be off; with ICANON | ECHO, switching off ECHO alone keeps it
  // waiting.
  if (eventually([&] { return tcgetattr(terminal_, &now) == 0 && !(now.c_lflag & off_flags); })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the terminal's settings stay " << describe(now)
                                     << "; the program has not switched off the local flags " << std::oct
                                     << off_flags;
}

testing::AssertionResult pty_program::holds_terminal() const { return settings_become(ICANON | ECHO); }

// ECHO is not looked at here, unlike in holds_terminal.
testing::AssertionResult pty_program::reads_keys() const { return settings_become(ICANON | ISIG); }

// Goes to the program's process alone, not to its group as the destructor's SIGKILL does.
void pty_program::send_signal(int signal) const { kill(program_, signal); }

// Reports are used up in order, and those not wanted are dropped: a wait for the continuation
// passes over an earlier stop. An end that was not wanted gives false at once, with end_ telling
// the caller why.
bool pty_program::report_comes(bool (*wanted)(int status)) {
  for (;;) {
    pollfd report{channel_, POLLIN, 0};
    int status = 0;
    if (poll(&report, 1, milliseconds_left()) != 1 || read(channel_, &status, sizeof status) != sizeof status) {
      return false;
    }
    if (WIFEXITED(status)) end_ = exit_status(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) end_ = ended_by(WTERMSIG(status));
    // Done before returning, so that output() is already free of the shell's notice when a test
    // compares it.
    if (end_) take_end_of_job();
    if (wanted(status)) return true;
    if (end_) return false;
  }
}

void pty_program::take_end_of_job() {
  // shows locks output_mutex_ itself, so it must run before the lock below.
  const bool came = shows(end_of_job);
  EXPECT_TRUE(came) << "the shell's notice of the end did not come";
  const std::lock_guard lock(output_mutex_);
  // The last occurrence is erased, as the notice follows the program's own output.
  if (came) output_.erase(output_.rfind(end_of_job), end_of_job.size());
}

testing::AssertionResult pty_program::stopped() {
  if (report_comes(has_stopped)) return testing::AssertionSuccess();
  if (end_) return testing::AssertionFailure() << "the program did not stop but ended with " << *end_;
  return testing::AssertionFailure() << "the program has not stopped";
}

testing::AssertionResult pty_program::continued_by(char command) {
  EXPECT_EQ(write(channel_, &command, 1), 1);
  if (report_comes(has_continued)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the program was not continued";
}

testing::AssertionResult pty_program::resumed() { return continued_by(foreground_command); }

testing::AssertionResult pty_program::continued_in_background() { return continued_by(background_command); }

testing::AssertionResult pty_program::brought_to_foreground() {
  EXPECT_EQ(write(channel_, &foreground_command, 1), 1);
  // Without a SIGCONT there is no report to wait for, so the terminal is asked for its foreground
  // group, whose id is the program's pid.
  if (eventually([&] { return tcgetpgrp(controller_) == program_; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the shell did not hand the program the terminal";
}

testing::AssertionResult pty_program::ended_as(run_end expected) {
  // An earlier wait may have met the end already; its report is then used up and must not be
  // awaited again.
  if (!end_ && !report_comes(has_ended)) return testing::AssertionFailure() << "the program has not ended";
  if (*end_ != expected) {
    return testing::AssertionFailure() << "the program ended with " << *end_ << " instead of " << expected;
  }
  return settings_as_found();
}

std::string pty_program::output_file() const {
  std::string text;
  char chunk[4096];
  // pread leaves the file offset alone, which the program's inherited descriptor shares; the
  // length of `text` serves as the position.
  for (ssize_t count; (count = pread(output_file_, chunk, sizeof chunk, static_cast<off_t>(text.size()))) > 0;) {
    text.append(chunk, static_cast<std::size_t>(count));
  }
  return text;
}

std::string pty_program::unread_input() {
  EXPECT_TRUE(end_) << "the program may still read the terminal";
  const termios found = settings();
  termios without_waiting = found;
  // Out of line editing, the bytes of a line not yet ended can be read too.
  without_waiting.c_lflag &= ~ICANON;
  // With VMIN and VTIME both 0, read returns 0 at once on an empty queue, which ends the loop
  // below.
  without_waiting.c_cc[VMIN] = 0;
  without_waiting.c_cc[VTIME] = 0;
  // TCSANOW keeps the queued input, which TCSAFLUSH would discard.
  tcsetattr(terminal_, TCSANOW, &without_waiting);
  std::string unread;
  char chunk[256];
  for (ssize_t count; (count = read(terminal_, chunk, sizeof chunk)) > 0;) unread.append(chunk, count);
  tcsetattr(terminal_, TCSANOW, &found);
  return unread;
}

}  // namespace terminal_testing
