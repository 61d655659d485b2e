#include "program_runner.hpp"

namespace {

std::string screen(const std::string& number, const std::string& factorial) {
  return "  enter number\n factorial adad " + number + "=" + factorial;
}

}  // namespace

TEST(Multloop, WritesTheFactorialOfTheEnteredNumber) {
  const struct {
    const char* number;
    const char* factorial;
  } cases[] = {
      {"5", "120"},           {"0", "1"},              {"-1", "1"},              {"-32768", "1"},
      {"1", "1"},             {"10", "3628800"},       {"11", "3.99168e+07"},    {"13", "6.227021e+09"},
      {"170", "7.257416e+306"}, {"171", "1.241018e+309"}, {"450", "1.733369e+1000"}, {"808", "1.35294e+2000"},
      {"1000", "4.023873e+2567"}, {"1754", "1.979262e+4930"}, {"1755", "inf"},     {"32767", "inf"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("multloop", std::string(c.number) + "\n\r");
    EXPECT_EQ(run.output, screen(c.number, c.factorial)) << c.number;
    EXPECT_EQ(run.status, '\r') << c.number;
    EXPECT_FALSE(run.timed_out) << c.number;
  }
}

TEST(Multloop, TheIntegerInputRuleDecidesTheNumber) {
  const struct {
    const char* input;
    const char* number;
    const char* factorial;
  } cases[] = {
      {"012\n", "10", "3628800"},  {"0x5\n", "5", "120"},   {"  +6\n", "6", "720"},
      {"65541\n", "5", "120"},     {"40000\n", "-25536", "1"}, {"4 9\n", "4", "24"},
      {"5\r\n", "5", "120"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("multloop", c.input);
    EXPECT_EQ(run.output, screen(c.number, c.factorial)) << c.input;
  }
}

TEST(Multloop, NoNumberOrNoInputLeavesTheNumberAtZero) {
  for (const char* input : {"", "five\n", "-\n"}) {
    const auto run = testing_support::run_program("multloop", input);
    EXPECT_EQ(run.output, screen("0", "1")) << input;
    EXPECT_EQ(run.status, 0) << input;
  }
}
