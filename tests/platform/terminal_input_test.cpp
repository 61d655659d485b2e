#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input_device.hpp"
#include "pseudo_terminal.hpp"

using testing_support::pseudo_terminal;

namespace {

// A terminal's input device on a pseudo-terminal, with the common key table
// of a terminal that terminfo does not know.
class TerminalInput : public testing::Test {
 protected:
  std::vector<int> keys(int count) {
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) codes.push_back(input_->read_key().value_or(-1));
    return codes;
  }

  // The codes of `count` key reads while `bytes` are typed into the first.
  std::vector<int> keys_typed(const std::string& bytes, int count) {
    terminal_.type_into_key_read(bytes);
    return keys(count);
  }

  pseudo_terminal terminal_;
  std::unique_ptr<dos::detail::input_device> input_ =
      dos::detail::make_terminal_input(terminal_.terminal_side(), std::nullopt);
};

}  // namespace

TEST_F(TerminalInput, KeysArriveAsThePcsCodes) {
  const struct {
    std::string bytes;
    std::vector<int> codes;
  } cases[] = {
      {"a", {'a'}},           {"\r", {13}},           {"\x7f", {8}},          {"\b", {8}},
      {"\x03", {3}},          {"\x1a", {26}},         {"\x1c", {28}},         {"\x11", {17}},
      {"\x13", {19}},         {"\x16", {22}},         {{"\0", 1}, {0, 3}},    {"\x1b[D", {0, 75}},
      {"\x1bOD", {0, 75}},    {"\x1bOP", {0, 59}},    {"\x1b[24~", {0, 134}}, {"\x1b" "c", {0, 46}},
      {"\xc3\xa9", {130}},   {"\x1b[1;5D", {0, 115}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys_typed(c.bytes, static_cast<int>(c.codes.size())), c.codes)
        << testing::PrintToString(c.bytes);
  }
}

TEST_F(TerminalInput, ALoneEscIsTheEscKey) {
  EXPECT_EQ(keys_typed("\x1b", 1), std::vector<int>{27});
  EXPECT_EQ(keys_typed("[D", 2), (std::vector<int>{'[', 'D'}));
}

TEST_F(TerminalInput, AKeyWithoutAPcCodeIsPassedOver) {
  EXPECT_EQ(keys_typed("\x1b[200~x", 1), std::vector<int>{'x'});
}

TEST_F(TerminalInput, KeysTypedAheadServeTheNextReads) {
  EXPECT_EQ(keys_typed("ab\x1b[Cc", 5), (std::vector<int>{'a', 'b', 0, 77, 'c'}));
}

TEST_F(TerminalInput, EachKeyReadGivesTheSettingsBack) {
  const auto before = terminal_.settings();
  keys_typed("x\x1bOP", 3);
  EXPECT_TRUE(testing_support::same_settings(terminal_.settings(), before));
}

TEST_F(TerminalInput, LinesComeFromTheTerminalsLineEditor) {
  terminal_.type("hello\x7f\x7fp\nnext\n");
  std::string line;
  ASSERT_TRUE(input_->read_line(line));
  EXPECT_EQ(line, "help\n");
  ASSERT_TRUE(input_->read_line(line));
  EXPECT_EQ(line, "next\n");
}

// The second code stays for the next key read; the key read after it finds
// the key typed ahead while the line was read.
TEST_F(TerminalInput, TheSecondCodeOfAnExtendedKeyWaitsForTheNextKeyRead) {
  EXPECT_EQ(keys_typed("\x1b[D", 1), std::vector<int>{0});
  terminal_.type("typed\nz");
  std::string line;
  ASSERT_TRUE(input_->read_line(line));
  EXPECT_EQ(line, "typed\n");
  EXPECT_EQ(keys(2), (std::vector<int>{75, 'z'}));
}

TEST_F(TerminalInput, AKeyReadAfterTheTerminalIsGoneFindsTheEnd) {
  terminal_.hang_up();
  EXPECT_EQ(input_->read_key(), std::nullopt);
  EXPECT_EQ(input_->read_key(), std::nullopt);
  std::string line;
  EXPECT_FALSE(input_->read_line(line));
}
