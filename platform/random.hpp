// The PC library's random generator.
#pragma once

#include <cstdint>

namespace dos::detail {

// A linear congruential generator on a 32-bit state: each draw multiplies the
// state by 22695477, adds 1 and returns bits 16 to 30 of the new state.
class random_generator {
 public:
  // The state becomes the seed, its upper 16 bits zero.
  void seed(std::uint16_t seed) { state_ = seed; }

  // 0 to 32767.
  int next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_ = 1;
};

// The seed that randomize takes from the clock: the low 16 bits of its seconds.
inline std::uint16_t seed_from_clock(std::int64_t seconds_since_1970) {
  return static_cast<std::uint16_t>(seconds_since_1970);
}

}  // namespace dos::detail
