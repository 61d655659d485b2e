#include <optional>
#include <string>
#include <vector>

#include "goldenseq_terms.hpp"
#include "pc_rows.hpp"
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

}  // namespace

// The keys typed while the terms are worked out are not drawn among them;
// the final key read takes the first, and the second is left on the
// terminal for whatever reads it next.
TEST_F(TerminalGoldenseq, KeysTypedDuringTheWorkAreNotDrawn) {
  const std::string terms = testing_support::goldenseq_terms(38);
  ASSERT_NO_FATAL_FAILURE(start_work("38"));
  terminal_->type("ab");
  EXPECT_TRUE(terminal_->arrived_before("ab", terms.substr(terms.rfind(' '))));
  std::vector<std::string> screen = {" enter number", "38", "", " tedad jomalat shoma 38"};
  for (const auto& row : terminal_testing::pc_rows(terms)) screen.push_back(row);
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
