#include "key_sequences.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace dos::detail {

namespace {

// A key that terminals send as a sequence: the PC's scan codes for it alone
// and with one modifier, 0 where the PC has none. A key without a Shift code
// of its own, a cursor or editing key, gives with Shift what it gives
// without.
struct key_codes {
  unsigned char plain, shift, ctrl, alt;
};

constexpr key_codes up{72, 0, 141, 152};
constexpr key_codes down{80, 0, 145, 160};
constexpr key_codes left{75, 0, 115, 155};
constexpr key_codes right{77, 0, 116, 157};
constexpr key_codes home{71, 0, 119, 151};
constexpr key_codes end{79, 0, 117, 159};
constexpr key_codes page_up{73, 0, 132, 153};
constexpr key_codes page_down{81, 0, 118, 161};
constexpr key_codes insert{82, 0, 146, 162};
constexpr key_codes delete_key{83, 0, 147, 163};
constexpr key_codes back_tab{15, 0, 0, 0};  // Shift+Tab
constexpr key_codes f1{59, 84, 94, 104};
constexpr key_codes f2{60, 85, 95, 105};
constexpr key_codes f3{61, 86, 96, 106};
constexpr key_codes f4{62, 87, 97, 107};
constexpr key_codes f5{63, 88, 98, 108};
constexpr key_codes f6{64, 89, 99, 109};
constexpr key_codes f7{65, 90, 100, 110};
constexpr key_codes f8{66, 91, 101, 111};
constexpr key_codes f9{67, 92, 102, 112};
constexpr key_codes f10{68, 93, 103, 113};
constexpr key_codes f11{133, 135, 137, 139};
constexpr key_codes f12{134, 136, 138, 140};

// The PC's key for `key` with `modifiers` held down; nothing for two
// modifiers at once (Shift aside on the cursor and editing keys).
std::optional<pc_key> pc_code(key_codes key, unsigned modifiers) {
  if (key.shift == 0) modifiers &= ~shift;
  const std::array<unsigned char, 8> codes{key.plain, key.shift, key.alt, 0, key.ctrl, 0, 0, 0};
  const auto code = codes[modifiers % codes.size()];
  if (code == 0) return std::nullopt;
  return pc_key{true, code};
}

// The introducers, as bits: Esc [, Esc O, and the Linux console's Esc [ [.
constexpr unsigned csi = 1;
constexpr unsigned ss3 = 2;
constexpr unsigned linux_console = 4;

struct final_form {
  unsigned introducers;
  char final;
  key_codes key;
  unsigned modifiers = 0;
};

// The keys that a final byte names without a number.
constexpr final_form final_forms[] = {
    {csi | ss3, 'A', up},     {csi | ss3, 'B', down},   {csi | ss3, 'C', right},   {csi | ss3, 'D', left},
    {csi | ss3, 'H', home},   {csi | ss3, 'F', end},    {csi | ss3, 'P', f1},      {csi | ss3, 'Q', f2},
    {csi | ss3, 'R', f3},     {csi | ss3, 'S', f4},     {csi, 'Z', back_tab},
    // rxvt's Shift and Ctrl with the arrows
    {csi, 'a', up, shift},    {csi, 'b', down, shift},  {csi, 'c', right, shift},  {csi, 'd', left, shift},
    {ss3, 'a', up, ctrl},     {ss3, 'b', down, ctrl},   {ss3, 'c', right, ctrl},   {ss3, 'd', left, ctrl},
    {linux_console, 'A', f1}, {linux_console, 'B', f2}, {linux_console, 'C', f3},  {linux_console, 'D', f4},
    {linux_console, 'E', f5},
};

struct numbered_form {
  int number;
  key_codes key;
  unsigned modifiers = 0;
};

// The keys of Esc [ n ~, by their number n.
constexpr numbered_form numbered_forms[] = {
    {1, home},       {2, insert},     {3, delete_key}, {4, end},        {5, page_up},    {6, page_down},
    {7, home},       {8, end},        {11, f1},        {12, f2},        {13, f3},        {14, f4},
    {15, f5},        {17, f6},        {18, f7},        {19, f8},        {20, f9},        {21, f10},
    {23, f11},       {24, f12},
    // F13 to F20 of rxvt and the Linux console: their Shift+F3 to Shift+F10
    {25, f3, shift}, {26, f4, shift}, {28, f5, shift}, {29, f6, shift}, {31, f7, shift}, {32, f8, shift},
    {33, f9, shift}, {34, f10, shift},
};

struct numbered_final {
  char final;
  unsigned modifiers;
};

// xterm ends the numbered forms with ~; rxvt with $, ^ or @ for Shift, Ctrl
// or both.
constexpr numbered_final numbered_finals[] = {{'~', 0}, {'$', shift}, {'^', ctrl}, {'@', ctrl | shift}};

// A sequence's numbers "n;m": at most two, an empty one 0, none above 1000.
struct parameters {
  std::array<int, 2> values{};
  std::size_t count = 0;
};

std::optional<parameters> parse_parameters(std::string_view text) {
  parameters result;
  if (text.empty()) return result;
  result.count = 1;
  for (const char byte : text) {
    if (byte == ';') {
      if (++result.count > result.values.size()) return std::nullopt;
    } else if (byte >= '0' && byte <= '9') {
      auto& value = result.values[result.count - 1];
      value = std::min(value * 10 + (byte - '0'), 1000);
    } else {
      return std::nullopt;
    }
  }
  return result;
}

// xterm's m = 1 + modifier bits; nothing from 9 up, which adds Meta.
std::optional<unsigned> modifiers_of(int m) {
  if (m < 1 || m > 8) return std::nullopt;
  return static_cast<unsigned>(m - 1);
}

// The modifiers of a final letter: xterm's "1;m", or a lone m as some
// terminals send after SS3.
std::optional<unsigned> letter_modifiers(const parameters& numbers) {
  if (numbers.count == 0) return 0u;
  if (numbers.count == 1) return modifiers_of(numbers.values[0]);
  if (numbers.values[0] != 1) return std::nullopt;
  return modifiers_of(numbers.values[1]);
}

std::optional<pc_key> letter_key(unsigned form, char final, const parameters& numbers, unsigned extra_modifiers) {
  const auto found = std::find_if(std::begin(final_forms), std::end(final_forms), [&](const final_form& known) {
    return (known.introducers & form) != 0 && known.final == final;
  });
  const auto modifiers = letter_modifiers(numbers);
  if (found == std::end(final_forms) || !modifiers) return std::nullopt;
  return pc_code(found->key, found->modifiers | *modifiers | extra_modifiers);
}

std::optional<pc_key> numbered_key(const numbered_final& final, const parameters& numbers,
                                   unsigned extra_modifiers) {
  const auto found = std::find_if(std::begin(numbered_forms), std::end(numbered_forms),
                                  [&](const numbered_form& known) { return known.number == numbers.values[0]; });
  const auto modifiers = numbers.count == 2 ? modifiers_of(numbers.values[1]) : std::optional(0u);
  if (numbers.count == 0 || found == std::end(numbered_forms) || !modifiers) return std::nullopt;
  return pc_code(found->key, found->modifiers | final.modifiers | *modifiers | extra_modifiers);
}

struct sequence_start {
  unsigned form;
  std::size_t length;
};

// The introducer of `bytes`, which begin with Esc [ or Esc O.
sequence_start start_of(std::string_view bytes) {
  if (bytes[1] == 'O') return {ss3, 2};
  if (bytes.size() > 2 && bytes[2] == '[') return {linux_console, 3};
  return {csi, 2};
}

// What a byte may be in a sequence, in the order the parts follow one
// another.
enum class role { parameter, intermediate, final, breaking };

role role_of(unsigned char byte, unsigned form) {
  if (byte == '$' && form == csi) return role::final;
  if (byte >= 0x40 && byte <= 0x7e) return role::final;
  if (byte >= 0x30 && byte <= 0x3f && form != linux_console) return role::parameter;
  if (byte >= 0x20 && byte <= 0x2f && form == csi) return role::intermediate;
  return role::breaking;
}

// xterm's names of the modified cursor and editing keys: k, the key's name
// and m = 1 + modifier bits, or no m for Shift (terminfo's own kLFT).
constexpr std::pair<std::string_view, key_codes> modified_names[] = {
    {"LFT", left}, {"RIT", right},    {"UP", up},      {"DN", down},    {"HOM", home},
    {"END", end},  {"PRV", page_up}, {"NXT", page_down}, {"IC", insert}, {"DC", delete_key},
};

std::optional<pc_key> modified_key_of_name(std::string_view name) {
  if (!name.starts_with('k')) return std::nullopt;
  name.remove_prefix(1);
  for (const auto& [key_name, key] : modified_names) {
    if (!name.starts_with(key_name)) continue;
    const auto suffix = name.substr(key_name.size());
    if (suffix.empty()) return pc_code(key, shift);
    const auto modifiers = suffix.size() == 1 ? modifiers_of(suffix[0] - '0') : std::nullopt;
    if (modifiers) return pc_code(key, *modifiers);
  }
  return std::nullopt;
}

constexpr std::pair<std::string_view, key_codes> terminfo_names[] = {
    {"kcuu1", up},    {"kcud1", down},      {"kcub1", left},  {"kcuf1", right},       {"khome", home},
    {"kend", end},    {"kpp", page_up},     {"knp", page_down}, {"kich1", insert},    {"kdch1", delete_key},
    {"kcbt", back_tab}, {"kf1", f1},        {"kf2", f2},      {"kf3", f3},            {"kf4", f4},
    {"kf5", f5},      {"kf6", f6},          {"kf7", f7},      {"kf8", f8},            {"kf9", f9},
    {"kf10", f10},    {"kf11", f11},        {"kf12", f12},
};

}  // namespace

