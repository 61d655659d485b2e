#include "program_runner.hpp"

namespace {

const std::string found = "sub   find in mat\n";
const std::string not_found = "sub not found in mat\n";

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// The lists as the program prints them, each item behind one blank.
std::string screen(const std::string& array, const std::string& sequence, const std::string& verdict) {
  const std::string hyphens = "\n-------------------";
  return repeated("enter \n", 10) + "\n enter    sub  item\n" + repeated("enter \n", 5) + hyphens + " " + array +
         hyphens + " " + sequence + hyphens + verdict;
}

}  // namespace

TEST(Subseek, FindsTheSequenceOnlyWhereItStandsWholeAndInOrder) {
  const struct {
    const char* array;
    const char* sequence;
    bool stands;
  } cases[] = {
      {"1 2 3 4 5 6 7 8 9 10", "1 2 3 4 5", true},   // the first start position
      {"1 2 3 4 5 6 7 8 9 10", "6 7 8 9 10", true},  // the last start position
      {"1 2 3 4 5 6 7 8 9 10", "3 4 5 6 7", true},
      {"1 2 3 4 5 6 7 8 9 10", "7 8 9 10 1", false},  // never round from the end to the start
      {"1 2 3 4 5 6 7 8 9 10", "6 7 8 9 11", false},  // only the last item differs
      {"1 2 3 4 5 6 7 8 9 10", "0 2 3 4 5", false},   // only the first item differs
      {"1 2 3 4 5 6 7 8 9 10", "5 4 3 2 1", false},   // the same values in another order
      {"1 2 3 4 5 1 2 3 4 5", "1 2 3 4 5", true},     // twice: one verdict
      {"9 4 4 4 4 4 4 0 0 0", "4 4 4 4 4", true},
      {"9 4 4 4 4 0 4 4 4 4", "4 4 4 4 4", false},
      {"-1 -2 -3 -4 -5 -6 -7 -8 -9 -10", "-4 -5 -6 -7 -8", true},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("subseek", std::string(c.array) + "\n" + c.sequence + "\nk");
    EXPECT_EQ(run.output, screen(c.array, c.sequence, c.stands ? found : not_found)) << c.array << " / " << c.sequence;
    // After a match the program ends itself, reading no key.
    EXPECT_EQ(run.status, c.stands ? 0 : 'k') << c.array << " / " << c.sequence;
  }
}

TEST(Subseek, ItemsAreComparedAsTheStoredSixteenBitValues) {
  const auto run = testing_support::run_program("subseek", "0 40000 65541 3 4 5 6 7 8 9\n-25536 5 3 4 5\n");
  EXPECT_EQ(run.output, screen("0 -25536 5 3 4 5 6 7 8 9", "-25536 5 3 4 5", found));
}

TEST(Subseek, EachItemOnALineOfItsOwn) {
  const auto run = testing_support::run_program("subseek", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n2\n3\n4\n5\n7\nk");
  EXPECT_EQ(run.output, screen("1 2 3 4 5 6 7 8 9 10", "2 3 4 5 7", not_found));
  EXPECT_EQ(run.status, 'k');
}

TEST(Subseek, ItemsThatAreNeverReadAreZero) {
  const struct {
    const char* input;
    const char* array;
    const char* sequence;
    const std::string& verdict;
  } cases[] = {
      {"1 2 3 x 5\n", "1 2 3 0 0 0 0 0 0 0", "0 0 0 0 0", found},
      {"1 2 3 4 5 6 7 8 9 10\n8 9\n", "1 2 3 4 5 6 7 8 9 10", "8 9 0 0 0", not_found},
      {"", "0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0", found},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("subseek", c.input);
    EXPECT_EQ(run.output, screen(c.array, c.sequence, c.verdict)) << c.input;
    EXPECT_EQ(run.status, 0) << c.input;
  }
}
