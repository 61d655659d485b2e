#include "program_runner.hpp"

namespace {

std::string screen(const std::string& base, const std::string& exponent, const std::string& power) {
  return "  enter p\n  enter  t\n p=" + base + "   t=" + exponent + "   hasel=" + power;
}

struct power_case {
  const char* base;
  const char* exponent;
  const char* power;
};

void expect_powers(std::initializer_list<power_case> cases) {
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("exporec", std::string(c.base) + "\n" + c.exponent + "\nk");
    EXPECT_FALSE(run.timed_out) << c.base << "^" << c.exponent;
    EXPECT_EQ(run.output, screen(c.base, c.exponent, c.power)) << c.base << "^" << c.exponent;
    EXPECT_EQ(run.status, 'k') << c.base << "^" << c.exponent;
  }
}

}  // namespace

TEST(Exporec, WritesThePowerOfTheEnteredBase) {
  expect_powers({
      {"2", "10", "1024"},              {"-3", "3", "-27"},               {"-2", "5", "-32"},
      {"7", "1", "7"},                  {"-5", "1", "-5"},                {"0", "5", "0"},
      {"1", "100", "1"},                {"-1", "99", "-1"},               {"-1", "100", "1"},
      {"10", "7", "10000000"},          {"10", "8", "1e+08"},             {"2", "24", "1.677722e+07"},
      {"2", "30", "1.073742e+09"},      {"3", "20", "3.486784e+09"},      {"32767", "2", "1.073676e+09"},
      {"-32768", "3", "-3.518437e+13"}, {"2", "1023", "8.988466e+307"},   {"10", "308", "1e+308"},
      {"3", "646", "1.66085e+308"},
  });
}

TEST(Exporec, APowerBeyondTheRangeOfADoubleIsInfinite) {
  expect_powers({
      {"2", "1024", "inf"},   {"10", "309", "inf"},    {"3", "647", "inf"},     {"5", "442", "inf"},
      {"32767", "69", "inf"}, {"-2", "1025", "-inf"},  {"-2", "1024", "inf"},   {"-32768", "69", "-inf"},
  });
}

TEST(Exporec, AnExponentOfZeroOrLessGivesOne) {
  expect_powers({{"5", "0", "1"}, {"0", "0", "1"}, {"5", "-3", "1"}, {"-2", "-32768", "1"}});
}

TEST(Exporec, TheDeepestRecursionReturns) {
  expect_powers({
      {"-1", "32767", "-1"}, {"-1", "32766", "1"}, {"0", "32767", "0"},
      {"1", "32767", "1"},   {"2", "32767", "inf"}, {"-2", "32767", "-inf"},
  });
}

TEST(Exporec, TheIntegerInputRuleDecidesBothNumbers) {
  const struct {
    const char* input;
    const char* base;
    const char* exponent;
    const char* power;
  } cases[] = {
      {"65538\n65537\n", "2", "1", "2"}, {"3 4\n", "3", "4", "81"},       {"010\n0x2\n", "8", "2", "64"},
      {"7\n40000\n", "7", "-25536", "1"}, {"two\n3\n", "0", "0", "1"},    {"7\n", "7", "0", "1"},
      {"", "0", "0", "1"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("exporec", c.input);
    EXPECT_EQ(run.output, screen(c.base, c.exponent, c.power)) << c.input;
  }
}