std::optional<sequence_extent> scan_sequence(std::string_view bytes, bool more_may_follow) {
  const auto start = start_of(bytes);
  const auto end = std::min(bytes.size(), longest_sequence);
  auto last = role::parameter;
  for (auto at = start.length; at < end; ++at) {
    const auto current = role_of(static_cast<unsigned char>(bytes[at]), start.form);
    if (current == role::final) return sequence_extent{at + 1, true};
    if (current == role::breaking || current < last) return sequence_extent{at, false};
    last = current;
  }
  if (more_may_follow && end < longest_sequence) return std::nullopt;
  return sequence_extent{end, false};
}

std::optional<pc_key> sequence_key(std::string_view sequence, unsigned extra_modifiers) {
  const auto start = start_of(sequence);
  const char final = sequence.back();
  const auto numbers = parse_parameters(sequence.substr(start.length, sequence.size() - start.length - 1));
  if (!numbers) return std::nullopt;
  const auto numbered = std::find_if(std::begin(numbered_finals), std::end(numbered_finals),
                                     [final](const numbered_final& known) { return known.final == final; });
  if (start.form == csi && numbered != std::end(numbered_finals)) {
    return numbered_key(*numbered, *numbers, extra_modifiers);
  }
  return letter_key(start.form, final, *numbers, extra_modifiers);
}

std::optional<pc_key> sequence_key_of_name(std::string_view name) {
  for (const auto& [key_name, key] : terminfo_names) {
    if (name == key_name) return pc_code(key, 0);
  }
  return modified_key_of_name(name);
}

}  // namespace dos::detail
