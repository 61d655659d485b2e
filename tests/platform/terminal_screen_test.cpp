/*
 * Has a terminal screen write into a pipe and compares the bytes that arrive, and the column and
 * row text the screen keeps, with tables of expected values. Input is in PC codes; expected output
 * is control characters, escape sequences and UTF-8 text. The screen carries its cursor position
 * from call to call, so tests that depend on the column build a new terminal for each case.
 * Reading the pipe also empties it, so terminals shared between cases still give each case only
 * its own bytes.
 */
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "terminal_screen.hpp"

using dos::detail::terminfo_entry;
using dos::detail::terminfo_strings;

namespace {

// A terminal's output device writing into a pipe, whose bytes the test reads.
class captured_terminal {
 public:
  explicit captured_terminal(const std::optional<terminfo_entry>& terminal = std::nullopt) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    read_end_ = fds[0];
    write_end_ = fds[1];
    // The write end stays open in this process, so a blocking read of the empty pipe would hang
    // sent() instead of ending its loop.
    fcntl(read_end_, F_SETFL, O_NONBLOCK);
    device_ = dos::detail::make_terminal_screen(write_end_, terminal);
  }
  ~captured_terminal() {
    close(read_end_);
    close(write_end_);
  }

  dos::detail::terminal_screen& device() { return *device_; }

  // What has reached the terminal so far, without any flush.
  std::string sent() {
    std::string bytes;
    char chunk[4096];
    // Bytes read are gone from the pipe, so a second call returns only what was written since the
    // first.
    for (ssize_t count; (count = read(read_end_, chunk, sizeof chunk)) > 0;) bytes.append(chunk, count);
    return bytes;
  }

 private:
  int read_end_ = -1;
  int write_end_ = -1;
  std::unique_ptr<dos::detail::terminal_screen> device_;
};

struct translation {
  std::string bytes;
  std::string sent;
};

}  // namespace

TEST(TerminalOutput, OnlyTheCodesThatActOnThePcsScreenActOnTheTerminal) {
  // The byte 0 needs an explicit length, as a string made from the bare literal would be empty. An
  // escape byte is drawn as an arrow, so a written "\x1b[2J" shows four characters and clears
  // nothing. The cases share one row after the carriage return and reach column 18 at most, so no
  // wrap adds a line feed.
  const translation cases[] = {
      {"hello, world 42", "hello, world 42"},
      {"\a\b\t\n\r", "\a\b\t\n\r"},
      {{"\0", 1}, " "},
      {"\x1b[2J", "←[2J"},
      {"\x01\x02\x0b\x0c\x1b\x1f\x7f", "☺☻♂♀←▼⌂"},
      {"\x80\x9b\xb0\xc9\xdb\xe3", "Ç¢░╔█π"},
  };
  captured_terminal terminal;
  for (const auto& c : cases) {
    terminal.device().write(c.bytes);
    EXPECT_EQ(terminal.sent(), c.sent) << testing::PrintToString(c.bytes);
  }
}

TEST(TerminalOutput, TheEchoMovesTheCursorForBellBackspaceLineFeedAndReturn) {
  // Unlike write(), the echo draws a tab as a glyph and sends ESC D for a line feed, which moves
  // down without changing the column. The literal is split because D is a hex digit and would
  // otherwise join the \x1b escape.
  const struct {
    unsigned char code;
    std::string sent;
  } cases[] = {
      {'a', "a"}, {7, "\a"}, {8, "\b"}, {10, "\x1b" "D"}, {13, "\r"},
      {9, "○"},   {0, " "},  {3, "♥"},  {27, "←"},        {127, "⌂"}, {130, "é"},
  };
  captured_terminal terminal;
  for (const auto& c : cases) {
    terminal.device().echo(c.code);
    EXPECT_EQ(terminal.sent(), c.sent) << int{c.code};
  }
}

TEST(TerminalOutput, ClearingUsesTheTerminalsOwnSequence) {
  // An entry that lacks "clear" sends nothing; the built-in sequence is used only where there is
  // no entry at all.
  const struct {
    std::optional<terminfo_entry> terminal;
    std::string sent;
  } cases[] = {
      {terminfo_entry(terminfo_strings{{"clear", "\x1b[H\x1b[J"}}), "\x1b[H\x1b[J"},
      {std::nullopt, "\x1b[H\x1b[2J"},
      {terminfo_entry(terminfo_strings{}), ""},
  };
  for (const auto& c : cases) {
    captured_terminal terminal(c.terminal);
    terminal.device().clear_screen();
    EXPECT_EQ(terminal.sent(), c.sent);
  }
}

