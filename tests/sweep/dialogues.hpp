// The programs as the sweep sees them: one short, valid dialogue each, given
// as the answers to its prompts in order, the final key last.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sweep {

enum class prompt { number, line, key };

struct answer {
  prompt kind;
  std::string text;  // a number or a line with its line break, a key as its byte
};

// Whether a program can afford the work that its first two entries ask for;
// an entry that is not read counts as 0, the value every entry starts at.
using work_bound = bool (*)(std::int16_t first, std::int16_t second);

struct dialogue {
  std::string program;
  std::vector<answer> answers;
  int status = 'k';  // the exit status that the whole dialogue gives
  // Set for the programs whose work is long by design.
  work_bound affordable = nullptr;
  // The one text besides nothing that the program may write to its error
  // output.
  std::string possible_error = "";
};

const std::vector<dialogue>& dialogues();
const dialogue& dialogue_of(const std::string& program);

// The answers' bytes one after another.
std::string joined(const std::vector<answer>& answers);

// Whether the sweep may give `input` to the program of `d`.
bool affordable(const dialogue& d, std::string_view input);

}  // namespace sweep
