/*
 * Runs a program in a private tmux server, so that a test can send it keys and check the screen,
 * the cursor, the terminal's modes and the exit status. The constructor makes a temporary
 * directory, starts a cleaner process, then opens a session whose shell runs the program and
 * leaves its findings as files in that directory. Screen and cursor checks capture the output of
 * short tmux commands, while mode and size checks open the pane's terminal directly. The program
 * runs at its own pace, so these checks wait through eventually and report the last state they
 * saw. The shell writes its status file last, so the settings and unread files are complete once
 * it exists.
 */
#include "tmux_terminal.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "eventually.hpp"
#include "visible.hpp"

extern char** environ;

namespace terminal_testing {

namespace {

// Starts `command` with `descriptor` as its standard input or output
// (`standard`), in a process group of its own when `own_group`; returns its
// process, or 0 when it could not start.
pid_t spawn(const std::vector<std::string>& command, int descriptor, int standard, bool own_group) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate loses the close-on-exec flag, so of a pipe made with O_CLOEXEC the child keeps
  // just this one descriptor.
  posix_spawn_file_actions_adddup2(&actions, descriptor, standard);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The attributes' group number stays at its default of 0, which makes the child the leader of a
  // new group numbered like its process.
  if (own_group) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  std::vector<char*> argv;
  // The pointers refer to the strings in `command`, which outlive the call; the list must end with
  // a null pointer.
  for (const auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // The program is argv[0] taken as a path, with no search through PATH. A failure is reported by
  // the returned number, and the child's number is then unspecified, hence the reset to 0.
  if (posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ) != 0) child = 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// Runs `command` to its end and returns its standard output.
std::string output_of(const std::vector<std::string>& command) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t child = spawn(command, out[1], STDOUT_FILENO, false);
  // While this process held the write end open, the read below would never see the end of the
  // output.
  close(out[1]);
  std::string output;
  char chunk[4096];
  // Reading comes before waitpid: a child that writes more than the pipe holds would otherwise
  // block while this process waits for it. When nothing could be spawned, the first read returns 0
  // and the output is empty.
  for (ssize_t count; (count = read(out[0], chunk, sizeof chunk)) > 0;) output.append(chunk, count);
  close(out[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return output;
}

// A file that cannot be opened gives an empty string; child_of relies on this for entries of /proc
// without a readable stat.
std::string file_text(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// The lines of `text` without the blanks at their ends and without the
// empty lines at its end.
std::vector<std::string> trimmed_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // "ab  " has its last nonblank at 1 and keeps 2 characters. For a line of blanks alone the
    // search gives npos, and npos + 1 wraps to 0, which leaves an empty line.
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A process whose parent is `parent`, or 0 when there is none.
pid_t child_of(pid_t parent) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // The parent's number follows the name, which stands in parentheses.
    const std::string stat = file_text(entry.path() / "stat");
    // The search runs from the end because a name may itself hold parentheses: in "12 (a) b) S 7"
    // the last one is followed by the state S and the parent 7.
    const auto name_end = stat.rfind(')');
    if (name_end == std::string::npos) continue;
    char state = 0;
    pid_t its_parent = 0;
    std::istringstream(stat.substr(name_end + 1)) >> state >> its_parent;
    if (its_parent == parent) return std::stoi(entry.path().filename());
  }
  return 0;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "  |" + line + "|\n";
  return text;
}

// The pane's shell; $0 is the directory of its files, the rest the command.
// A trap that runs a command lets the shell live on after a Ctrl-C sent to
// the whole foreground group, and leaves the program the default action.
// The shell's own messages (a job's stop, the command that fg resumes) go
// nowhere; the program keeps the pane as its error output. 148 is the
// status of a job that SIGTSTP stopped. Once the program has ended, the
// shell takes what is left unread on the terminal without waiting for
// more, then writes the status last. A file that the test waits for comes
// into being whole, by a rename.
std::string pane_shell(const shell_options& options) {
  const std::string output = options.output_to_file ? " > \"$0/output\"" : "";
  // The steps are joined by "; ", so one without effect has to be ":" rather than empty, which
  // would be a syntax error. The settings are saved to "after" before stty -icanon changes them;
  // with min 0 and time 0, cat gets an end of file as soon as nothing is left. Descriptor 3 holds
  // the pane's error output while the shell's own goes to /dev/null, and is closed for the
  // program. The final sleep keeps the pane open, so that its screen can still be captured.
  const std::vector<std::string> steps = {
      options.job_control ? "set -m" : ":",
      "exec 3>&2 2>/dev/null",
      "trap : INT QUIT",
      "printf 'earlier output\\n'",
      "stty -a > \"$0/before\"",
      "\"$@\"" + output + " 2>&3 3>&-",
      "status=$?",
      "while [ $status = 148 ]; do stty -a > \"$0/stopped.new\"; mv \"$0/stopped.new\" \"$0/stopped\"; "
      "fg > /dev/null; status=$?; done",
      "stty -a > \"$0/after\"",
      "stty -icanon min 0 time 0",
      "cat > \"$0/unread\"",
      "echo $status > \"$0/status.new\"",
      "mv \"$0/status.new\" \"$0/status\"",
      "exec sleep 600",
  };
  std::string shell;
  for (const auto& step : steps) shell += step + "; ";
  return shell;
}

}  // namespace

bool tmux_available() { return access(TMUX_COMMAND, X_OK) == 0; }

std::string program(const std::string& name) { return std::string(PROGRAMS_DIRECTORY) + "/" + name; }

std::string console_driver() { return CONSOLE_DRIVER; }

tmux_terminal::tmux_terminal(const std::vector<std::string>& command, const shell_options& options) {
  std::string directory = std::filesystem::temp_directory_path() / "terminal-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `directory` then holds the real name. An empty
  // directory_ marks a failure and keeps start_cleaner from starting anything.
  directory_ = mkdtemp(directory.data()) ? directory : "";
  // The cleaner comes before the server, so that no server runs without a process waiting to end
  // it.
  start_cleaner();
  // A status line would take a row from the pane; without it, a window of 25 rows gives the
  // program all 25.
  std::ofstream(directory_ + "/tmux.conf") << "set -g status off\n";
  std::vector<std::string> arguments = {"new-session", "-d", "-s", "test", "-x", std::to_string(options.columns),
                                        "-y", std::to_string(options.rows),
                                        "/bin/sh", "-c", pane_shell(options), directory_};
  // What follows the script of sh -c becomes its parameters: directory_ is $0, and the program
  // with its arguments is "$@", so no argument needs quoting.
  arguments.insert(arguments.end(), command.begin(), command.end());
  tmux(arguments);
  pane_tty_ = pane_value("#{pane_tty}");
}

tmux_terminal::~tmux_terminal() {
  // The close must precede the wait: the cleaner's cat ends only when the pipe does, so the
  // reverse order would wait forever. Once the wait returns, the server has been told to end and
  // the directory's removal has run.
  if (test_alive_ >= 0) close(test_alive_);
  if (cleaner_ > 0) waitpid(cleaner_, nullptr, 0);
}

void tmux_terminal::start_cleaner() {
  int ends[2];
  if (directory_.empty() || pipe2(ends, O_CLOEXEC) != 0) return;
  // The cleaner waits for the end of the pipe. It has a process group of
  // its own, so that a signal to the test's group leaves it to clean up.
  const std::string script = "cat > /dev/null; \"$0\" -S \"$1/socket\" kill-server 2> /dev/null; rm -rf \"$1\"";
  // Here $0 is the tmux command and $1 the directory.
  cleaner_ = spawn({"/bin/sh", "-c", script, TMUX_COMMAND, directory_}, ends[0], STDIN_FILENO, true);
  close(ends[0]);
  // The write end is close-on-exec, so no process started later, the tmux server among them, can
  // keep the pipe open after the test has ended.
  test_alive_ = ends[1];
}

void tmux_terminal::press(std::string_view keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", "test"};
  std::istringstream names{std::string(keys)};
  // Each name becomes an argument of a single send-keys command: "Left Enter" sends two keys with
  // one tmux call.
  for (std::string name; names >> name;) arguments.push_back(name);
  send(arguments, keys);
}

void tmux_terminal::type(std::string_view text) {
  // With -l the text is literal: "Enter" is typed as five letters, not as the key.
  send({"send-keys", "-t", "test", "-l", std::string(text)}, text);
}

testing::AssertionResult tmux_terminal::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "test", "-x", std::to_string(columns), "-y", std::to_string(rows)});
  // O_NOCTTY keeps the pane's terminal from becoming the controlling terminal of the test. If the
  // open fails, the ioctl below fails too, and the message reports a size of 0 x 0.
  const int fd = open(pane_tty_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  winsize size{};
  const bool resized = eventually(
      [&] { return ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col == columns && size.ws_row == rows; });
  if (fd >= 0) close(fd);
  if (resized) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the terminal stays " << size.ws_col << " x " << size.ws_row
                                     << " instead of " << columns << " x " << rows;
}

