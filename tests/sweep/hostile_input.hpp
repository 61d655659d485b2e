// The hostile inputs of the sweep, each family made from a program's valid
// dialogue. Every family gives only inputs whose work the program affords.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "dialogues.hpp"

namespace sweep {

struct sweep_case {
  std::string description;  // with the input, enough to repeat the case
  std::string input;
  std::optional<int> status = std::nullopt;  // the exit status the run must give, where it is known
  std::size_t output_limit = std::numeric_limits<std::size_t>::max();
};

// Takes the cases of a family one by one, so that the long inputs of a
// family are never all held at once.
using case_sink = std::function<void(sweep_case)>;

// The dialogue cut short at every byte: the key wait then finds the end of
// the input, and the status is 0.
void prefix_cases(const dialogue& d, const case_sink& take);

// Numbers at and beyond the 16-bit and 32-bit ranges, in every base the
// integer input rule knows, at each number prompt and at all of them.
void number_cases(const dialogue& d, const case_sink& take);

// Lines that are no number at each number or line prompt, and odd keys at
// each key prompt.
void non_number_cases(const dialogue& d, const case_sink& take);

// A line of a mebibyte at each number or line prompt, of letters, digits,
// blanks or random bytes, or a mebibyte of line breaks; and a long line that
// the end of the input cuts off.
void long_line_cases(const dialogue& d, const case_sink& take);

// Random bytes from fixed seeds, of any value or of the characters that
// dialogues are made of.
void random_cases(const dialogue& d, const case_sink& take);

// The numbers at every number prompt, the long lines at the first number or
// line prompt and the whole dialogue, with a reader that closes the output
// after its first byte.
void closed_output_cases(const dialogue& d, const case_sink& take);

// `input` readable in a failure message: bytes outside printable ASCII as
// escapes, and the middle of a long input left out.
std::string shown(const std::string& input);

}  // namespace sweep
