// What a terminal test starts ends with the test's process, even when the
// test is killed (SIGKILL, as CTest ends a test that runs over its time):
// no tmux server, program, job shell or directory of it stays behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "eventually.hpp"
#include "pty_program.hpp"
#include "tmux_terminal.hpp"

using terminal_testing::console_driver;
using terminal_testing::eventually;

namespace {

// What a harness has running and on disk, as the killed test reports it.
struct traces {
  pid_t processes[2] = {};
  char directory[256] = {};
};

std::string file_text(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// True once `process` has ended: it is gone, or no more than a zombie that
// its new parent has not yet reaped.
bool ended(pid_t process) {
  const std::string stat = file_text("/proc/" + std::to_string(process) + "/stat");
  const auto name_end = stat.rfind(')');
  return name_end == std::string::npos || stat.substr(name_end + 2, 1) == "Z";
}

pid_t parent_of(pid_t process) {
  const std::string stat = file_text("/proc/" + std::to_string(process) + "/stat");
  char state = 0;
  pid_t parent = 0;
  std::istringstream(stat.substr(stat.rfind(')') + 1)) >> state >> parent;
  return parent;
}

void report(int channel, const traces& started) { write(channel, &started, sizeof started); }

// The killed tests: each starts a harness whose program reads keys, reports
// what runs, and waits to be killed.
[[noreturn]] void run_tmux_terminal(int channel) {
  terminal_testing::tmux_terminal terminal({console_driver(), "keys"});
  traces started;
  if (terminal.reads_keys()) {
    started.processes[0] = terminal.program_pid();
    // tmux tells the programs of its panes where its server is:
    // TMUX=<socket>,<server's process>,<session>.
    std::istringstream environment(file_text("/proc/" + std::to_string(started.processes[0]) + "/environ"));
    for (std::string variable; std::getline(environment, variable, '\0');) {
      if (!variable.starts_with("TMUX=")) continue;
      std::istringstream value(variable.substr(5));
      std::string socket;
      std::getline(value, socket, ',');
      value >> started.processes[1];
      std::filesystem::path(socket).parent_path().string().copy(started.directory, sizeof started.directory - 1);
    }
  }
  report(channel, started);
  for (;;) pause();
}

// The program and its job shell, once the program reads keys and, when
// `stop`, once it has stopped as a job.
[[noreturn]] void run_pty_program(int channel, bool stop) {
  terminal_testing::pty_program keycount("keycount");
  traces started;
  if (keycount.reads_keys()) {
    if (stop) keycount.send_signal(SIGTSTP);
    if (!stop || keycount.stopped()) {
      started.processes[0] = keycount.program_pid();
      started.processes[1] = parent_of(keycount.program_pid());
    }
  }
  report(channel, started);
  for (;;) pause();
}

[[noreturn]] void run_pty_program_reading(int channel) { run_pty_program(channel, false); }
[[noreturn]] void run_pty_program_stopped(int channel) { run_pty_program(channel, true); }

// Runs `killed_test` in a child process, kills that with SIGKILL once it has
// reported what it started, and waits until all of that has gone.
testing::AssertionResult nothing_outlives_the_kill(void (*killed_test)(int channel)) {
  int ends[2];
  if (pipe(ends) != 0) return testing::AssertionFailure() << "no pipe";
  const pid_t test = fork();
  if (test == 0) {
    close(ends[0]);
    killed_test(ends[1]);
  }
  close(ends[1]);
  traces started;
  const bool reported = read(ends[0], &started, sizeof started) == sizeof started;
  close(ends[0]);
  kill(test, SIGKILL);
  waitpid(test, nullptr, 0);
  if (!reported || started.processes[0] <= 0 || started.processes[1] <= 0) {
    return testing::AssertionFailure() << "the killed test's program did not start";
  }
  const std::string directory = started.directory;
  for (const pid_t process : started.processes) {
    if (!eventually([&] { return ended(process); })) {
      return testing::AssertionFailure() << "the process " << process << " outlives the test: "
                                         << file_text("/proc/" + std::to_string(process) + "/cmdline");
    }
  }
  if (!directory.empty() && !eventually([&] { return !std::filesystem::exists(directory); })) {
    return testing::AssertionFailure() << directory << " outlives the test";
  }
  return testing::AssertionSuccess();
}

}  // namespace

// The program and the tmux server end, and the test's directory goes.
TEST(TerminalCleanup, AKilledTestLeavesNothingOfItsTerminal) {
  SKIP_WITHOUT_TMUX();
  EXPECT_TRUE(nothing_outlives_the_kill(run_tmux_terminal));
}

// The program and its job shell end, whether the program runs or has
// stopped.
TEST(PtyCleanup, AKilledTestLeavesNothingOfItsTerminal) {
  EXPECT_TRUE(nothing_outlives_the_kill(run_pty_program_reading)) << "killed while the program reads keys";
  EXPECT_TRUE(nothing_outlives_the_kill(run_pty_program_stopped)) << "killed while the program is stopped";
}
