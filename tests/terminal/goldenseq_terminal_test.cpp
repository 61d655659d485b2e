#include <optional>
#include <string>
#include <vector>

#include "pc_rows.hpp"
#include "program_runner.hpp"
#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

// goldenseq asking for the number of terms.
class TerminalGoldenseq : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    terminal_.emplace(std::vector<std::string>{program("goldenseq")});
    ASSERT_TRUE(terminal_->shows({" enter number"}));
  }

  // Enters `terms` and waits until the terms are being worked out.
  void start_work(const std::string& terms) {
    terminal_->type(terms + "\r");
    ASSERT_TRUE(terminal_->shows_text(" tedad jomalat shoma " + terms + "\n1"));
  }

  std::optional<tmux_terminal> terminal_;
};

// The last line that goldenseq writes to a pipe for `terms`, the terms, in
// the rows it fills on the screen.
std::vector<std::string> terms_rows(const std::string& terms) {
  const std::string output = testing_support::run_program("goldenseq", terms + "\nk").output;
  return terminal_testing::pc_rows(output.substr(output.rfind('\n') + 1));
}

}  // namespace

// The keys typed while the terms are worked out are not drawn among them;
// the final key read takes the first, and the second is left on the
// terminal for whatever reads it next.
TEST_F(TerminalGoldenseq, KeysTypedDuringTheWorkAreNotDrawn) {
  ASSERT_NO_FATAL_FAILURE(start_work("38"));
  terminal_->type("ab");
  std::vector<std::string> screen = {" enter number", "38", "", " tedad jomalat shoma 38"};
  for (const auto& row : terms_rows("38")) screen.push_back(row);
  EXPECT_TRUE(terminal_->shows(screen));
  EXPECT_TRUE(terminal_->ended_with('a', "b"));
}

TEST_F(TerminalGoldenseq, CtrlCDuringTheWorkEndsTheRun) {
  ASSERT_NO_FATAL_FAILURE(start_work("45"));
  terminal_->press("C-c");
  EXPECT_TRUE(terminal_->ended_with(128 + 2));
}

TEST_F(TerminalGoldenseq, CtrlCAtTheLinePromptEndsTheRun) {
  terminal_->type("12");
  ASSERT_TRUE(terminal_->shows({" enter number", "12"}));
  terminal_->press("C-c");
  EXPECT_TRUE(terminal_->ended_with(128 + 2));
}
