#include "program_runner.hpp"

namespace {

std::string screen(const std::string& count) { return "enter string\n tedad faza=" + count; }

}  // namespace

TEST(Spacecount, CountsTheBlanksOfTheLine) {
  const struct {
    std::string line;
    const char* count;
  } cases[] = {
      {"a b  c", "3"},
      {"", "0"},
      {"nothing-between", "0"},
      {"  both ends  ", "5"},
      {"tabs\tare\tnot\vblanks\f", "0"},
      {std::string(49, ' '), "49"},
      // A line that ends in CR LF, and one with a CR inside.
      {"a b  c\r", "3"},
      {" \r ", "2"},
      {std::string(100, ' ') + std::string(100, '-'), "100"},
      // Far beyond the 49 characters of the original line array, and the
      // count wraps round at 32768.
      {std::string(32768, ' '), "-32768"},
      {std::string(65537, ' '), "1"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("spacecount", c.line + "\nk");
    EXPECT_EQ(run.output, screen(c.count)) << c.line.substr(0, 20);
    EXPECT_EQ(run.status, 'k');
  }
}

TEST(Spacecount, TheEndOfInputCountsWhatWasRead) {
  const struct {
    const char* input;
    const char* count;
  } cases[] = {{"", "0"}, {"a b c", "2"}, {"a b c\n", "2"}};
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("spacecount", c.input);
    EXPECT_EQ(run.output, screen(c.count)) << c.input;
    EXPECT_EQ(run.status, 0) << c.input;
  }
}
