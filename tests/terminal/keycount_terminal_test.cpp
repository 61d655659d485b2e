#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include "pc_rows.hpp"
#include "tmux_terminal.hpp"

using terminal_testing::key_step;
using terminal_testing::pc_rows;
using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

class TerminalKeycount : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    terminal_.emplace(std::vector<std::string>{program("keycount")});
  }

  // Presses the keys up to the full stop as `steps`, then the last key,
  // which ends the program with `status`.
  void expect_count(const std::vector<key_step>& steps, const std::string& last_key, int status) {
    ASSERT_TRUE(terminal_->shows_after_each(steps));
    terminal_->press(last_key);
    EXPECT_TRUE(terminal_->ended_with(status));
  }

  std::optional<tmux_terminal> terminal_;
};

}  // namespace

TEST_F(TerminalKeycount, TheCountFollowsTheEchoedKeysAndTheFullStop) {
  expect_count({{"a", {"a"}},
                {"b", {"ab"}},
                {"c", {"abc"}},
                {".", {"abc.  tedad character=3"}, {{23, 0}}}},
               "z", 'z');
}

TEST_F(TerminalKeycount, AFullStopFirstCountsNothing) {
  expect_count({{".", {".  tedad character=0"}, {{20, 0}}}}, "z", 'z');
}

TEST_F(TerminalKeycount, EnterCountsAndReturnsToColumnOneWithoutANewRow) {
  expect_count({{"a", {"a"}},
                {"b", {"ab"}},
                {"Enter", {"ab"}, {{0, 0}}},
                {"x", {"xb"}},
                {".", {"x.  tedad character=4"}}},
               "z", 'z');
}

// At column 1 Backspace leaves the cursor where it is, which the key after
// it shows.
TEST_F(TerminalKeycount, BackspaceCountsAndMovesLeftWithoutErasing) {
  expect_count({{"a", {"a"}},
                {"b", {"ab"}},
                {"BSpace", {"ab"}, {{1, 0}}},
                {"x", {"ax"}},
                {"BSpace", {"ax"}, {{1, 0}}},
                {"BSpace", {"ax"}, {{0, 0}}},
                {"BSpace y", {"yx"}},
                {".", {"y.  tedad character=8"}}},
               "z", 'z');
}

