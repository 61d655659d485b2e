// The dialogue checks of the lower-case and upper-case programs, which show
// an entered line as typed and then converted.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program_runner.hpp"

namespace testing_support {

struct case_line {
  std::string typed;
  std::string converted;
};

// Runs `program` once for each line, ended by `line_end` and followed by the
// key k, and expects both rows and the key as the exit status.
inline void expect_case_lines(const std::string& program, std::span<const case_line> cases,
                              std::string_view line_end = "\n") {
  for (const auto& c : cases) {
    const auto run = run_program(program, c.typed + std::string(line_end) + "k");
    EXPECT_EQ(run.output, "enter string\n" + c.typed + "\n" + c.converted + "\n") << c.typed.substr(0, 20);
    EXPECT_EQ(run.status, 'k');
  }
}

// Lines without a letter come back as they were typed, in both programs:
// the neighbours of both letter ranges, control codes and the bytes 128 to
// 255.
inline void expect_unchanged_lines(const std::string& program) {
  std::string high_bytes;
  for (int code = 128; code <= 255; ++code) high_bytes += static_cast<char>(code);
  std::vector<case_line> cases;
  for (const std::string& line :
       {std::string(), std::string("0123456789 !\"#$%&'()*+,-./:;<=>?"), std::string("@[\\]^_`{|}~"),
        std::string("\t\x01\x1f\x7f"), high_bytes}) {
    cases.push_back({line, line});
  }
  expect_case_lines(program, cases);
}

inline void expect_two_empty_rows_at_end_of_input(const std::string& program) {
  const auto run = run_program(program, "");
  EXPECT_EQ(run.output, "enter string\n\n\n");
  EXPECT_EQ(run.status, 0);
}

}  // namespace testing_support
