// Turns the bytes that a terminal sends for a key into the PC's key codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminfo.hpp"

namespace dos::detail {

// A key as the PC's getch gives it: an ordinary key is one code; an extended
// key (cursor, function and Alt keys) is a 0 and then its scan code.
struct pc_key {
  bool extended;
  unsigned char code;  // the scan code of an extended key

  bool operator==(const pc_key&) const = default;
};

struct key_sequence {
  std::string bytes;
  pc_key key;
};

// The sequences a terminal may send, the terminal's own first.
using key_table = std::vector<key_sequence>;

// The key strings of `terminal` (when terminfo knows it) followed by the
// common ANSI forms of the cursor, editing and function keys in normal and in
// application mode, Esc with a letter for Alt and the letter, 127 for
// Backspace and the byte 0 for Ctrl-@.
key_table make_key_table(const std::optional<terminfo_entry>& terminal);

struct decoded_key {
  pc_key key;
  std::size_t length;  // the bytes it took
};

// The key at the start of `bytes`, which holds at least one byte: the longest
// sequence of `table` that starts `bytes`, or else the first byte as itself.
// Nothing while `more_may_follow` and `bytes` could still grow into a longer
// sequence: then the caller waits a moment for more bytes and asks again.
std::optional<decoded_key> decode_key(std::string_view bytes, const key_table& table, bool more_may_follow);

}  // namespace dos::detail
