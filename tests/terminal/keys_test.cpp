#include <string>
#include <utility>
#include <vector>

#include "pc_rows.hpp"
#include "tmux_terminal.hpp"

using terminal_testing::console_driver;
using terminal_testing::pc_rows;
using terminal_testing::tmux_terminal;

namespace {

using key_codes = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> show_keys(std::vector<std::string> environment = {}) {
  environment.insert(environment.end(), {console_driver(), "keys"});
  return environment;
}

// Presses each key in turn and checks the codes that the program writes for
// it behind the earlier ones.
void expect_codes(tmux_terminal& terminal, const key_codes& keys) {
  std::string line = "keys:";
  for (const auto& [key, codes] : keys) {
    terminal.press(key);
    line += " " + codes;
    ASSERT_TRUE(terminal.shows(pc_rows(line))) << key;
  }
}

const key_codes extended_keys = {
    {"Left", "0 75"}, {"Right", "0 77"}, {"Up", "0 72"},    {"Down", "0 80"}, {"Home", "0 71"},
    {"End", "0 79"},  {"PPage", "0 73"}, {"NPage", "0 81"}, {"IC", "0 82"},   {"DC", "0 83"},
    {"F1", "0 59"},   {"F2", "0 60"},    {"F3", "0 61"},    {"F4", "0 62"},   {"F5", "0 63"},
    {"F6", "0 64"},   {"F7", "0 65"},    {"F8", "0 66"},    {"F9", "0 67"},   {"F10", "0 68"},
    {"F11", "0 133"}, {"F12", "0 134"},  {"M-q", "0 16"},   {"M-c", "0 46"},  {"M-m", "0 50"},
};

// The keys that tmux sends as xterm's sequences with a modifier parameter;
// none whose scan code is that of q, which would end the driver.
const key_codes modified_keys = {
    {"C-Left", "0 115"},  {"C-Right", "0 116"}, {"C-End", "0 117"},   {"C-NPage", "0 118"}, {"C-Home", "0 119"},
    {"C-PPage", "0 132"}, {"C-Up", "0 141"},    {"C-Down", "0 145"},  {"C-IC", "0 146"},    {"C-DC", "0 147"},
    {"M-Home", "0 151"},  {"M-Up", "0 152"},    {"M-PPage", "0 153"}, {"M-Left", "0 155"},  {"M-Right", "0 157"},
    {"M-End", "0 159"},   {"M-Down", "0 160"},  {"M-NPage", "0 161"}, {"M-IC", "0 162"},    {"M-DC", "0 163"},
    {"S-F1", "0 84"},     {"S-F3", "0 86"},     {"S-F10", "0 93"},    {"C-F1", "0 94"},     {"C-F10", "0 103"},
    {"M-F1", "0 104"},    {"M-F9", "0 112"},    {"S-F11", "0 135"},   {"S-F12", "0 136"},   {"C-F11", "0 137"},
    {"C-F12", "0 138"},   {"M-F11", "0 139"},   {"M-F12", "0 140"},   {"BTab", "0 15"},     {"M-1", "0 120"},
    {"M-0", "0 129"},     {"M--", "0 130"},     {"M-=", "0 131"},     {"S-Left", "0 75"},   {"S-Home", "0 71"},
};

}  // namespace

TEST(TerminalKeys, AKeyIsReadWithoutEcho) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  ASSERT_TRUE(terminal.shows({"keys:"}));
  expect_codes(terminal, {{"x", "120"}, {"q", "113"}});
  EXPECT_TRUE(terminal.ended_with('q'));
}

TEST(TerminalKeys, ExtendedKeysGiveZeroAndThenTheirScanCode) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  expect_codes(terminal, extended_keys);
}

// A key held with Ctrl, Alt or Shift is one key, 0 and its own scan code;
// Shift with a cursor or editing key is that key alone.
TEST(TerminalKeys, ModifiedKeysAreOneKeyEach) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  expect_codes(terminal, modified_keys);
}

// A character that code page 437 lacks is no key: the read goes on and
// takes the key after it.
TEST(TerminalKeys, TypedCharactersAreTheirCodePageCodes) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  expect_codes(terminal, {{"é", "130"}, {"ä", "132"}, {"ü", "129"}, {"ß", "225"}, {"ñ", "164"}, {"€ x", "120"}});
}

// Keys sent in one burst, before and while the program writes the codes of
// the earlier ones, are each read once, in order.
TEST(TerminalKeys, KeysSentAtOnceAreReadInTurn) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  terminal.press("x Left é C-Left F1 y Escape");
  EXPECT_TRUE(terminal.shows({"keys: 120 0 75 130 0 115 0 59 121 27"}));
}

// Alt with the keys that send a control byte or a punctuation mark, and
// Ctrl+Alt with a letter, which the PC gives as Alt with the letter. tmux
// takes a ; at the end of an argument for the end of its command: \; is
// the key.
TEST(TerminalKeys, AltWithEveryKeyOfTheMainBlockIsOneKey) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  expect_codes(terminal, {{"M-Escape", "0 1"}, {"M-BSpace", "0 14"}, {"M-[", "0 26"},  {"M-]", "0 27"},
                          {"M-Enter", "0 28"}, {"M-\\;", "0 39"},    {"M-'", "0 40"},  {"M-`", "0 41"},
                          {"M-\\", "0 43"},  {"M-,", "0 51"},      {"M-.", "0 52"},  {"M-/", "0 53"},
                          {"M-Tab", "0 165"},  {"M-Space", "32"},    {"C-M-a", "0 30"}});
}

// Esc alone is told from the start of a sequence; Ctrl-C, Ctrl-Z, Ctrl-\ and
// the flow control keys neither signal nor stop the program.
TEST(TerminalKeys, ControlKeysAreKeys) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(show_keys());
  ASSERT_TRUE(terminal.reads_keys());
  expect_codes(terminal, {{"C-c", "3"},     {"C-z", "26"}, {"C-\\", "28"},  {"C-s", "19"},
                          {"C-q", "17"},    {"C-v", "22"}, {"C-d", "4"},    {"C-o", "15"},
                          {"Escape", "27"}, {"x", "120"},  {"BSpace", "8"}, {"C-h", "8"},
                          {"Enter", "13"},  {"C-j", "10"}, {"Tab", "9"},    {"C-Space", "0 3"},
                          {"q", "113"}});
  EXPECT_TRUE(terminal.ended_with('q'));
}

// Where terminfo has no entry for TERM, or one whose key strings assume the
// keypad mode that the layer leaves off, the common forms still decode, and
// clrscr still clears what the shell wrote.
TEST(TerminalKeys, KeysDecodeWithoutTheTerminalsOwnStrings) {
  SKIP_WITHOUT_TMUX();
  const std::vector<std::string> environments[] = {
      {"env", "-u", "TERM"}, {"env", "TERM=no-such-terminal"}, {"env", "TERM=xterm"}};
  for (const auto& environment : environments) {
    SCOPED_TRACE(environment.back());
    tmux_terminal terminal(show_keys(environment));
    expect_codes(terminal,
                 {{"Left", "0 75"}, {"F1", "0 59"}, {"Home", "0 71"}, {"M-c", "0 46"}, {"BSpace", "8"}});
  }
}
