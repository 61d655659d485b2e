#include "dialogues.hpp"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "integer_input.hpp"

namespace sweep {

namespace {

answer number(const char* text) { return {prompt::number, std::string(text) + "\n"}; }
answer line(const char* text) { return {prompt::line, std::string(text) + "\n"}; }
answer key(char code) { return {prompt::key, std::string(1, code)}; }

// Number answers, one for each text, and the final key k.
std::vector<answer> numbers_then_key(std::initializer_list<const char*> texts) {
  std::vector<answer> answers;
  for (const char* text : texts) answers.push_back(number(text));
  answers.push_back(key('k'));
  return answers;
}

// goldenseq works every term out by the full double recursion: 25 terms
// take some 400,000 calls.
bool few_terms(std::int16_t count, std::int16_t) { return count <= 25; }

// rangeprimes pauses 20 ms for every number it tries.
bool few_numbers(std::int16_t first, std::int16_t second) {
  return std::abs(std::int32_t{first} - std::int32_t{second}) < 10;
}

std::vector<dialogue> all_dialogues() {
  return {
      {"rootshow", numbers_then_key({"16"}), 'k', nullptr, "sqrt: DOMAIN error\n"},
      {"expoloop", numbers_then_key({"2", "10"})},
      {"multloop", numbers_then_key({"5"})},
      {"repeatn", numbers_then_key({"3"})},
      {"repeatten", numbers_then_key({})},
      {"isprime", numbers_then_key({"7"})},
      {"divisorlist", numbers_then_key({"12"})},
      {"rangeprimes", numbers_then_key({"2", "3"}), 'k', few_numbers},
      {"calcloop", {number("7"), number("2"), key('+'), number("5"), number("0"), key('/'), key('q')}, 0},
      {"goldenseq", numbers_then_key({"7"}), 'k', few_terms},
      {"exporec", numbers_then_key({"3", "4"})},
      {"multrec", numbers_then_key({"6"})},
      {"searchcount", numbers_then_key({"5"})},
      {"oddeven", numbers_then_key({})},
      {"subseek",
       numbers_then_key({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "3", "4", "5", "6", "8"})},
      {"mirrorcheck", numbers_then_key({"3", "1", "2", "1"})},
      {"rowsums", numbers_then_key({})},
      {"diagsum", numbers_then_key({})},
      {"rowmax", numbers_then_key({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                   "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"})},
      {"uppertri", numbers_then_key({})},
      {"lowertri", numbers_then_key({})},
      {"rowswap", numbers_then_key({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})},
      {"flipgrid", numbers_then_key({})},
      {"checkerfill", numbers_then_key({"3", "4"})},
      {"charcount", {line("hello world"), key('o'), key('k')}},
      {"spacecount", {line("a b c"), key('k')}},
      {"keycount", {key('a'), key('b'), key('.'), key('k')}},
      {"lowline", {line("Hello World"), key('k')}},
      {"upline", {line("Hello World"), key('k')}},
  };
}

// What the first two integer reads of a run take from `input`. A number
// never spans a line break and white space is skipped across lines, so the
// input can be read as one text; after a failed read every later one fails.
std::vector<std::int16_t> first_two_entries(std::string_view input) {
  std::vector<std::int16_t> entries;
  bool failed = false;
  while (entries.size() < 2) {
    while (!input.empty() && dos::detail::is_white_space(input.front())) input.remove_prefix(1);
    const auto token = failed ? dos::detail::integer_token{} : dos::detail::parse_integer(input);
    failed = !token.value;
    entries.push_back(token.value.value_or(0));
    input.remove_prefix(token.length);
  }
  return entries;
}

}  // namespace

const std::vector<dialogue>& dialogues() {
  static const std::vector<dialogue> all = all_dialogues();
  return all;
}

const dialogue& dialogue_of(const std::string& program) {
  for (const auto& d : dialogues()) {
    if (d.program == program) return d;
  }
  throw std::invalid_argument("no dialogue for " + program);
}

std::string joined(const std::vector<answer>& answers) {
  std::string text;
  for (const auto& a : answers) text += a.text;
  return text;
}

bool affordable(const dialogue& d, std::string_view input) {
  if (d.affordable == nullptr) return true;
  const auto entries = first_two_entries(input);
  return d.affordable(entries[0], entries[1]);
}

}  // namespace sweep
