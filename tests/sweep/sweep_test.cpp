// Every program over pipes with hostile input. Each run must end by itself
// within its time limit, with an exit code (never a signal), and with no
// error output besides the program's own message: a sanitizer's report
// fails it.
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "dialogues.hpp"
#include "hostile_input.hpp"
#include "program_runner.hpp"

namespace {

using sweep::sweep_case;

void expect_defined_end(const sweep::dialogue& d, const sweep_case& c) {
  const auto run = testing_support::run_program(
      d.program, {c.input, std::nullopt, std::chrono::milliseconds(10000), c.output_limit});
  const std::string where = d.program + " with " + c.description + ", input " + sweep::shown(c.input);
  EXPECT_FALSE(run.timed_out) << where;
  EXPECT_FALSE(run.signalled) << where << ": ended by signal " << run.status - 128;
  EXPECT_TRUE(run.error.empty() || run.error == d.possible_error) << where << ", error output:\n" << run.error;
  if (c.status) {
    EXPECT_EQ(run.status, *c.status) << where;
  }
}

// Runs every case that `family` makes from the program's dialogue.
void expect_defined_ends(const std::string& program,
                         void (*family)(const sweep::dialogue&, const sweep::case_sink&)) {
  const auto& d = sweep::dialogue_of(program);
  family(d, [&](const sweep_case& c) { expect_defined_end(d, c); });
}

std::vector<std::string> program_names() {
  std::vector<std::string> names;
  for (const auto& d : sweep::dialogues()) names.push_back(d.program);
  return names;
}

class Sweep : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Sweep, TheEndOfInputAtEveryPointOfTheDialogue) {
  expect_defined_ends(GetParam(), sweep::prefix_cases);
}

TEST_P(Sweep, NumbersAtAndBeyondTheIntegerRanges) {
  expect_defined_ends(GetParam(), sweep::number_cases);
}

TEST_P(Sweep, NonNumbersAndOddKeysAtEveryPrompt) {
  expect_defined_ends(GetParam(), sweep::non_number_cases);
}

TEST_P(Sweep, VeryLongLines) { expect_defined_ends(GetParam(), sweep::long_line_cases); }

TEST_P(Sweep, SeededRandomBytes) { expect_defined_ends(GetParam(), sweep::random_cases); }

TEST_P(Sweep, AReaderThatClosesTheOutput) {
  expect_defined_ends(GetParam(), sweep::closed_output_cases);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, Sweep, testing::ValuesIn(program_names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Lines far longer than any dialogue needs, at a line and at a number
// prompt: reading a line must cost time in proportion to its length.
TEST(SweepHugeLines, AreReadWithinTheTimeLimit) {
  const std::string blanks(std::size_t{64} << 20, ' ');
  expect_defined_end(sweep::dialogue_of("spacecount"), {"a line of 64 MiB of blanks", blanks + "\nk", 'k'});
  expect_defined_end(sweep::dialogue_of("multloop"),
                     {"a line of 64 MiB of blanks before its number", blanks + "5\nk", 'k'});
}

TEST(SweepDialogues, CoverEveryProgram) {
  std::vector<std::string> built;
  for (std::string_view rest = PROGRAM_NAMES; !rest.empty();) {
    const auto end = rest.find(',');
    built.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  auto swept = program_names();
  std::sort(built.begin(), built.end());
  std::sort(swept.begin(), swept.end());
  EXPECT_EQ(swept, built);
}
