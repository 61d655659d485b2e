// A job-control shell in miniature, forked from the test: it leads a session
// on a pseudo-terminal, runs one program there as a job in a process group of
// its own in the foreground, and tells the test over a socket what becomes of
// the job. Its stops are real: the job's group is not orphaned, since the
// shell, in another group of the same session, is its parent.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace terminal_testing {

// What the shell runs, all made before the fork: a child forked from a
// process with threads may only call async-signal-safe functions.
struct job {
  const char* terminal;  // the path of the terminal side
  const char* program;
  char* const* arguments;
  char* const* environment;
  int output = -1;  // a file for standard output, or -1 for the terminal
};

// What the test sends the shell. `fg` gives the job the terminal and
// continues it where it is stopped; to a job running in the background it
// sends no SIGCONT, as bash does. `bg` continues the stopped job in the
// background, the terminal kept by the shell.
constexpr char foreground_command = 'f';
constexpr char background_command = 'b';

// What the shell writes to the terminal once the job has ended, as a shell
// writes its prompt: once it has come, everything the job wrote has come.
constexpr std::string_view end_of_job = "[job ended]";

// Forks the shell and returns its process. Over `channel` the shell first
// writes the job's process (an int), then each status that waitpid gives for
// it (stopped, continued, ended). On a stop it takes the terminal back; it
// carries out each command as it comes. It ends once the job has ended and
// the test has closed its end of the channel; a job still there when the
// test closes it is killed. So when the test's process ends, however it
// ends, the channel closes and the shell ends with its job (the terminal's
// hang-up sends a running job SIGHUP as well).
pid_t start_job_shell(const job& job, int channel);

}  // namespace terminal_testing