// An extended key counts as its 0, drawn as a blank, and its scan code;
// as the last key it ends the program with the 0, and its scan code dies
// with the run: nothing of it is left on the terminal.
TEST_F(TerminalKeycount, AnExtendedKeyIsTwoKeysABlankAndTheCharacterOfItsScanCode) {
  const struct {
    const char* key;
    const char* scan_code_glyph;
  } cases[] = {{"Left", "K"}, {"C-Left", "s"}, {"S-F3", "V"}, {"M-Left", "¢"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    terminal_.emplace(std::vector<std::string>{program("keycount")});
    const std::string echo = std::string("a ") + c.scan_code_glyph;
    expect_count({{"a", {"a"}}, {c.key, {echo}}, {".", {echo + ".  tedad character=3"}}}, c.key, 0);
  }
}

TEST_F(TerminalKeycount, AltCEndsTheCountAfterItsLeadingZero) {
  expect_count({{"a", {"a"}}, {"b", {"ab"}}, {"M-c", {"ab .  tedad character=3"}}}, "z", 'z');
}

TEST_F(TerminalKeycount, CtrlCCountsAsAKeyAndEndsNoProgram) {
  ASSERT_TRUE(terminal_->reads_keys());
  expect_count({{"C-c", {"♥"}}, {"a", {"♥a"}}, {".", {"♥a.  tedad character=2"}}}, "C-c", 3);
}

// The screen wraps as the PC's did: once a row is full the cursor stands at
// the start of the next, so the next echo goes there, Enter returns to that
// row's start and Backspace there stays where it is, however many come.
TEST(TerminalKeycountAtTheEdge, EchoesWrapAsSoonAsARowIsFull) {
  SKIP_WITHOUT_TMUX();
  for (const int width : {80, 40}) {
    const std::string full(width, 'a');
    const auto count = [&](int more) { return "  tedad character=" + std::to_string(width + more); };
    const auto presses = [](int times, const std::string& key) {
      std::string keys;
      for (int i = 0; i < times; ++i) keys += key + " ";
      return keys;
    };
    const struct {
      const char* what;
      std::vector<key_step> steps;
    } cases[] = {
        {"a full stop", {{presses(width, "a"), {full}, {{0, 1}}}, {".", {full, "." + count(0)}}}},
        {"Enter, x and a full stop",
         {{presses(width, "a"), {full}}, {"Enter", {full}, {{0, 1}}}, {"x .", {full, "x." + count(2)}}}},
        {"Backspace and b",
         {{presses(width, "a"), {full}}, {"BSpace", {full}, {{0, 1}}}, {"b", {full, "b"}}, {".", {full, "b." + count(2)}}}},
        {"two more, three Backspaces and b",
         {{presses(width + 2, "a"), {full, "aa"}},
          {presses(3, "BSpace"), {full, "aa"}, {{0, 1}}},
          {"b", {full, "ba"}},
          {".", {full, "b." + count(6)}}}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(width) + " columns, " + c.what);
      tmux_terminal terminal({program("keycount")});
      ASSERT_TRUE(terminal.reads_keys());
      ASSERT_TRUE(terminal.resize(width, 25));
      ASSERT_TRUE(terminal.shows_after_each(c.steps));
      // The terminal's settings, its size among them, as they were found.
      ASSERT_TRUE(terminal.resize(80, 25));
      terminal.press("z");
      EXPECT_TRUE(terminal.ended_with('z'));
    }
  }
}

// Keys that arrive together, the next ones while the program still draws
// the last, are each one key read, drawn once; Ctrl-C among them is the key
// 3 at every read, not a signal.
TEST_F(TerminalKeycount, ABurstOfKeysAndCtrlCsIsCountedAndDrawnOnce) {
  ASSERT_TRUE(terminal_->reads_keys());
  std::string keys;
  std::string echo;
  for (int pair = 0; pair < 30; ++pair) {
    keys += "a C-c ";
    echo += "a♥";
  }
  terminal_->press(keys + ".");
  EXPECT_TRUE(terminal_->shows(pc_rows(echo + ".  tedad character=60")));
  terminal_->press("z");
  EXPECT_TRUE(terminal_->ended_with('z'));
}

// With the output sent to a file, keys are still read one at a time as they
// are typed, and their echo goes to the terminal: the file holds nothing but
// the program's output. clrscr writes nothing to a file either.
TEST(TerminalKeycountToFile, KeysStaySingleAndTheirEchoStaysOnTheTerminal) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("keycount")}, {.output_to_file = true});
  ASSERT_TRUE(terminal.shows_after_each({{"a", {"earlier output", "a"}}, {"b", {"earlier output", "ab"}}}));
  terminal.press(".");
  EXPECT_TRUE(terminal.shows({"earlier output", "ab."}));
  terminal.press("z");
  EXPECT_TRUE(terminal.ended_with('z'));
  EXPECT_EQ(terminal.output_file(), "  tedad character=2");
}

// Stopped from outside during a key read and brought back with fg, the
// program gives the terminal back at the stop and takes it again as it
// was: the next key is read alone, at once, without Enter, and drawn once,
// and Ctrl-C is still a key.
TEST(TerminalKeycountStopped, AfterAStopAndFgKeysAreStillSingle) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("keycount")}, {.job_control = true});
  ASSERT_TRUE(terminal.shows_after_each({{"a", {"a"}}}));
  ASSERT_TRUE(terminal.reads_keys());
  const pid_t keycount = terminal.program_pid();
  ASSERT_GT(keycount, 0);
  kill(keycount, SIGTSTP);
  ASSERT_TRUE(terminal.stopped());
  ASSERT_TRUE(terminal.reads_keys());
  ASSERT_TRUE(terminal.shows_after_each({{"b", {"ab"}}, {"C-c", {"ab♥"}}, {".", {"ab♥.  tedad character=3"}}}));
  terminal.press("z");
  EXPECT_TRUE(terminal.ended_with('z'));
}