// A pipe has no size, so the screen is the usual 80 columns wide. A
// character that fills the last column puts the cursor at the start of the
// next row, as on the PC.
TEST(TerminalOutput, TheCursorsColumnFollowsWhatIsWritten) {
  const std::string full_row(80, 'x');
  // Tab stops are 8 columns apart: 72 characters and a tab reach 80, which becomes column 0 of the
  // next row. A backspace stops at column 0, so after a full row it does not return to the row
  // above.
  const struct {
    std::string bytes;
    int column;
  } cases[] = {
      {"", 0},         {"abc", 3},       {"abc\r", 0},          {"ab\n", 0},
      {"ab\b", 1},     {"\b", 0},        {"\a", 0},             {"a\t", 8},
      {"\x1b[2J", 4},  {"\xc9\x01", 2},  {full_row, 0},         {full_row + "y", 1},
      {full_row + "\b", 0}, {full_row + "\t", 8}, {full_row.substr(1) + "\b", 78},
      {full_row.substr(8) + "\t", 0}, {full_row.substr(1) + "\t", 0},
  };
  for (const auto& c : cases) {
    captured_terminal terminal;
    terminal.device().write(c.bytes);
    EXPECT_EQ(terminal.device().column(), c.column) << testing::PrintToString(c.bytes);
  }
}

// The line feed after the last column's character, or after a tab whose
// stop is the edge, is the PC's wrap; the terminal's output processing makes
// it CR LF.
TEST(TerminalOutput, ALineFeedFollowsWhatFillsTheLastColumn) {
  const std::string full_row(80, 'x');
  const std::string most_of_a_row(76, 'x');
  // The wrap is sent at once, not held back until the next character, so a full row with its own
  // "\n" gives two line feeds. In the last case the first tab goes from 76 to 80 and wraps, and
  // the second moves within the new row.
  const struct {
    std::string bytes;
    std::string sent;
  } cases[] = {
      {full_row, full_row + "\n"},
      {full_row + "\n", full_row + "\n\n"},
      {full_row + full_row + "y", full_row + "\n" + full_row + "\ny"},
      {most_of_a_row + "\t", most_of_a_row + "\t\n"},
      {most_of_a_row + "abc\x01", most_of_a_row + "abc☺\n"},
      {most_of_a_row + "\t\t", most_of_a_row + "\t\n\t"},
  };
  for (const auto& c : cases) {
    captured_terminal terminal;
    terminal.device().write(c.bytes);
    EXPECT_EQ(terminal.sent(), c.sent) << testing::PrintToString(c.bytes);
  }
  // The echo wraps as well: the tab's glyph fills column 79, and the line feed goes out before the
  // next character.
  captured_terminal terminal;
  terminal.device().write(std::string(79, 'x'));
  terminal.device().echo('\t');
  terminal.device().echo('a');
  EXPECT_EQ(terminal.sent(), std::string(79, 'x') + "○\na");
}

// What stands on the cursor's row before it, as PC codes: what the line
// editor draws afresh when the screen may have changed under it.
TEST(TerminalOutput, TheScreenKeepsWhatStandsOnTheCursorsRowBeforeIt) {
  const std::string full_row(80, 'x');
  // Moving the cursor erases nothing: after "abc\r" the tab passes over the letters, so they count
  // again, followed by five blanks up to column 8.
  const struct {
    std::string bytes;
    std::string row_text;
  } cases[] = {
      {"enter string\n", ""},   {"  enter number", "  enter number"},
      {"abc\r", ""},            {"abcdef\rxy", "xy"},
      {"abc\r\t", "abc     "},  {"ab\tc", "ab      c"},
      {"abc\bX", "abX"},        {"ab\b\b\b", ""},
      {"\x01\xc9\a", "\x01\xc9"}, {full_row, ""},
      {full_row + "yz", "yz"},  {"ab\ncd", "cd"},
  };
  for (const auto& c : cases) {
    captured_terminal terminal;
    terminal.device().write(c.bytes);
    EXPECT_EQ(terminal.device().row_text(), c.row_text) << testing::PrintToString(c.bytes);
  }
}

TEST(TerminalOutput, TheEchoAndTheClearMoveTheColumnAsTheyMoveTheCursor) {
  captured_terminal terminal;
  terminal.device().write("abc");
  terminal.device().echo('\n');
  // The echoed line feed keeps column 3 on a fresh row, so three blanks stand before the cursor.
  EXPECT_EQ(terminal.device().column(), 3);
  EXPECT_EQ(terminal.device().row_text(), "   ");
  terminal.device().echo('\t');
  EXPECT_EQ(terminal.device().column(), 4);
  EXPECT_EQ(terminal.device().row_text(), "   \t");
  terminal.device().echo('\r');
  EXPECT_EQ(terminal.device().column(), 0);
  terminal.device().write("abc");
  terminal.device().clear_screen();
  EXPECT_EQ(terminal.device().column(), 0);
  EXPECT_EQ(terminal.device().row_text(), "");
  terminal.device().draw("xyz", "xyz");
  EXPECT_EQ(terminal.sent(), "abc\x1b" "D○\rabc\x1b[H\x1b[2Jxyz");
  EXPECT_EQ(terminal.device().column(), 3);
  EXPECT_EQ(terminal.device().row_text(), "xyz");
}
