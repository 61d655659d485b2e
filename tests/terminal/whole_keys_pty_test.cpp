// One key press is one key for a key read: a UTF-8 character, an escape
// sequence, and the signal keys, also when they come in a burst or between
// two reads; nothing of a key is left for the next program.
#include <chrono>
#include <string>

#include "pc_rows.hpp"
#include "pty_program.hpp"

using namespace std::chrono_literals;
using terminal_testing::exit_status;
using terminal_testing::occurrences;
using terminal_testing::pc_terminal_bytes;
using terminal_testing::pty_program;
using terminal_testing::typings;
using terminal_testing::visible;

namespace {

// What repeatten draws before it reads its final key.
std::string ten_lines() {
  std::string lines;
  for (int line = 0; line < 10; ++line) lines += "  zelu\r\n";
  return lines;
}

// repeatten once it waits for its final key.
testing::AssertionResult waits_for_final_key(pty_program& repeatten) {
  auto waits = repeatten.shows("  zelu\r\n", 10);
  if (waits) waits = repeatten.reads_keys();
  return waits;
}

}  // namespace

// repeatten returns its final key: a character is its code page 437 code,
// an extended key its leading 0; a key the PC lacks is passed over.
TEST(PtyWholeKeys, RepeattenEndsWithTheCodeOfTheWholeKeyAndLeavesNothingOnTheTerminal) {
  const struct {
    const char* key;
    std::string bytes;
    int status;
  } cases[] = {{"e acute", "\xc3\xa9", 130},
               {"Ctrl+Left", "\x1b[1;5D", 0},
               {"Shift+F3", "\x1b[1;2R", 0},
               {"Ctrl+Home", "\x1b[1;5H", 0},
               {"Alt+Left", "\x1b[1;3D", 0},
               {"Esc alone", "\x1b", 27},
               {"the euro sign, then z", "\xe2\x82\xacz", 'z'},
               {"the start of a bracketed paste, then z", "\x1b[200~z", 'z'}};
  for (const auto& typing : typings) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.key) + ", " + typing.name);
      pty_program repeatten("repeatten");
      ASSERT_TRUE(waits_for_final_key(repeatten));
      repeatten.type(c.bytes, typing.spacing);
      EXPECT_TRUE(repeatten.ended_as(exit_status(c.status)));
      EXPECT_EQ(visible(repeatten.output_after_clear()), visible(ten_lines()));
      EXPECT_EQ(visible(repeatten.unread_input()), "");
    }
  }
}

// The final key is read and no further, even where telling a key from the
// next needs a look at the byte after it: the keys typed with it stay on the
// terminal, whole, for whatever reads it next.
TEST(PtyWholeKeys, RepeattenLeavesTheKeysTypedBehindItsFinalKeyOnTheTerminal) {
  const struct {
    const char* keys;
    std::string bytes;
    int status;
    std::string left;
  } cases[] = {{"Alt+A, b", "\x1b" "ab", 0, "b"},
               {"e acute, Left", "\xc3\xa9\x1b[D", 130, "\x1b[D"},
               {"Ctrl+Left, e acute, x", "\x1b[1;5D\xc3\xa9x", 0, "\xc3\xa9x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    pty_program repeatten("repeatten");
    ASSERT_TRUE(waits_for_final_key(repeatten));
    repeatten.type(c.bytes);
    EXPECT_TRUE(repeatten.ended_as(exit_status(c.status)));
    EXPECT_EQ(visible(repeatten.output_after_clear()), visible(ten_lines()));
    EXPECT_EQ(visible(repeatten.unread_input()), visible(c.left));
  }
}

// Ctrl+Left is 0 and 115 to getche, which echoes them as a blank and s.
TEST(PtyWholeKeys, KeycountCountsCtrlLeftAsTwoKeys) {
  for (const auto& typing : typings) {
    SCOPED_TRACE(typing.name);
    pty_program keycount("keycount");
    ASSERT_TRUE(keycount.reads_keys());
    keycount.type("a\x1b[1;5D.z", typing.spacing);
    EXPECT_TRUE(keycount.ended_as(exit_status('z')));
    EXPECT_EQ(visible(keycount.output_after_clear()), visible("a s.  tedad character=3"));
    EXPECT_EQ(keycount.unread_input(), "");
  }
}

// Keys that come while keycount draws the last one and counts it, not only
// while it waits, are keys to it: each drawn once, Ctrl-C as the key 3
// (the glyph of 3 is a heart) and no signal. Each spacing is a run of its
// own: what a key meets between two reads depends on when it comes.
TEST(PtyWholeKeys, KeycountTakesEveryKeyOfAFastStreamOnceCtrlCAmongThem) {
  std::string typed;
  std::string drawn;
  for (int pair = 0; pair < 100; ++pair) {
    typed += "a\x03";
    drawn += "a\u2665";
  }
  for (const auto spacing : {20us, 50us, 100us, 200us}) {
    SCOPED_TRACE(std::to_string(spacing.count()) + " us apart");
    pty_program keycount("keycount");
    ASSERT_TRUE(keycount.reads_keys());
    keycount.type(typed + ".z", spacing);
    EXPECT_TRUE(keycount.ended_as(exit_status('z')));
    const std::string screen = keycount.output_after_clear();
    EXPECT_EQ(occurrences(screen, "\u2665"), 100u);
    EXPECT_EQ(visible(screen), visible(pc_terminal_bytes(drawn + ".  tedad character=200")));
    EXPECT_EQ(keycount.unread_input(), "");
  }
}

// Alt with Esc, Backspace, the punctuation keys, Enter, Tab and the space
// bar, and Ctrl+Alt with a letter, are one key each, as on the PC: getche
// echoes the leading 0 as a blank and the scan code as its glyph (1 a face,
// 14 notes, 26 and 27 arrows, 28 a right angle, 30 a triangle, 165 Ñ), and
// Alt with the space bar is the blank alone.
TEST(PtyWholeKeys, KeycountEchoesEachAltKeyAsOneKey) {
  const std::string alt_keys =
      "\x1b\x1b" "\x1b\x7f" "\x1b[" "\x1b]" "\x1b\r" "\x1b;" "\x1b'" "\x1b`" "\x1b\\" "\x1b," "\x1b." "\x1b/"
      "\x1b\t" "\x1b " "\x1b\x01";
  const std::string echo = " \u263a \u266b \u2192 \u2190 \u221f ' ( ) + 3 4 5 \u00d1  \u25b2";
  for (const auto& typing : typings) {
    SCOPED_TRACE(typing.name);
    pty_program keycount("keycount");
    ASSERT_TRUE(keycount.reads_keys());
    keycount.type(alt_keys + ".z", typing.spacing);
    EXPECT_TRUE(keycount.ended_as(exit_status('z')));
    EXPECT_EQ(visible(keycount.output_after_clear()), visible(echo + ".  tedad character=29"));
    EXPECT_EQ(keycount.unread_input(), "");
  }
}
