/*
 * Checks the removal of padding marks from terminfo strings, and the loading of the entry that
 * TERM names for a pseudo-terminal. The loading tests set TERM through a scoped object and rely on
 * the system's terminfo database having vt100 and xterm.
 */
#include "terminfo.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "pseudo_terminal.hpp"

using dos::detail::load_terminfo;
using dos::detail::without_padding;

namespace {

// Sets TERM for one test and puts the old value back after it.
class term_variable {
 public:
  // A null value unsets TERM. The old value is copied first, since setenv may invalidate the
  // pointer from getenv.
  explicit term_variable(const char* value) {
    if (const char* old = std::getenv("TERM")) old_ = old;
    if (value) {
      setenv("TERM", value, 1);
    } else {
      unsetenv("TERM");
    }
  }
  ~term_variable() {
    // An empty optional means TERM was unset, which differs from its being set to "".
    if (old_) {
      setenv("TERM", old_->c_str(), 1);
    } else {
      unsetenv("TERM");
    }
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace

TEST(Terminfo, PaddingMarksAreDropped) {
  // A mark needs a number, optionally with a decimal part and the flags * and /; anything else,
  // such as "$<x>" or an unclosed "$<", stays as text.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      {"a$<5*/>b$<2.5>c", "abc"},
      {"$<1>", ""},
      {"cost $5 <now>", "cost $5 <now>"},
      {"$<x>", "$<x>"},
      {"$<>", "$<>"},
      {"tail $<", "tail $<"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(without_padding(c.text), c.expected) << c.text;
}

TEST(Terminfo, TheEntryThatTermNames) {
  testing_support::pseudo_terminal terminal;
  {
    term_variable term("vt100");
    const auto entry = load_terminfo(terminal.terminal_side());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->string("clear"), "\x1b[H\x1b[J");
    EXPECT_EQ(entry->string("kcub1"), "\x1bOD");
    // A capability the entry lacks gives nullopt, not an empty string.
    EXPECT_EQ(entry->string("kich1"), std::nullopt);
  }
  term_variable term("xterm");
  const auto entry = load_terminfo(terminal.terminal_side());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->string("clear"), "\x1b[H\x1b[2J");
}

TEST(Terminfo, NoEntryWithoutAKnownTerm) {
  testing_support::pseudo_terminal terminal;
  // The cast gives the three values one type, without which the list's type could not be deduced.
  for (const char* value : {static_cast<const char*>(nullptr), "", "no-such-terminal"}) {
    term_variable term(value);
    EXPECT_FALSE(load_terminfo(terminal.terminal_side())) << (value ? value : "unset");
  }
}

TEST(Terminfo, LoadingLeavesTheTerminalAsItWas) {
  testing_support::pseudo_terminal terminal;
  term_variable term("xterm");
  const auto before = terminal.settings();
  ASSERT_TRUE(load_terminfo(terminal.terminal_side()));
  EXPECT_TRUE(testing_support::same_settings(terminal.settings(), before));
}
