#include <cstring>

#include "platform.hpp"

namespace dos {

namespace {
// The size of the PC program's line array: 49 characters and the NUL.
constexpr std::size_t initial_capacity = 50;
}  // namespace

line_buffer::line_buffer() : text_(new char[initial_capacity]()), capacity_(initial_capacity) {}

line_buffer::~line_buffer() { delete[] text_; }

void line_buffer::assign(const char* bytes, std::size_t length) {
  if (length + 1 > capacity_) {
    char* larger = new char[length + 1];
    delete[] text_;
    text_ = larger;
    capacity_ = length + 1;
  }
  std::memcpy(text_, bytes, length);
  text_[length] = '\0';
}

}  // namespace dos
