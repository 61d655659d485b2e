// A key as the PC's keyboard gives it.
#pragma once

namespace dos::detail {

// A key as the PC's getch gives it: an ordinary key is one code; an extended
// key (cursor, function and Alt keys) is a 0 and then its scan code.
struct pc_key {
  bool extended;
  unsigned char code;  // an ordinary key's code, or the scan code after an extended key's 0

  bool operator==(const pc_key&) const = default;
};

}  // namespace dos::detail
