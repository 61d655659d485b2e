#include <string>

#include "program_runner.hpp"

namespace {

const std::string count_prompt = "enter max   maximum 100\n";
const std::string symmetric = " MOTAGHAREN AST\n";
const std::string not_symmetric = "NA  MOTAGHAREN\n";

// The screen of `count` items, listed as the program prints them.
std::string screen(int count, const std::string& items, const std::string& verdict) {
  std::string text = count_prompt;
  for (int k = 1; k <= count; ++k) text += "enter item [" + std::to_string(k) + "]\n";
  return text + "\n-------- your input matrix is\n" + items + "\n" + verdict;
}

struct dialogue {
  const char* input;
  int count;
  const char* items;
  const std::string& verdict;
};

void expect_dialogues(std::initializer_list<dialogue> cases, int status) {
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("mirrorcheck", c.input);
    EXPECT_EQ(run.output, screen(c.count, c.items, c.verdict)) << c.input;
    EXPECT_EQ(run.status, status) << c.input;
  }
}

}  // namespace

TEST(Mirrorcheck, TellsWhetherTheListReadsTheSameFromBothEnds) {
  expect_dialogues(
      {
          {"3\n1\n2\n1\nk", 3, " 1 2 1", symmetric},
          {"3\n1\n2\n3\nk", 3, " 1 2 3", not_symmetric},
          {"1\n-7\nk", 1, " -7", symmetric},
          {"2\n5\n5\nk", 2, " 5 5", symmetric},
          {"2\n5\n-5\nk", 2, " 5 -5", not_symmetric},
          {"4\n1\n2\n2\n1\nk", 4, " 1 2 2 1", symmetric},
          {"4\n1\n2\n3\n1\nk", 4, " 1 2 3 1", not_symmetric},  // the ends agree, the middle does not
          {"3\n7 0 7\nk", 3, " 7 0 7", symmetric},             // several numbers on one line
          {"3 1 2 1\nk", 3, " 1 2 1", symmetric},
          {"2\n1 65537\nk", 2, " 1 1", symmetric},     // both stored as 1
          {"03\n010 5 8\nk", 3, " 8 5 8", symmetric},  // octal
          {"0\nk", 0, "", symmetric},
          {"-1\nk", 0, "", symmetric},
          {"40000\nk", 0, "", symmetric},  // stored as -25536
      },
      'k');
}

TEST(Mirrorcheck, AHundredItemsAreReadAndComparedInFull) {
  std::string items;
  for (int k = 1; k <= 100; ++k) items += " " + std::to_string(k <= 50 ? k : 101 - k);
  const auto run = testing_support::run_program("mirrorcheck", "100\n" + items + "\n");
  EXPECT_EQ(run.output, screen(100, items, symmetric));

  std::string uneven = items;
  uneven.back() = '2';  // the hundredth item no longer mirrors the first
  const auto other = testing_support::run_program("mirrorcheck", "100\n" + uneven + "\n");
  EXPECT_EQ(other.output, screen(100, uneven, not_symmetric));
}

TEST(Mirrorcheck, ACountAboveAHundredIsRefusedBeforeAnyItemIsRead) {
  for (const char* count : {"101", "32767"}) {
    // The key is the first character after the count's line: no item took it.
    const auto run = testing_support::run_program("mirrorcheck", std::string(count) + "\n7 7 7\n");
    EXPECT_EQ(run.output, count_prompt + "  error\n") << count;
    EXPECT_EQ(run.status, '7') << count;
  }
}

TEST(Mirrorcheck, ItemsThatAreNeverReadAreZero) {
  expect_dialogues(
      {
          {"3\n4 x 4\n", 3, " 4 0 0", not_symmetric},
          {"4\n0\n", 4, " 0 0 0 0", symmetric},
          {"many\n", 0, "", symmetric},
          {"", 0, "", symmetric},
      },
      0);
}
