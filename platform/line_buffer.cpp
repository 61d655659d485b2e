#include "platform.hpp"

namespace dos {

namespace {
// The size of the PC program's line array: 49 characters and the NUL.
constexpr std::size_t initial_capacity = 50;
}  // namespace

line_buffer::line_buffer() : text_(initial_capacity, '\0') {}

void line_buffer::assign(const char* bytes, std::size_t length) {
  // Room for exactly the line and its NUL, taken at once: a vector that grew
  // as the bytes came would hold a long line twice while it moved it.
  text_.clear();
  text_.reserve(length + 1);
  text_.insert(text_.end(), bytes, bytes + length);
  text_.push_back('\0');
}

}  // namespace dos
