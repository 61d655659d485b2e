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

// What the test sends the shell while the job is stopped: `fg`, which gives
// the job the terminal again and continues it.
constexpr char resume_command = 'f';

// What the shell writes to the terminal once the job has ended, as a shell
// writes its prompt: once it has come, everything the job wrote has come.
constexpr std::string_view end_of_job = "[job ended]";

// Forks the shell and returns its process. Over `channel` the shell first
// writes the job's process (an int), then each status that waitpid gives for
// it (stopped, continued, ended). On a stop it takes the terminal back and
// waits for resume_command. It ends once the job has ended and the test has
// closed its end of the channel; a job still stopped then is killed. When
// the test's process ends, however it ends, the terminal hangs up, which
// ends a running job (SIGHUP), and the channel closes, which ends the shell.
pid_t start_job_shell(const job& job, int channel);

}  // namespace terminal_testing