void tmux_terminal::send(const std::vector<std::string>& send_keys, std::string_view keys) {
  if (!held_) {
    EXPECT_TRUE(holds_terminal()) << "before the keys " << keys;
    // Set even when the wait failed, so that the failure is reported once and later keys go out
    // without another wait.
    held_ = true;
  }
  tmux(send_keys);
}

testing::AssertionResult tmux_terminal::holds_terminal() {
  return local_modes_become_free_of(ICANON | ECHO, "the program does not hold the terminal");
}

testing::AssertionResult tmux_terminal::reads_keys() {
  // ISIG is the difference from holds_terminal: while it is set, Ctrl-C still raises a signal, so
  // a test that sends it as a key needs this stronger condition.
  return local_modes_become_free_of(ICANON | ECHO | ISIG, "no key read has begun");
}

testing::AssertionResult tmux_terminal::shows(const std::vector<std::string>& lines) {
  return captured_lines_become({"-J"}, lines);
}

testing::AssertionResult tmux_terminal::shows_rows(const std::vector<std::string>& rows) {
  return captured_lines_become({}, rows);
}

testing::AssertionResult tmux_terminal::history_shows(const std::vector<std::string>& lines) {
  // tmux counts the screen's top row as 0 and the history upwards from -1, so this range runs from
  // the oldest line kept to the one just above the screen.
  return captured_lines_become({"-J", "-S", "-", "-E", "-1"}, lines);
}

