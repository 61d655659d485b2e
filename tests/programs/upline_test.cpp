/*
 * Pairs entered lines with the capitals upline must show for them, and leaves running and
 * comparing to the helpers of case_line_cases.hpp.
 */
#include "case_line_cases.hpp"

TEST(Upline, MakesTheSmallLettersCapitals) {
  // The characters ` and { stand directly before a and after z, as @ and [ do around A to Z, so a
  // range one too wide would change them.
  const testing_support::case_line cases[] = {
      {"Hello World 42", "HELLO WORLD 42"},
      {"`az{", "`AZ{"},
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"@AZ[ ALREADY CAPITAL", "@AZ[ ALREADY CAPITAL"},
      {"abcdefghijklmnopqrstuvwxyz" + std::string(23, 'q'), "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(23, 'Q')},
      {std::string(100, 'a') + std::string(100, 'B'), std::string(100, 'A') + std::string(100, 'B')},
      // Longer than any 16-bit index reaches.
      {std::string(40000, 'z'), std::string(40000, 'Z')},
  };
  testing_support::expect_case_lines("upline", cases);
}

TEST(Upline, ALineThatEndsInCrLfIsShownWithoutItsCr) {
  // Only the CR of the line end is dropped: one inside the line stays, and the entry "\r" still
  // shows its own.
  const testing_support::case_line cases[] = {{"Hi", "HI"}, {"", ""}, {"a\rb", "A\rB"}, {"\r", "\r"}};
  testing_support::expect_case_lines("upline", cases, "\r\n");
}

TEST(Upline, LeavesEveryOtherByteAsItIs) { testing_support::expect_unchanged_lines("upline"); }

TEST(Upline, TheEndOfInputShowsTwoEmptyRows) { testing_support::expect_two_empty_rows_at_end_of_input("upline"); }
