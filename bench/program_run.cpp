/*
 * Runs a child process between two pipes and gathers its output and peak memory. run_over_pipes
 * wraps a string in a writer callback and hands it to run_program, which spawns the child, feeds
 * it, drains it through read_all and reaps it last. Closing the pipe ends in between lets each
 * side see the end of its data.
 */
#include "program_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

// Reads `fd` to its end.
std::string read_all(int fd) {
  std::string bytes;
  char chunk[65536];
  for (ssize_t count; (count = read(fd, chunk, sizeof chunk)) > 0;) {
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  return bytes;
}

// Starts `path` with `input` and `output` as its standard input and output;
// the pipes' other descriptors close on exec.
pid_t spawn(const std::string& path, int input, int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + path);
  return child;
}

}  // namespace

std::string program(const std::string& name) { return std::string(PROGRAMS_DIRECTORY) + "/" + name; }

std::string reference(const std::string& name) { return std::string(REFERENCES_DIRECTORY) + "/" + name; }

finished_run run_program(const std::string& path, const std::function<bool(int)>& give_input) {
  int to_child[2], from_child[2];
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const pid_t child = spawn(path, to_child[0], from_child[1]);
  close(to_child[0]);
  // While this process kept its own copy of the write end, read_all would never meet the end of
  // the output.
  close(from_child[1]);
  const bool given = give_input(to_child[1]);
  // Gives the child end of file, so one that reads until its input ends can finish.
  close(to_child[1]);
  finished_run run{read_all(from_child[0])};
  close(from_child[0]);
  rusage usage{};
  wait4(child, nullptr, 0, &usage);
  // Thrown only here, after the child is reaped and the pipes are closed.
  if (!given) throw std::runtime_error("cannot give " + path + " its input");
  // Linux counts ru_maxrss in KiB, so 2048 becomes 2097152 bytes.
  run.peak_resident_bytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  return run;
}

std::string run_over_pipes(const std::string& path, const std::string& input) {
  const auto write_input = [&](int fd) { return write(fd, input.data(), input.size()) == std::ssize(input); };
  return run_program(path, write_input).output;
}

}  // namespace bench