testing::AssertionResult tmux_terminal::shows_text(const std::string& text) {
  std::string seen;
  const auto holds_text = [&] {
    seen = tmux({"capture-pane", "-p", "-J", "-t", "test"});
    return seen.find(text) != std::string::npos;
  };
  if (eventually(holds_text)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the terminal shows\n" << joined(trimmed_lines(seen)) << "without " << text;
}

testing::AssertionResult tmux_terminal::cursor_at(int column, int row) {
  const std::string expected = std::to_string(column) + " " + std::to_string(row);
  std::string seen;
  // The value is stored at each try, so the failure message shows the position seen last.
  if (eventually([&] { return (seen = pane_value("#{cursor_x} #{cursor_y}")) == expected; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the cursor stands at " << seen << " instead of " << expected;
}

testing::AssertionResult tmux_terminal::shows_after_each(const std::vector<key_step>& steps) {
  for (const auto& [key, screen, cursor] : steps) {
    press(key);
    auto result = shows(screen);
    // A key that moves only the cursor leaves the screen as it was, so shows can succeed before
    // the key has taken effect; the wait for the cursor then confirms it.
    if (result && cursor) result = cursor_at(cursor->first, cursor->second);
    if (!result) return result << "\n  after the key " << key;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult tmux_terminal::arrived_before(std::string_view bytes, const std::string& text) {
  const int fd = open(pane_tty_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  const auto shown = [&] { return tmux({"capture-pane", "-p", "-J", "-t", "test"}).find(text) != std::string::npos; };
  auto result = bytes_came_first(fd, bytes, shown, "the screen showed \"" + text + "\"");
  if (fd >= 0) close(fd);
  return result;
}

pid_t tmux_terminal::program_pid() {
  // pane_pid is the shell that tmux started; the program is looked for among that shell's
  // children.
  const pid_t shell = std::stoi(pane_value("#{pane_pid}"));
  pid_t child = 0;
  if (!eventually([&] { return (child = child_of(shell)) != 0; })) {
    ADD_FAILURE() << "the shell has not started the program";
  }
  return child;
}

std::optional<int> tmux_terminal::exit_status() {
  const std::string path = directory_ + "/status";
  // The rename that creates the file makes it appear with its content, so the number is never read
  // half written.
  if (!eventually([&] { return std::filesystem::exists(path); })) return std::nullopt;
  return std::stoi(file_text(path));
}

std::string tmux_terminal::settings_before() const { return file_text(directory_ + "/before"); }

std::string tmux_terminal::settings_after() const { return file_text(directory_ + "/after"); }

std::string tmux_terminal::unread() const { return file_text(directory_ + "/unread"); }

std::string tmux_terminal::output_file() const { return file_text(directory_ + "/output"); }

testing::AssertionResult tmux_terminal::stopped() {
  const std::string path = directory_ + "/stopped";
  if (!eventually([&] { return std::filesystem::exists(path); })) {
    return testing::AssertionFailure() << "the program has not stopped";
  }
  return same_settings("at the stop", file_text(path));
}

testing::AssertionResult tmux_terminal::same_settings(const char* when, const std::string& settings) const {
  // The whole text of stty -a is compared, so a changed control character counts as much as a
  // changed mode.
  if (settings == settings_before()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the terminal's settings were\n"
                                     << settings_before() << "and " << when << " were\n"
                                     << settings;
}

testing::AssertionResult tmux_terminal::ended_with(int status, const std::string& unread_keys) {
  // This wait must come first: the settings and the unread bytes are read below without waiting,
  // and are complete only once the status exists.
  const auto ended = exit_status();
  if (!ended) return testing::AssertionFailure() << "the program has not ended";
  if (*ended != status) {
    return testing::AssertionFailure() << "the program ended with " << *ended << " instead of " << status;
  }
  if (auto same = same_settings("after the run", settings_after()); !same) return same;
  if (unread() != unread_keys) {
    return testing::AssertionFailure() << "the program left \"" << visible(unread()) << "\" unread instead of \""
                                       << visible(unread_keys) << "\"";
  }
  return testing::AssertionSuccess();
}

std::string tmux_terminal::tmux(const std::vector<std::string>& arguments) const {
  // The socket in the test's own directory keeps this server apart from any other that the user
  // runs, and the cleaner ends it through the same path. Only standard output is returned, so a
  // command that fails with just an error message gives an empty string.
  std::vector<std::string> command = {TMUX_COMMAND, "-u", "-S", directory_ + "/socket",
                                      "-f", directory_ + "/tmux.conf"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return output_of(command);
}

std::string tmux_terminal::pane_value(const std::string& format) const {
  const std::string value = tmux({"display-message", "-p", "-t", "test", format});
  // Cuts the newline that ends tmux's answer; an empty answer stays empty.
  return value.substr(0, value.find('\n'));
}

testing::AssertionResult tmux_terminal::captured_lines_become(const std::vector<std::string>& capture_options,
                                                           const std::vector<std::string>& expected) const {
  std::vector<std::string> arguments = {"capture-pane", "-p", "-t", "test"};
  arguments.insert(arguments.end(), capture_options.begin(), capture_options.end());
  std::vector<std::string> seen;
  // Only the captured side is trimmed, so an expected line with blanks at its end, or an empty
  // line at the end of the list, can never match. Empty lines above text do count: {"", "a"} means
  // "a" on the second row.
  if (eventually([&] { return (seen = trimmed_lines(tmux(arguments))) == expected; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the terminal shows\n"
                                     << joined(seen) << "instead of\n"
                                     << joined(expected);
}

testing::AssertionResult tmux_terminal::local_modes_become_free_of(tcflag_t off, const char* what) const {
  const int fd = open(pane_tty_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  const bool free = eventually([fd, off] {
    termios settings{};
    // Every flag in `off` must be clear at the same moment: with ICANON | ECHO, a terminal that
    // has left line editing but still echoes keeps the wait going. The modes belong to the
    // terminal, so this descriptor sees what the program set through its own.
    return tcgetattr(fd, &settings) == 0 && (settings.c_lflag & off) == 0;
  });
  if (fd >= 0) close(fd);
  if (free) return testing::AssertionSuccess();
  return testing::AssertionFailure() << what;
}

}  // namespace terminal_testing
