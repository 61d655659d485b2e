// Turns the bytes that a terminal sends for one key press into the PC's key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc_key.hpp"
#include "terminfo_strings.hpp"

namespace dos::detail {

struct key_sequence {
  std::string bytes;
  pc_key key;
};

// The terminal's own strings for keys that the PC has.
using key_table = std::vector<key_sequence>;

// The strings of `terminal` (its key strings by their terminfo names, empty
// when terminfo does not know it) for the PC's cursor, editing and function keys,
// plain and with the modifiers terminfo names (kLFT, kLFT5, ...), and for
// Backspace. Only strings that begin with Esc are taken, and Backspace's of
// one control byte, so that none takes an ordinary key away.
key_table make_key_table(const terminfo_strings& terminal);

struct decoded_key {
  std::optional<pc_key> key;  // nothing: a whole key press that the PC has no code for
  std::size_t length;         // the bytes it takes, at least 1 and at most all of them

  bool operator==(const decoded_key&) const = default;
};

// The key press at the start of `bytes`, which holds at least one byte: a
// string of `table`, else an ASCII byte, a UTF-8 character, Esc, Alt with a
// character, or an escape sequence (CSI, SS3, the Linux console's F1-F5).
// Nothing while `more_may_follow` and `bytes` could still grow into a longer
// key press: then the caller waits a moment for more bytes and asks again.
std::optional<decoded_key> decode_key(std::string_view bytes, const key_table& table, bool more_may_follow);

}  // namespace dos::detail
