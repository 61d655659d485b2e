#include "program_runner.hpp"

namespace {

const std::string prompts = "enter string\nenter char  \n";

// The key's echo, then its character and how often it stands in the line.
std::string screen(char key, const std::string& count) {
  return prompts + key + " tedad character  " + key + "=" + count;
}

}  // namespace

TEST(Charcount, CountsTheTypedCharacterInTheLine) {
  const struct {
    std::string line;
    char key;
    const char* count;
  } cases[] = {
      {"hello world", 'o', "2"},
      {"Hello", 'h', "0"},
      {"Hello", 'H', "1"},
      {"hello world", 'z', "0"},
      {"", 'a', "0"},
      {" a b  c ", ' ', "5"},
      {"a\tb c", '\t', "1"},
      {"caf\xe9 \xe9t\xe9", '\xe9', "3"},
      {std::string(49, 'q'), 'q', "49"},
      // Lines that end in CR LF: the line holds no CR but one inside it.
      {"hello world\r", 'o', "2"},
      {"hello\r", '\r', "0"},
      {"a\rb\r", '\r', "1"},
      {std::string(100, 'x') + std::string(100, 'y'), 'y', "100"},
      // Far beyond the 49 characters of the original line array, and the
      // count wraps round at 32768.
      {std::string(40000, 'a'), 'a', "-25536"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("charcount", c.line + "\n" + c.key + "k");
    EXPECT_EQ(run.output, screen(c.key, c.count)) << c.line.substr(0, 20) << " / " << c.key;
    EXPECT_EQ(run.status, 'k');
  }
}

TEST(Charcount, EnterAsTheKeyIsWrittenAsItsCode) {
  const auto run = testing_support::run_program("charcount", "hello\n\r");
  EXPECT_EQ(run.output, screen('\r', "0"));
  EXPECT_EQ(run.status, 0);
}

TEST(Charcount, AnExtendedKeyCountsNothingAndItsSecondCodeIsTheLastKey) {
  // The left arrow: its leading 0 is the key, and counting stops at the
  // line's first byte 0 at once.
  const auto run = testing_support::run_program("charcount", std::string("Hello\n") + '\0' + 'K');
  EXPECT_EQ(run.output, screen('\0', "0"));
  EXPECT_EQ(run.status, 'K');
}

TEST(Charcount, TheEndOfInputCountsTheCodeZeroInWhatWasRead) {
  // No key is echoed; the count is of the key code 0 that getche returns.
  const std::string result = std::string(" tedad character  ") + '\0' + "=0";
  for (const char* input : {"", "hello\n", "hello"}) {
    const auto run = testing_support::run_program("charcount", input);
    EXPECT_EQ(run.output, prompts + result) << input;
    EXPECT_EQ(run.status, 0) << input;
  }
}
