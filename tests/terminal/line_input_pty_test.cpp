// Line input on a terminal is the platform's own editor: characters stored
// as their code page 437 codes and drawn, Backspace and Ctrl-U erasing,
// also across the screen's right edge, extended keys ignored, Ctrl-D on an
// empty line the end of that read's input.
#include <chrono>
#include <string>
#include <vector>

#include "pc_rows.hpp"
#include "pty_program.hpp"

using namespace std::chrono_literals;
using terminal_testing::exit_status;
using terminal_testing::pc_terminal_bytes;
using terminal_testing::pty_program;
using terminal_testing::typings;
using terminal_testing::visible;

namespace {

const std::string enter_string = "enter string\r\n";
// terminfo's clear of xterm-256color.
const std::string xterm_clear = "\x1b[H\x1b[2J";

}  // namespace

// lowline draws the line as it is typed, then shows it after a clear as
// stored and with its capitals made small; é is the code 130 there, whose
// glyph is é again, and a character that code page lacks is not taken.
TEST(PtyLineInput, LowlineShowsTypedCharactersAsTypedAndAsStored) {
  const struct {
    const char* typed;
    const char* stored;
    const char* small;
  } cases[] = {{"Café", "Café", "café"}, {"STRAßE", "STRAßE", "straße"}, {"1€2", "12", "12"}};
  for (const auto& typing : typings) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + ", " + typing.name);
      pty_program lowline("lowline");
      ASSERT_TRUE(lowline.shows(enter_string));
      lowline.type(std::string(c.typed) + "\r", typing.spacing);
      ASSERT_TRUE(lowline.shows(enter_string + c.stored));
      lowline.type("z");
      EXPECT_TRUE(lowline.ended_as(exit_status('z')));
      EXPECT_EQ(visible(lowline.output()), visible(xterm_clear + enter_string + c.stored + "\r\n" + xterm_clear +
                                                   c.stored + "\r\n" + c.small + "\r\n"));
    }
  }
}

// An extended key in the middle of a number is not part of it: 2, the key,
// 3 is the base 23.
TEST(PtyLineInput, ExpoloopIgnoresAnExtendedKeyInsideANumber) {
  const struct {
    const char* key;
    const char* bytes;
  } cases[] = {{"Left", "\x1b[D"}, {"Left in keypad mode", "\x1bOD"}, {"F5", "\x1b[15~"}, {"Alt+X", "\x1bx"}};
  for (const auto& typing : typings) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.key) + ", " + typing.name);
      pty_program expoloop("expoloop");
      ASSERT_TRUE(expoloop.shows("  enter paye\r\n"));
      expoloop.type(std::string("2") + c.bytes + "3\r", typing.spacing);
      ASSERT_TRUE(expoloop.answers({{"  enter tavan\r\n", 1, "2\r"}, {"hasel=529", 1, "z"}}));
      EXPECT_TRUE(expoloop.ended_as(exit_status('z')));
      EXPECT_EQ(visible(expoloop.output_after_clear()),
                visible("  enter paye\r\n23\r\n  enter tavan\r\n2\r\n  paye=23  tavan=2  hasel=529"));
    }
  }
}

// lowline's line starts in the second row; 80 characters fill it, and the
// characters after them stand in the third row.
TEST(PtyLineInput, BackspaceAndCtrlUEraseAcrossTheRightEdgeOfTheScreen) {
  const std::string eighty(80, 'a');
  const std::string long_line = eighty + "bcdef";
  const std::string kept = std::string(79, 'a');
  const struct {
    const char* keys;
    std::string typed;
    std::string erasers;
    std::vector<std::string> rows;
    int column;
  } cases[] = {
      {"85 characters, 6 Backspaces", long_line, std::string(6, '\x7f'), {"enter string", kept}, 79},
      {"85 characters, 6 Ctrl-H", long_line, std::string(6, '\b'), {"enter string", kept}, 79},
      {"81 characters, 2 Backspaces", eighty + "b", std::string(2, '\x7f'), {"enter string", kept}, 79},
      {"a full row, 1 Backspace", eighty, "\x7f", {"enter string", kept}, 79},
      {"85 characters, 85 Backspaces", long_line, std::string(85, '\x7f'), {"enter string"}, 0},
      {"85 characters, Ctrl-U", long_line, "\x15", {"enter string"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    pty_program lowline("lowline");
    ASSERT_TRUE(lowline.shows(enter_string));
    lowline.type(c.typed);
    // The line drawn to its last row first, so that the screen after the
    // erasers cannot be one on the way to it.
    ASSERT_TRUE(lowline.shows(c.typed.substr((c.typed.size() - 1) / 80 * 80)));
    lowline.type(c.erasers, 1ms);
    EXPECT_TRUE(lowline.screen_shows(c.rows, c.column, 1));
    lowline.type("yz\r");
    const std::string line = (c.rows.size() > 1 ? kept : "") + "yz";
    const std::string written_back = pc_terminal_bytes(line + "\n" + line + "\n");
    ASSERT_TRUE(lowline.shows(written_back));
    lowline.type("z");
    EXPECT_TRUE(lowline.ended_as(exit_status('z')));
    EXPECT_EQ(visible(lowline.output_after_clear()), visible(written_back));
  }
}

// Ctrl-D ends the input of the line read it comes to on an empty line:
// gets returns nothing, a number read fails and every one after it; the key
// read that follows waits for a key as before. On a line with characters it
// is ignored.
TEST(PtyLineInput, CtrlDOnAnEmptyLineEndsTheInputOfThatRead) {
  const struct {
    const char* program;
    const char* prompt;
    const char* typed;
    const char* screen;
  } cases[] = {{"lowline", "enter string\r\n", "\x04", "\r\n\r\n"},
               {"expoloop", "  enter paye\r\n", "\x04",
                "  enter paye\r\n  enter tavan\r\n  paye=0  tavan=0  hasel=1"},
               {"lowline", "enter string\r\n", "ab\x04" "c\r", "abc\r\nabc\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " with " + visible(c.typed));
    pty_program program(c.program);
    ASSERT_TRUE(program.answers({{c.prompt, 1, c.typed}}));
    ASSERT_TRUE(program.reads_keys());
    program.type("z");
    EXPECT_TRUE(program.ended_as(exit_status('z')));
    EXPECT_EQ(visible(program.output_after_clear()), visible(c.screen));
  }
}
