#include <sstream>
#include <string>
#include <vector>

#include "seeded_run.hpp"
#include "tmux_terminal.hpp"

using terminal_testing::tmux_terminal;

namespace {

// Text that the program finds on the screen, with the cursor behind it.
const std::string text_in_front = "text in front";

// rowsums with its clock frozen at the second 0, started behind
// text_in_front on the row below the earlier output.
std::vector<std::string> rowsums_behind_text() {
  std::vector<std::string> command{"/bin/sh", "-c", "printf '%s' \"$0\"; exec \"$@\"", text_in_front};
  for (auto& word : testing_support::frozen_clock_command("rowsums", 0)) command.push_back(std::move(word));
  return command;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// The matrix and the sums are those that the program writes to a pipe at
// the same second.
TEST(TerminalRowsums, TheMatrixAndItsSumsFollowWhatStoodOnTheScreen) {
  SKIP_WITHOUT_TMUX();
  SKIP_WITHOUT_FAKETIME();
  const auto piped = testing_support::run_at_second("rowsums", 0, "");
  ASSERT_FALSE(piped.timed_out) << "rowsums at the second 0, with no input, did not end";
  std::vector<std::string> rows = lines_of(piped.output);
  ASSERT_EQ(rows.size(), 12u);
  rows.front() = text_in_front + rows.front();
  rows.insert(rows.begin(), "earlier output");

  tmux_terminal terminal(rowsums_behind_text());
  ASSERT_TRUE(terminal.shows(rows));
  EXPECT_TRUE(terminal.cursor_at(0, static_cast<int>(rows.size())));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
}
