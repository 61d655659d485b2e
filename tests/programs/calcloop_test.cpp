#include <string_view>

#include "program_runner.hpp"

namespace {

const std::string prompts = "\nenter    a\nenter    b\nenter    sign      enter   q   for exit \n";
const std::string sorry = " sorry   error\n";

// One cycle of a session: what is typed (the operand lines and the operator
// key) and what the calculator writes after its three prompts.
struct cycle {
  std::string typed;
  std::string answer;
};

// The cycle that meets the end of input: its reads fail, its prompts are
// written, and the key read ends the run.
const cycle input_ends{"", ""};

// Runs the cycles as one session, followed by input that must stay unread.
void expect_session(std::initializer_list<cycle> cycles, std::string_view unread = "") {
  std::string input;
  std::string output;
  for (const auto& c : cycles) {
    input += c.typed;
    output += prompts + c.answer;
  }
  const auto run = testing_support::run_program("calcloop", input + std::string(unread));
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.output, output);
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.status, 0);
}

void expect_each_alone(std::initializer_list<cycle> cycles) {
  for (const auto& c : cycles) {
    SCOPED_TRACE(c.typed);
    expect_session({c, input_ends});
  }
}

}  // namespace

TEST(Calcloop, WorksOutTheFourOperations) {
  expect_each_alone({
      {"7\n2\n+", "a+b=9"},
      {"7\n2\n-", "a-b=5"},
      {"7\n2\n*", "a*b=14"},
      {"7\n2\n/", "a/b=3"},
      {"2\n7\n-", "a-b=-5"},
  });
}

TEST(Calcloop, WrapsAroundInSixteenBits) {
  expect_each_alone({
      {"32767\n1\n+", "a+b=-32768"},
      {"-32768\n1\n-", "a-b=32767"},
      {"300\n300\n*", "a*b=24464"},
      {"200\n200\n*", "a*b=-25536"},
      {"-32768\n-1\n*", "a*b=-32768"},
      {"-32768\n-32768\n*", "a*b=0"},
      {"40000\n0\n+", "a+b=-25536"},
      {"65537\n012\n*", "a*b=10"},
  });
}

TEST(Calcloop, DivisionTruncatesTowardZero) {
  expect_each_alone({
      {"-7\n2\n/", "a/b=-3"},
      {"7\n-2\n/", "a/b=-3"},
      {"-7\n-2\n/", "a/b=3"},
      {"1\n2\n/", "a/b=0"},
      {"-32768\n1\n/", "a/b=-32768"},
      {"-32767\n-1\n/", "a/b=32767"},
  });
}

TEST(Calcloop, ADivisionWithoutAQuotientIsAnErrorAndTheCalculatorGoesOn) {
  expect_session({
      {"5\n0\n/", sorry},
      {"0\n0\n/", sorry},
      {"-32768\n-1\n/", sorry},
      {"-32768\n-2\n/", "a/b=16384"},
      input_ends,
  });
}

TEST(Calcloop, EveryOtherKeyIsAnError) {
  // A byte 0 is what the first code of an extended key looks like.
  for (const char key : {'Q', '\r', '\n', '\x1b', ' ', '5', '=', '\0', '\x7f', '\xe0'}) {
    SCOPED_TRACE(static_cast<int>(key));
    expect_session({{"1\n2\n" + std::string(1, key), sorry}, {"3\n4\n+", "a+b=7"}, input_ends});
  }
}

TEST(Calcloop, TheKeyQEndsTheRunAtOnce) {
  expect_session({{"1\n2\nq", ""}}, "3\n4\n+");
  expect_session({{"7\n2\n+", "a+b=9"}, {"1\n1\nq", ""}}, "5\n6\n+");
}

TEST(Calcloop, TwoNumbersOnOneLineAnswerBothReads) {
  expect_session({{"3 4\n*", "a*b=12"}, {"-9 +3\n/", "a/b=-3"}, input_ends});
}

TEST(Calcloop, LinesThatEndInCrLfLeaveTheKeyThatFollowsThem) {
  expect_session({{"7\r\n2\r\n+", "a+b=9"}, {"3 4\r\n*", "a*b=12"}, {"x\r\n-", "a-b=-1"}, input_ends});
}

TEST(Calcloop, AfterInputThatIsNoNumberTheOperandsKeepTheirValues) {
  // The failed line is taken whole; from then on every read fails at once
  // and each cycle waits only for its key.
  expect_session({{"7\n2\n+", "a+b=9"}, {"x\n-", "a-b=5"}, {"*", "a*b=14"}, {"%", sorry}, {"q", ""}},
                 "1\n1\n+");
  expect_session({{"x\n+", "a+b=0"}, input_ends});
  expect_session({{"6\nx\n*", "a*b=0"}, {"/", sorry}, input_ends});
}

TEST(Calcloop, TheEndOfInputEndsTheRunWithStatusZero) {
  expect_session({input_ends});
  expect_session({{"7\n", ""}});
  expect_session({{"7\n2\n", ""}});
}
