#include "hostile_input.hpp"

#include <algorithm>
#include <cstdint>
#include <random>

namespace sweep {

namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;

// The edges of the 16-bit and 32-bit ranges and what lies beyond them, in
// decimal, octal and hexadecimal, with and without a sign.
const char* const hostile_numbers[] = {
    "0",           "-0",          "+0",          "1",           "-1",
    "32767",       "32768",       "-32767",      "-32768",      "-32769",
    "65535",       "65536",       "65537",       "-65536",      "-65537",
    "2147483647",  "2147483648",  "-2147483648", "-2147483649", "4294967295",
    "4294967296",  "4294967297",  "-4294967296", "18446744073709551617",
    "99999999999999999999999999999999999999999",   "000000000000000000000000000000007",
    "077777",      "0100000",     "0177777",     "0200001",     "037777777777",
    "0x7fff",      "0x8000",      "0xFFFF",      "0x10001",     "0XFFFFFFFF",
    "0x100000001", "-0x8000",     "+0x7FFFFFFF",
};

// Signs and bases without digits, digits the rule stops at, control bytes,
// bytes above 127 and a terminal's escape sequence.
const std::string hostile_lines[] = {
    "x",       "abc",    "-",        "+",          "+-1",      "--1",   ".5",
    "0x",      "0xg",    "08",       "9z",         "1e5",      "",      "   ",
    "\t\v\f\r", "5\r",   {"\0", 1},  {"7\0" "8", 3}, "\x80\xff", "\x1b[A", "\xd9\xa3",
};

// Control keys, the keys that end keycount and calcloop, and the bytes
// above 127.
const unsigned char hostile_keys[] = {0, 3, 4, 8, 9, 10, 13, 26, 27, 46, 113, 127, 128, 224, 255};

// Gives the case on when the program affords the work its input asks for.
void add(const dialogue& d, const case_sink& take, sweep_case c) {
  if (affordable(d, c.input)) take(std::move(c));
}

// The dialogue with the answer at `position` replaced by `text`.
std::string with_answer(const dialogue& d, std::size_t position, const std::string& text) {
  auto answers = d.answers;
  answers[position].text = text;
  return joined(answers);
}

// The dialogue up to the answer at `position`, and then `text`.
std::string ending_with(const dialogue& d, std::size_t position, const std::string& text) {
  return joined({d.answers.begin(), d.answers.begin() + static_cast<std::ptrdiff_t>(position)}) + text;
}

std::string at_prompt(std::size_t position) { return " at prompt " + std::to_string(position + 1); }

std::string random_bytes(std::mt19937& engine, std::size_t length, const std::string& alphabet) {
  std::string bytes(length, '\0');
  for (auto& byte : bytes) {
    byte = alphabet.empty() ? static_cast<char>(engine() % 256) : alphabet[engine() % alphabet.size()];
  }
  return bytes;
}

struct long_line {
  const char* what;
  std::string text;
};

std::vector<long_line> long_lines() {
  std::mt19937 engine(1);
  std::string noise = random_bytes(engine, mebibyte, "");
  for (auto& byte : noise) {
    if (byte == '\n') byte = ' ';
  }
  return {{"a line of a mebibyte of letters", std::string(mebibyte, 'a') + "\n"},
          {"a line of a mebibyte of digits", std::string(mebibyte, '9') + "\n"},
          {"a line of a mebibyte of blanks", std::string(mebibyte, ' ') + "\n"},
          {"a line of a mebibyte of random bytes from seed 1", noise + "\n"},
          {"a mebibyte of line breaks", std::string(mebibyte, '\n')}};
}

bool reads_a_line(const answer& a) { return a.kind != prompt::key; }

// Odd seeds give bytes of any value, even seeds the characters that
// dialogues are made of; the seed also draws the length.
sweep_case random_case(std::uint32_t seed) {
  const std::size_t lengths[] = {1, 2, 3, 5, 8, 13, 40, 100, 400, 4096};
  const std::string dialogue_characters = "0123456789-+x. \t\n\nqk";
  std::mt19937 engine(seed);
  const std::size_t length = lengths[engine() % std::size(lengths)];
  const bool any_byte = seed % 2 == 1;
  return {"random " + std::string(any_byte ? "bytes" : "dialogue characters") + " from seed " + std::to_string(seed),
          random_bytes(engine, length, any_byte ? "" : dialogue_characters)};
}

void numbers_at_every_prompt(const dialogue& d, const case_sink& take) {
  for (const std::string number : hostile_numbers) {
    auto answers = d.answers;
    for (auto& a : answers) {
      if (a.kind == prompt::number) a.text = number + "\n";
    }
    add(d, take, {"the number " + number + " at every number prompt", joined(answers)});
  }
}

void long_lines_at(const dialogue& d, std::size_t position, const case_sink& take) {
  static const std::vector<long_line> lines = long_lines();
  for (const auto& line : lines) {
    add(d, take, {line.what + at_prompt(position), with_answer(d, position, line.text)});
  }
  add(d, take,
      {"a mebibyte of letters that the end of input cuts off" + at_prompt(position),
       ending_with(d, position, std::string(mebibyte, 'a')), 0});
}

}  // namespace

