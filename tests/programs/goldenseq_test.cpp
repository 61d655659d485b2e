#include <string>

#include "goldenseq_terms.hpp"
#include "program_runner.hpp"

namespace {

const std::string prompt = " enter number \n";
const std::string refused = prompt + "  error\n";

std::string accepted(const std::string& count, const std::string& terms) {
  return prompt + "\n tedad jomalat shoma " + count + "\n" + terms;
}

}  // namespace

TEST(Goldenseq, WritesTheFirstTermsOnOneLine) {
  const struct {
    const char* count;
    const char* terms;
  } cases[] = {
      {"1", "1"},
      {"2", "1 1"},
      {"3", "1 1 2"},
      {"7", "1 1 2 3 5 8 13"},
      {"20", "1 1 2 3 5 8 13 21 34 55 89 144 233 377 610 987 1597 2584 4181 6765"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("goldenseq", std::string(c.count) + "\nk");
    EXPECT_EQ(run.output, accepted(c.count, c.terms)) << c.count;
    EXPECT_EQ(run.status, 'k') << c.count;
  }
}

TEST(Goldenseq, TermsFromTheThirtySeventhOnAreWrittenInScientificNotation) {
  // Every term costs its full double recursion: forty terms take some
  // 536 million calls, about a second.
  const auto run = testing_support::run_program("goldenseq", "40\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.output, accepted("40", testing_support::goldenseq_terms(40)));
}

TEST(Goldenseq, ACountOfZeroOrLessIsRefused) {
  for (const char* count : {"0", "-1", "-32768", "40000"}) {
    const auto run = testing_support::run_program("goldenseq", std::string(count) + "\nx");
    EXPECT_EQ(run.output, refused) << count;
    EXPECT_EQ(run.status, 'x') << count;
  }
}

TEST(Goldenseq, TheIntegerInputRuleDecidesTheCount) {
  const struct {
    const char* input;
    const char* count;
    const char* terms;
  } cases[] = {
      {"010\n", "8", "1 1 2 3 5 8 13 21"},
      {"0x0A\n", "10", "1 1 2 3 5 8 13 21 34 55"},
      {"65537\n", "1", "1"},
      {"  +4 9\n", "4", "1 1 2 3"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("goldenseq", c.input);
    EXPECT_EQ(run.output, accepted(c.count, c.terms)) << c.input;
  }
}

TEST(Goldenseq, NoNumberIsRefusedLikeACountOfZero) {
  for (const char* input : {"", "many\n", "-\n"}) {
    const auto run = testing_support::run_program("goldenseq", input);
    EXPECT_EQ(run.output, refused) << input;
    EXPECT_EQ(run.status, 0) << input;
  }
}
