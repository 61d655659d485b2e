#include "job_shell.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>

// Everything below runs in the forked shell or in the job: only
// async-signal-safe calls, no allocation.
namespace terminal_testing {

namespace {

// Where the shell keeps what it needs of the test's descriptors.
constexpr int shell_channel = 3;
constexpr int shell_output = 4;

void set_action(int signal, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// A job starts with the default action for every signal, none blocked, and
// dumps no core (SIGQUIT would leave one).
void prepare_job_signals() {
  for (const int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD}) {
    set_action(signal, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
}

[[noreturn]] void run_job(const job& job, int terminal, int output) {
  setpgid(0, 0);
  // Both shell and job hand the terminal to the job's group, whichever runs
  // first, as job-control shells do; the job still ignores SIGTTOU here.
  tcsetpgrp(terminal, getpid());
  prepare_job_signals();
  dup2(terminal, STDIN_FILENO);
  dup2(output >= 0 ? output : terminal, STDOUT_FILENO);
  dup2(terminal, STDERR_FILENO);
  execve(job.program, job.arguments, job.environment);
  _exit(127);
}

void report(int value) { send(shell_channel, &value, sizeof value, MSG_NOSIGNAL); }

// What the shell knows of its job.
struct job_state {
  pid_t process;
  bool stopped = false;
  bool ended = false;
};

// Reports each change of the job's state that has come; after a stop the
// shell takes the terminal back.
void take_changes(job_state& job, int terminal) {
  int status = 0;
  while (!job.ended && waitpid(job.process, &status, WNOHANG | WUNTRACED | WCONTINUED) == job.process) {
    report(status);
    job.stopped = WIFSTOPPED(status);
    job.ended = WIFEXITED(status) || WIFSIGNALED(status);
    if (job.stopped) tcsetpgrp(terminal, getpgrp());
  }
}

void carry_out(char command, const job_state& job, int terminal) {
  if (command == foreground_command) tcsetpgrp(terminal, job.process);
  if (command == background_command || (command == foreground_command && job.stopped)) kill(-job.process, SIGCONT);
}

extern "C" void note_child(int) {}

// Follows the job until it ends, carrying out the test's commands meanwhile;
// kills it when the test has gone. SIGCHLD is let through only while the
// shell waits, so that no change of the job's state goes unnoticed.
void follow(job_state& job, int terminal) {
  sigset_t waiting{};
  sigprocmask(SIG_BLOCK, nullptr, &waiting);
  sigdelset(&waiting, SIGCHLD);
  pollfd commands{shell_channel, POLLIN, 0};
  for (;;) {
    take_changes(job, terminal);
    if (job.ended) break;
    if (ppoll(&commands, 1, nullptr, &waiting) != 1) continue;
    char command = 0;
    if (read(shell_channel, &command, 1) == 1) {
      carry_out(command, job, terminal);
      continue;
    }
    kill(-job.process, SIGKILL);
    waitpid(job.process, nullptr, 0);
    break;
  }
  tcsetpgrp(terminal, getpgrp());
  write(terminal, end_of_job.data(), end_of_job.size());
}

// Keeps the channel and the output file at known places and closes every
// other descriptor inherited from the test, among them those of other
// pseudo-terminals.
void keep_only(int channel, int output) {
  const int channel_copy = fcntl(channel, F_DUPFD, 64);
  const int output_copy = output >= 0 ? fcntl(output, F_DUPFD, 64) : -1;
  dup2(channel_copy, shell_channel);
  fcntl(shell_channel, F_SETFD, FD_CLOEXEC);
  if (output_copy >= 0) {
    dup2(output_copy, shell_output);
    fcntl(shell_output, F_SETFD, FD_CLOEXEC);
  }
  close_range(shell_output + 1, ~0U, 0);
  if (output_copy < 0) close(shell_output);
}

[[noreturn]] void run_shell(const job& job, int channel) {
  keep_only(channel, job.output);
  const int output = job.output >= 0 ? shell_output : -1;
  setsid();
  // Opened by the leader of a session without one, it becomes the session's
  // controlling terminal.
  const int terminal = open(job.terminal, O_RDWR | O_CLOEXEC);
  ioctl(terminal, TIOCSCTTY, 0);
  // As an interactive shell: the terminal's signal keys are for the job, and
  // the shell gives the terminal away and takes it back from the background.
  for (const int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU}) set_action(signal, SIG_IGN);
  sigset_t child_signal{};
  sigemptyset(&child_signal);
  sigaddset(&child_signal, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child_signal, nullptr);
  set_action(SIGCHLD, note_child);
  const pid_t child = fork();
  if (child < 0) _exit(1);
  if (child == 0) run_job(job, terminal, output);
  setpgid(child, child);
  tcsetpgrp(terminal, child);
  report(child);
  job_state state{child};
  follow(state, terminal);
  char rest = 0;
  while (read(shell_channel, &rest, 1) > 0) {
  }
  _exit(0);
}

}  // namespace

pid_t start_job_shell(const job& job, int channel) {
  const pid_t shell = fork();
  if (shell == 0) run_shell(job, channel);
  return shell;
}

}  // namespace terminal_testing
