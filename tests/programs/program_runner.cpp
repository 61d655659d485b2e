#include "program_runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string_view>
#include <vector>

#include "test_time.hpp"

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

// The runner's ends of the child's pipes, each served as soon as poll finds
// it ready: the input is written without blocking, as much as the pipe
// takes, so that however much the child has still to read and to write,
// neither side waits for the other and the deadline is always looked at.
class pipe_exchange {
 public:
  pipe_exchange(int to_child, int from_output, int from_error, std::string_view input, std::size_t output_limit,
                run_result& result)
      : ends_{{from_output, POLLIN, 0}, {from_error, POLLIN, 0}, {to_child, POLLOUT, 0}},
        input_(input),
        output_limit_(output_limit),
        result_(result) {
    fcntl(to_child, F_SETFL, fcntl(to_child, F_GETFL) | O_NONBLOCK);
    if (input_.empty()) close_end(ends_[input_end]);
  }
  ~pipe_exchange() {
    for (auto& end : ends_) close_end(end);
  }
  pipe_exchange(const pipe_exchange&) = delete;
  pipe_exchange& operator=(const pipe_exchange&) = delete;

  // Moves bytes until the child has closed its output and its error output;
  // false when the deadline comes first.
  bool run(std::chrono::steady_clock::time_point deadline) {
    while (ends_[output_end].fd >= 0 || ends_[error_end].fd >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      const int ready = poll(ends_, 3, static_cast<int>(left.count()));
      if (ready < 0 && errno != EINTR) return false;
      if (ready <= 0) continue;
      take(ends_[output_end], result_.output, output_limit_);
      take(ends_[error_end], result_.error, std::numeric_limits<std::size_t>::max());
      give();
    }
    return true;
  }

 private:
  enum { output_end, error_end, input_end };

  static void close_end(pollfd& end) {
    if (end.fd >= 0) close(end.fd);
    end.fd = -1;
  }

  // Reads what the child wrote into `sink`; closes the end at the child's
  // end of it, or once `limit` bytes have come.
  static void take(pollfd& end, std::string& sink, std::size_t limit) {
    if (end.fd < 0 || !(end.revents & (POLLIN | POLLHUP | POLLERR))) return;
    char chunk[65536];
    const ssize_t count = read(end.fd, chunk, sizeof chunk);
    if (count > 0) sink.append(chunk, static_cast<std::size_t>(count));
    if (sink.size() >= limit) sink.resize(limit);
    if (count == 0 || (count < 0 && errno != EINTR) || sink.size() >= limit) close_end(end);
  }

  // Writes as much of the input as the pipe takes now; closes the end once
  // all is written or the child has closed its input.
  void give() {
    pollfd& end = ends_[input_end];
    if (end.fd < 0 || !(end.revents & (POLLOUT | POLLERR | POLLHUP))) return;
    const ssize_t count = write(end.fd, input_.data(), input_.size());
    if (count > 0) input_.remove_prefix(static_cast<std::size_t>(count));
    if (input_.empty() || (count < 0 && errno != EAGAIN && errno != EINTR)) close_end(end);
  }

  pollfd ends_[3];
  std::string_view input_;
  std::size_t output_limit_;
  run_result& result_;
};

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
  const auto deadline = std::chrono::steady_clock::now() + scaled(options.time_limit);
  result.timed_out =
      !pipe_exchange(input[1], output[0], error[0], options.input, options.output_limit, result).run(deadline);
  if (result.timed_out) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  result.signalled = WIFSIGNALED(status);
  result.status = result.signalled ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return result;
}

}  // namespace testing_support
