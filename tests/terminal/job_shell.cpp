#include "job_shell.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// After a stop: fg when the test asks for it, or the end of the job when the
// test has gone.
void after_stop(pid_t job, int terminal) {
  tcsetpgrp(terminal, getpgrp());
  char command = 0;
  if (read(shell_channel, &command, 1) != 1 || command != resume_command) {
    kill(-job, SIGKILL);
    return;
  }
  tcsetpgrp(terminal, job);
  kill(-job, SIGCONT);
}

// Reports every change of the job's state until it ends.
void follow(pid_t job, int terminal) {
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED | WCONTINUED) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    report(status);
    if (WIFSTOPPED(status)) after_stop(job, terminal);
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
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
  const pid_t child = fork();
  if (child < 0) _exit(1);
  if (child == 0) run_job(job, terminal, output);
  setpgid(child, child);
  tcsetpgrp(terminal, child);
  report(child);
  follow(child, terminal);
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
