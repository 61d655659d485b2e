#include "key_decoder.hpp"

#include <algorithm>

#include "glyphs.hpp"
#include "key_sequences.hpp"

namespace dos::detail {

namespace {

constexpr unsigned char esc = 0x1b;
constexpr pc_key esc_key{false, 27};
constexpr pc_key backspace{false, 8};

bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// Whether the terminal's string `bytes` for the key `name` may be taken: one
// that begins with Esc, or Backspace's single control byte, takes no
// ordinary key away.
bool takes_string(std::string_view name, std::string_view bytes) {
  if (bytes.size() >= 2 && bytes.front() == esc) return true;
  return name == "kbs" && bytes.size() == 1 && is_control(bytes.front()) && bytes.front() != esc;
}

std::optional<pc_key> key_of_name(std::string_view name) {
  if (name == "kbs") return backspace;
  return sequence_key_of_name(name);
}

// Whether `bytes` is the beginning of a longer string of `table`.
bool could_grow(std::string_view bytes, const key_table& table) {
  return std::any_of(table.begin(), table.end(), [bytes](const key_sequence& sequence) {
    return sequence.bytes.size() > bytes.size() && sequence.bytes.starts_with(bytes);
  });
}

// The longest string of `table` that `bytes` begins with; null when none.
const key_sequence* longest_match(std::string_view bytes, const key_table& table) {
  const key_sequence* longest = nullptr;
  for (const auto& sequence : table) {
    if (bytes.starts_with(sequence.bytes) && (!longest || sequence.bytes.size() > longest->bytes.size())) {
      longest = &sequence;
    }
  }
  return longest;
}

// An ASCII byte other than Esc is its own code, but 127 is Backspace and the
// byte 0 (Ctrl-@) the PC's extended key 3.
pc_key byte_key(unsigned char byte) {
  if (byte == 0) return {true, 3};
  if (byte == 0x7f) return backspace;
  return {false, byte};
}

// The rows of the PC's keyboard that Alt gives extended codes for, each
// with the code of its first key: the top row's codes run from 120, the
// others' are their scan codes.
struct alt_row {
  std::string_view keys;
  unsigned char first_code;
};

constexpr alt_row alt_rows[] = {
    {"1234567890-=", 120}, {"qwertyuiop[]", 16}, {"asdfghjkl;'`", 30}, {"\\zxcvbnm,./", 43}};

constexpr unsigned char alt_space = ' ';

// Alt with a printable ASCII character; nothing for the characters that the
// PC has no Alt code for. Alt with the space bar is the blank.
std::optional<pc_key> alt_key(unsigned char character) {
  if (character == alt_space) return pc_key{false, alt_space};
  const char key = static_cast<char>(character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character);
  for (const auto& [keys, first_code] : alt_rows) {
    const auto at = keys.find(key);
    if (at != std::string_view::npos) return pc_key{true, static_cast<unsigned char>(first_code + at)};
  }
  return std::nullopt;
}

// The PC's scan codes for Alt with the keys that send a control byte.
constexpr pc_key alt_esc{true, 1};
constexpr pc_key alt_backspace{true, 14};
constexpr pc_key alt_enter{true, 28};
constexpr pc_key alt_tab{true, 165};

// Alt with the key that sends the control byte `byte` (not Esc): Backspace,
// Tab, Enter, or Ctrl with a letter, which the PC gives as Alt with that
// letter; nothing for the other control bytes.
std::optional<pc_key> alt_control_key(unsigned char byte) {
  switch (byte) {
    case 0x08:
    case 0x7f: return alt_backspace;
    case '\t': return alt_tab;
    case '\r': return alt_enter;
    default:
      if (byte >= 1 && byte <= 26) return alt_key(static_cast<unsigned char>('a' + byte - 1));
      return std::nullopt;
  }
}

// How many bytes the UTF-8 character that `lead` begins has; 0 for a byte
// that begins none (a continuation byte, the overlong leads C0 and C1, and
// F5 to FF).
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

struct byte_range {
  unsigned char lead, low, high;
};

// The second bytes that these leads allow: narrower than 80 to BF, so that
// no overlong form, surrogate or code point above U+10FFFF is a character.
constexpr byte_range second_byte_ranges[] = {
    {0xe0, 0xa0, 0xbf}, {0xed, 0x80, 0x9f}, {0xf0, 0x90, 0xbf}, {0xf4, 0x80, 0x8f}};

// Whether `byte` may stand at `position` (1 to 3) of the character that
// `lead` begins.
bool continues(unsigned char lead, std::size_t position, unsigned char byte) {
  byte_range allowed{lead, 0x80, 0xbf};
  for (const auto& range : second_byte_ranges) {
    if (position == 1 && range.lead == lead) allowed = range;
  }
  return byte >= allowed.low && byte <= allowed.high;
}

// How far the start of `bytes` is one UTF-8 character: complete when it is
// a whole valid one; else the lead byte and the continuation bytes that fit
// it. Nothing while the character is unfinished and more may follow.
std::optional<sequence_extent> scan_utf8(std::string_view bytes, bool more_may_follow) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto length = utf8_length(lead);
  if (length == 0) return sequence_extent{1, false};
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return more_may_follow ? std::nullopt : std::optional(sequence_extent{at, false});
    if (!continues(lead, at, static_cast<unsigned char>(bytes[at]))) return sequence_extent{at, false};
  }
  return sequence_extent{length, true};
}

