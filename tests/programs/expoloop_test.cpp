#include "program_runner.hpp"

namespace {

const std::string prompts = "  enter paye\n  enter tavan\n";

std::string screen(const std::string& base, const std::string& exponent, const std::string& result) {
  return prompts + "  paye=" + base + "  tavan=" + exponent + "  hasel=" + result;
}

}  // namespace

TEST(Expoloop, WritesThePowerOfTheEnteredBase) {
  const struct {
    const char* base;
    const char* exponent;
    const char* result;
  } cases[] = {
      {"2", "10", "1024"},           {"10", "7", "10000000"},          {"10", "8", "1e+08"},
      {"2", "23", "8388608"},        {"2", "24", "1.677722e+07"},      {"2", "30", "1.073742e+09"},
      {"-2", "3", "-8"},             {"-10", "7", "-10000000"},        {"0", "5", "0"},
      {"5", "0", "1"},               {"5", "-3", "1"},                 {"0", "0", "1"},
      {"10", "1000", "1e+1000"},     {"2", "16383", "5.948657e+4931"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("expoloop", std::string(c.base) + "\n" + c.exponent + "\nk");
    EXPECT_EQ(run.output, screen(c.base, c.exponent, c.result)) << c.base << "^" << c.exponent;
    EXPECT_EQ(run.status, 'k');
  }
}

TEST(Expoloop, EntriesAreStoredModuloTwoToTheSixteen) {
  const auto run = testing_support::run_program("expoloop", "65538\n65537\n ");
  EXPECT_EQ(run.output, screen("2", "1", "2"));
}

TEST(Expoloop, TheLargestExponentEndsItsLoop) {
  const struct {
    const char* base;
    const char* result;
  } cases[] = {{"-1", "-1"}, {"0", "0"}, {"1", "1"}, {"2", "inf"}, {"-2", "-inf"}};
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("expoloop", std::string(c.base) + "\n32767\nx");
    EXPECT_FALSE(run.timed_out) << c.base;
    EXPECT_EQ(run.output, screen(c.base, "32767", c.result)) << c.base;
    EXPECT_EQ(run.status, 'x');
  }
}

TEST(Expoloop, BothNumbersOnOneLine) {
  const auto run = testing_support::run_program("expoloop", "3 4\nq");
  EXPECT_EQ(run.output, screen("3", "4", "81"));
}

TEST(Expoloop, InputThatIsNoNumberLeavesBothAtZero) {
  // The failed line is taken whole; the key is the next byte after it.
  const auto run = testing_support::run_program("expoloop", "two\n3\n");
  EXPECT_EQ(run.output, screen("0", "0", "1"));
  EXPECT_EQ(run.status, '3');
}

TEST(Expoloop, TheEndOfInputEndsTheRunWithStatusZero) {
  const auto run = testing_support::run_program("expoloop", "7\n");
  EXPECT_EQ(run.output, screen("7", "0", "1"));
  EXPECT_EQ(run.status, 0);
}
