#include "key_decoder.hpp"

#include <iterator>

namespace dos::detail {

namespace {

constexpr pc_key extended(unsigned char scan_code) { return {true, scan_code}; }

constexpr pc_key up = extended(72);
constexpr pc_key down = extended(80);
constexpr pc_key left = extended(75);
constexpr pc_key right = extended(77);
constexpr pc_key home = extended(71);
constexpr pc_key end = extended(79);
constexpr pc_key page_up = extended(73);
constexpr pc_key page_down = extended(81);
constexpr pc_key insert = extended(82);
constexpr pc_key delete_key = extended(83);
constexpr pc_key backspace{false, 8};

constexpr pc_key function_key(int number) {
  return extended(static_cast<unsigned char>(number <= 10 ? 58 + number : 122 + number));
}

struct named_key {
  const char* terminfo_name;
  pc_key key;
};

// The terminfo names of the keys that the PC has.
constexpr named_key terminfo_keys[] = {
    {"kcuu1", up},          {"kcud1", down},        {"kcub1", left},        {"kcuf1", right},
    {"khome", home},        {"kend", end},          {"kpp", page_up},       {"knp", page_down},
    {"kich1", insert},      {"kdch1", delete_key},  {"kbs", backspace},     {"kf1", function_key(1)},
    {"kf2", function_key(2)},   {"kf3", function_key(3)},   {"kf4", function_key(4)},
    {"kf5", function_key(5)},   {"kf6", function_key(6)},   {"kf7", function_key(7)},
    {"kf8", function_key(8)},   {"kf9", function_key(9)},   {"kf10", function_key(10)},
    {"kf11", function_key(11)}, {"kf12", function_key(12)},
};

struct common_sequence {
  std::string_view bytes;
  pc_key key;
};

// The CSI and SS3 forms of xterm, VT220, rxvt and the Linux console, one key
// a line.
constexpr common_sequence common_sequences[] = {
    {"\x1b[A", up},          {"\x1bOA", up},
    {"\x1b[B", down},        {"\x1bOB", down},
    {"\x1b[D", left},        {"\x1bOD", left},
    {"\x1b[C", right},       {"\x1bOC", right},
    {"\x1b[H", home},        {"\x1bOH", home},  {"\x1b[1~", home}, {"\x1b[7~", home},
    {"\x1b[F", end},         {"\x1bOF", end},   {"\x1b[4~", end},  {"\x1b[8~", end},
    {"\x1b[5~", page_up},
    {"\x1b[6~", page_down},
    {"\x1b[2~", insert},
    {"\x1b[3~", delete_key},
    {"\x1bOP", function_key(1)},   {"\x1b[11~", function_key(1)}, {"\x1b[[A", function_key(1)},
    {"\x1bOQ", function_key(2)},   {"\x1b[12~", function_key(2)}, {"\x1b[[B", function_key(2)},
    {"\x1bOR", function_key(3)},   {"\x1b[13~", function_key(3)}, {"\x1b[[C", function_key(3)},
    {"\x1bOS", function_key(4)},   {"\x1b[14~", function_key(4)}, {"\x1b[[D", function_key(4)},
    {"\x1b[15~", function_key(5)}, {"\x1b[[E", function_key(5)},
    {"\x1b[17~", function_key(6)},
    {"\x1b[18~", function_key(7)},
    {"\x1b[19~", function_key(8)},
    {"\x1b[20~", function_key(9)},
    {"\x1b[21~", function_key(10)},
    {"\x1b[23~", function_key(11)},
    {"\x1b[24~", function_key(12)},
    {"\x7f", backspace},
    {std::string_view("\0", 1), extended(3)},  // Ctrl-@, the PC's NUL key
};

// The PC's scan codes of the letters a to z, which Alt with a letter gives.
constexpr unsigned char letter_scan_codes[] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

void add_terminal_keys(key_table& table, const terminfo_entry& terminal) {
  for (const auto& [name, key] : terminfo_keys) {
    const auto bytes = terminal.string(name);
    // Another string would take an ordinary key away from the user.
    if (bytes && !bytes->empty() && (bytes->starts_with('\x1b') || key == backspace)) {
      table.push_back({std::string(*bytes), key});
    }
  }
}

void add_alt_letters(key_table& table) {
  for (std::size_t letter = 0; letter < std::size(letter_scan_codes); ++letter) {
    for (const char first : {'a', 'A'}) {
      table.push_back({{'\x1b', static_cast<char>(first + letter)}, extended(letter_scan_codes[letter])});
    }
  }
}

}  // namespace

key_table make_key_table(const std::optional<terminfo_entry>& terminal) {
  key_table table;
  if (terminal) add_terminal_keys(table, *terminal);
  for (const auto& [bytes, key] : common_sequences) table.push_back({std::string(bytes), key});
  add_alt_letters(table);
  return table;
}

std::optional<decoded_key> decode_key(std::string_view bytes, const key_table& table, bool more_may_follow) {
  const key_sequence* longest = nullptr;
  for (const auto& sequence : table) {
    const bool could_grow = sequence.bytes.size() > bytes.size() && sequence.bytes.starts_with(bytes);
    if (more_may_follow && could_grow) return std::nullopt;
    if (bytes.starts_with(sequence.bytes) && (!longest || sequence.bytes.size() > longest->bytes.size())) {
      longest = &sequence;
    }
  }
  if (longest) return decoded_key{longest->key, longest->bytes.size()};
  return decoded_key{{false, static_cast<unsigned char>(bytes.front())}, 1};
}

}  // namespace dos::detail