// A character from 128 up: its code page 437 code when the PC has one.
std::optional<decoded_key> decode_character(std::string_view bytes, bool more_may_follow) {
  const auto character = scan_utf8(bytes, more_may_follow);
  if (!character) return std::nullopt;
  std::optional<pc_key> key;
  if (character->complete) {
    if (const auto code = high_code_of_glyph(bytes.substr(0, character->length))) key = pc_key{false, *code};
  }
  return decoded_key{key, character->length};
}

// Esc [ or Esc O and what follows: a complete sequence is one key press; a
// broken or unfinished one is taken as far as it goes, with no code, unless
// nothing followed the [ or the O: then it is Alt with that character.
std::optional<decoded_key> decode_sequence(std::string_view bytes, bool more_may_follow) {
  const auto extent = scan_sequence(bytes, more_may_follow);
  if (!extent) return std::nullopt;
  if (extent->complete) return decoded_key{sequence_key(bytes.substr(0, extent->length)), extent->length};
  if (extent->length == 2) return decoded_key{alt_key(static_cast<unsigned char>(bytes[1])), 2};
  return decoded_key{std::nullopt, extent->length};
}

// Esc and then a whole sequence: Alt with that sequence's key, as rxvt sends
// Alt+Left (Esc Esc [ D). Esc Esc before anything else is Alt+Esc; before the
// start of a sequence that breaks off it is the key Esc.
std::optional<decoded_key> decode_alt_sequence(std::string_view bytes, bool more_may_follow) {
  const auto inner = bytes.substr(1);
  if (inner.size() == 1 && more_may_follow) return std::nullopt;
  if (inner.size() == 1 || (inner[1] != '[' && inner[1] != 'O')) return decoded_key{alt_esc, 2};
  const auto extent = scan_sequence(inner, more_may_follow);
  if (!extent) return std::nullopt;
  if (!extent->complete) return decoded_key{esc_key, 1};
  return decoded_key{sequence_key(inner.substr(0, extent->length), alt), extent->length + 1};
}

// Esc and a character from 128 up: Alt with it, which the PC has no code
// for. Esc before bytes that are no character is the key Esc.
std::optional<decoded_key> decode_alt_character(std::string_view bytes, bool more_may_follow) {
  const auto character = scan_utf8(bytes.substr(1), more_may_follow);
  if (!character) return std::nullopt;
  if (!character->complete) return decoded_key{esc_key, 1};
  return decoded_key{std::nullopt, character->length + 1};
}

std::optional<decoded_key> decode_escape(std::string_view bytes, bool more_may_follow) {
  if (bytes.size() == 1) return more_may_follow ? std::nullopt : std::optional(decoded_key{esc_key, 1});
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second == '[' || second == 'O') return decode_sequence(bytes, more_may_follow);
  if (second == esc) return decode_alt_sequence(bytes, more_may_follow);
  if (second >= 0x80) return decode_alt_character(bytes, more_may_follow);
  if (!is_control(second)) return decoded_key{alt_key(second), 2};
  return decoded_key{alt_control_key(second), 2};
}

}  // namespace

key_table make_key_table(const terminfo_strings& terminal) {
  key_table table;
  for (const auto& [name, bytes] : terminal) {
    const auto key = key_of_name(name);
    if (key && takes_string(name, bytes)) table.push_back({bytes, *key});
  }
  return table;
}

std::optional<decoded_key> decode_key(std::string_view bytes, const key_table& table, bool more_may_follow) {
  if (more_may_follow && could_grow(bytes, table)) return std::nullopt;
  if (const auto* own = longest_match(bytes, table)) return decoded_key{own->key, own->bytes.size()};
  const auto first = static_cast<unsigned char>(bytes.front());
  if (first == esc) return decode_escape(bytes, more_may_follow);
  if (first >= 0x80) return decode_character(bytes, more_may_follow);
  return decoded_key{byte_key(first), 1};
}

}  // namespace dos::detail
