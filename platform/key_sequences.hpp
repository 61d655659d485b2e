// The escape sequences that terminals send for the cursor, editing and
// function keys, plain and modified, and the PC's codes for them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "pc_key.hpp"

namespace dos::detail {

// Modifier bits, as xterm counts them in its parameter m = 1 + bits.
constexpr unsigned shift = 1;
constexpr unsigned alt = 2;
constexpr unsigned ctrl = 4;

// How far the start of some bytes is one sequence: `length` bytes, complete
// or broken off there.
struct sequence_extent {
  std::size_t length;
  bool complete;
};

// The longest a sequence may grow; a longer one is taken as a key with no
// code, so that no stream of bytes keeps a key read waiting.
constexpr std::size_t longest_sequence = 32;

// How far `bytes`, which begin with Esc [ or Esc O, are one sequence: CSI
// (parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, one final byte
// 0x40-0x7E, or rxvt's final $), SS3 (parameter bytes and one final byte),
// or the Linux console's Esc [ [ and one final byte. Broken off at the first
// byte that cannot stand there; nothing while unfinished and more may follow.
std::optional<sequence_extent> scan_sequence(std::string_view bytes, bool more_may_follow);

// The PC's key for a complete `sequence`, with `extra_modifiers` held down
// besides its own; nothing when the PC has none.
std::optional<pc_key> sequence_key(std::string_view sequence, unsigned extra_modifiers = 0);

// The PC's key for a terminfo key name: the cursor, editing and function
// keys (kcuu1, khome, kf1 ... kf12, kcbt) and xterm's modified cursor and
// editing keys (kLFT Shift+Left, kLFT5 Ctrl+Left ...); nothing for others.
std::optional<pc_key> sequence_key_of_name(std::string_view name);

}  // namespace dos::detail
