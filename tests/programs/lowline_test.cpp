#include "case_line_cases.hpp"

TEST(Lowline, MakesTheCapitalLettersSmall) {
  const testing_support::case_line cases[] = {
      {"Hello World 42", "hello world 42"},
      {"@AZ[", "@az["},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
      {"`az{ already small", "`az{ already small"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(23, 'Q'), "abcdefghijklmnopqrstuvwxyz" + std::string(23, 'q')},
      {std::string(100, 'A') + std::string(100, 'b'), std::string(100, 'a') + std::string(100, 'b')},
      // Longer than any 16-bit index reaches.
      {std::string(40000, 'Z'), std::string(40000, 'z')},
  };
  testing_support::expect_case_lines("lowline", cases);
}

TEST(Lowline, ALineThatEndsInCrLfIsShownWithoutItsCr) {
  const testing_support::case_line cases[] = {{"Hi", "hi"}, {"", ""}, {"A\rB", "a\rb"}, {"\r", "\r"}};
  testing_support::expect_case_lines("lowline", cases, "\r\n");
}

TEST(Lowline, LeavesEveryOtherByteAsItIs) { testing_support::expect_unchanged_lines("lowline"); }

TEST(Lowline, TheEndOfInputShowsTwoEmptyRows) { testing_support::expect_two_empty_rows_at_end_of_input("lowline"); }