void prefix_cases(const dialogue& d, const case_sink& take) {
  const std::string whole = joined(d.answers);
  for (std::size_t length = 0; length < whole.size(); ++length) {
    add(d, take, {"the dialogue cut after " + std::to_string(length) + " bytes", whole.substr(0, length), 0});
  }
  add(d, take, {"the whole dialogue", whole, d.status});
}

void number_cases(const dialogue& d, const case_sink& take) {
  for (std::size_t position = 0; position < d.answers.size(); ++position) {
    if (d.answers[position].kind != prompt::number) continue;
    for (const std::string number : hostile_numbers) {
      add(d, take, {"the number " + number + at_prompt(position), with_answer(d, position, number + "\n")});
    }
  }
  numbers_at_every_prompt(d, take);
}

void non_number_cases(const dialogue& d, const case_sink& take) {
  for (std::size_t position = 0; position < d.answers.size(); ++position) {
    if (reads_a_line(d.answers[position])) {
      for (const auto& text : hostile_lines) {
        add(d, take, {"the line " + shown(text) + at_prompt(position), with_answer(d, position, text + "\n")});
      }
    } else {
      for (const unsigned char code : hostile_keys) {
        add(d, take,
            {"the key " + std::to_string(code) + at_prompt(position),
             with_answer(d, position, std::string(1, static_cast<char>(code)))});
      }
    }
  }
}

void long_line_cases(const dialogue& d, const case_sink& take) {
  for (std::size_t position = 0; position < d.answers.size(); ++position) {
    if (reads_a_line(d.answers[position])) long_lines_at(d, position, take);
  }
}

void random_cases(const dialogue& d, const case_sink& take) {
  constexpr std::size_t wanted = 40;
  for (std::uint32_t seed = 1, taken = 0; taken < wanted; ++seed) {
    sweep_case c = random_case(seed);
    if (!affordable(d, c.input)) continue;
    take(std::move(c));
    ++taken;
  }
}

void closed_output_cases(const dialogue& d, const case_sink& take) {
  const case_sink close_output = [&](sweep_case c) {
    c.description += ", the output closed after its first byte";
    c.output_limit = 1;
    take(std::move(c));
  };
  numbers_at_every_prompt(d, close_output);
  const auto first_line = std::find_if(d.answers.begin(), d.answers.end(), reads_a_line);
  if (first_line != d.answers.end()) {
    long_lines_at(d, static_cast<std::size_t>(first_line - d.answers.begin()), close_output);
  }
  add(d, close_output, {"the whole dialogue", joined(d.answers), d.status});
}

std::string shown(const std::string& input) {
  constexpr std::size_t shown_whole = 512;
  constexpr std::size_t shown_ends = 128;
  if (input.size() > shown_whole) {
    return shown(input.substr(0, shown_ends)) + " ... (" + std::to_string(input.size()) + " bytes in all) ... " +
           shown(input.substr(input.size() - shown_ends));
  }
  static const char hex[] = "0123456789abcdef";
  std::string text = "\"";
  for (const char c : input) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (c == '"' || c == '\\') {
      text += {'\\', c};
    } else if (code >= 32 && code < 127) {
      text += c;
    } else {
      text += {'\\', 'x', hex[code >> 4], hex[code & 15]};
    }
  }
  return text + "\"";
}

}  // namespace sweep
