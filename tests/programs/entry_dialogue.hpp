// Checks the dialogue of a program that reads one entry, answers it and
// waits for a key.
#pragma once

#include <initializer_list>
#include <string>

#include "program_runner.hpp"

namespace testing_support {

struct entry_case {
  std::string entry;   // the typed line, without its line break
  std::string answer;  // what the program writes after its prompt
  std::string error = "";
};

// Runs `program` once for each case, with the entry, a line break and the
// final key k as its input.
inline void expect_answers(const std::string& program, const std::string& prompt,
                           std::initializer_list<entry_case> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(program + " with the entry " + c.entry);
    const auto run = run_program(program, c.entry + "\nk");
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.output, prompt + c.answer);
    EXPECT_EQ(run.error, c.error);
    EXPECT_EQ(run.status, 'k');
  }
}

// Runs `program` with no input at all: its read fails, so it answers for a
// number of 0, and the key wait ends at once with status 0.
inline void expect_answer_without_input(const std::string& program, const std::string& prompt,
                                        const std::string& answer) {
  const auto run = run_program(program, "");
  EXPECT_EQ(run.output, prompt + answer);
  EXPECT_EQ(run.status, 0);
}

}  // namespace testing_support
