#include "random.hpp"

#include <ctime>

#include "platform.hpp"

namespace dos {

namespace {

detail::random_generator& generator() {
  static detail::random_generator the_generator;
  return the_generator;
}

}  // namespace

int rand() { return generator().next(); }

void srand(std::uint16_t seed) { generator().seed(seed); }

void randomize() { srand(detail::seed_from_clock(std::time(nullptr))); }

}  // namespace dos
