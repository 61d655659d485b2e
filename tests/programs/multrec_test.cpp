#include "program_runner.hpp"

namespace {

std::string screen(const std::string& number, const std::string& factorial) {
  return "enter number factorial  adad " + number + "=" + factorial;
}

}  // namespace

TEST(Multrec, WritesTheLowThirtyTwoBitsOfTheFactorial) {
  const struct {
    const char* number;
    const char* factorial;
  } cases[] = {
      {"1", "1"},           {"5", "120"},          {"10", "3628800"},
      {"12", "479001600"},  {"13", "1932053504"},  {"14", "1278945280"},
      {"16", "2004189184"}, {"17", "-288522240"},  {"20", "-2102132736"},
      {"31", "738197504"},  {"32", "-2147483648"}, {"33", "-2147483648"},
      {"34", "0"},          {"100", "0"},          {"0", "1"},
      {"-1", "1"},          {"-32768", "1"},       {"32766", "0"},
      {"32767", "0"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("multrec", std::string(c.number) + "\nk");
    EXPECT_FALSE(run.timed_out) << c.number;
    EXPECT_EQ(run.output, screen(c.number, c.factorial)) << c.number;
    EXPECT_EQ(run.status, 'k') << c.number;
  }
}

TEST(Multrec, TheIntegerInputRuleDecidesTheNumber) {
  const struct {
    const char* input;
    const char* number;
    const char* factorial;
  } cases[] = {
      {"010\n", "8", "40320"}, {"65541\n", "5", "120"}, {"40000\n", "-25536", "1"},
      {"6 9\n", "6", "720"},   {"five\n", "0", "1"},    {"", "0", "1"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("multrec", c.input);
    EXPECT_EQ(run.output, screen(c.number, c.factorial)) << c.input;
    EXPECT_EQ(run.status, 0) << c.input;
  }
}
