#include "program_runner.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

namespace testing_support {

namespace {

// "YYYY-MM-DD hh:mm:ss" in UTC, the form in which libfaketime freezes a clock.
std::string utc_date(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

std::string program_path(const std::string& program) { return std::string(PROGRAMS_DIRECTORY) + "/" + program; }

std::vector<std::string> command_line(const std::string& program, const run_options& options) {
  if (!options.clock_second) return {program_path(program)};
  return frozen_clock_command(program, *options.clock_second);
}

[[noreturn]] void exec_child(const std::vector<std::string>& arguments, int input, int output, int error) {
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(error, STDERR_FILENO);
  // The runner ignores SIGPIPE for itself; the program gets it as a shell
  // would give it.
  signal(SIGPIPE, SIG_DFL);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Moves input into the child and its output and error out of it until both
// close or the deadline passes; false on the deadline. The output is closed
// once `output_limit` bytes of it have come.
bool exchange(int to_child, int from_output, int from_error, std::string_view input, std::size_t output_limit,
              run_result& result, std::chrono::steady_clock::time_point deadline) {
  pollfd fds[3] = {{from_output, POLLIN, 0}, {from_error, POLLIN, 0}, {to_child, POLLOUT, 0}};
  std::string* sinks[2] = {&result.output, &result.error};
  int open_readers = 2;
  if (input.empty()) {
    close(to_child);
    fds[2].fd = -1;
  }
  bool in_time = true;
  while (open_readers > 0 && in_time) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    in_time = left.count() > 0 && (poll(fds, 3, static_cast<int>(left.count())) >= 0 || errno == EINTR);
    if (!in_time) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char chunk[65536];
      const ssize_t count = read(fds[i].fd, chunk, sizeof chunk);
      if (count > 0) sinks[i]->append(chunk, static_cast<std::size_t>(count));
      const bool output_full = i == 0 && result.output.size() >= output_limit;
      if (output_full) result.output.resize(output_limit);
      if (count <= 0 || output_full) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_readers;
      }
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t count = write(fds[2].fd, input.data(), input.size());
      if (count > 0) input.remove_prefix(static_cast<std::size_t>(count));
      if (count < 0 || input.empty()) {
        close(fds[2].fd);
        fds[2].fd = -1;
      }
    }
  }
  for (const auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  return in_time;
}

}  // namespace

std::vector<std::string> frozen_clock_command(const std::string& program, std::int64_t second) {
  // libfaketime is preloaded ahead of the sanitizer runtime.
  const char* asan = std::getenv("ASAN_OPTIONS");
  return {"/usr/bin/env", "TZ=UTC0", "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0",
          FAKETIME_COMMAND, "-f", utc_date(second), program_path(program)};
}

bool faketime_available() { return access(FAKETIME_COMMAND, X_OK) == 0; }

run_result run_program(const std::string& program, const run_options& options) {
  signal(SIGPIPE, SIG_IGN);
  int input[2], output[2], error[2];
  if (pipe(input) != 0 || pipe(output) != 0 || pipe(error) != 0) return {};
  const auto arguments = command_line(program, options);
  const pid_t child = fork();
  if (child == 0) {
    close(input[1]);
    close(output[0]);
    close(error[0]);
    exec_child(arguments, input[0], output[1], error[1]);
  }
  close(input[0]);
  close(output[1]);
  close(error[1]);

  run_result result;
  const auto deadline = std::chrono::steady_clock::now() + options.time_limit;
  result.timed_out =
      !exchange(input[1], output[0], error[0], options.input, options.output_limit, result, deadline);
  if (result.timed_out) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  result.signalled = WIFSIGNALED(status);
  result.status = result.signalled ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return result;
}

}  // namespace testing_support
