#include <cerrno>
#include <unistd.h>

#include "input_device.hpp"

namespace dos::detail {

namespace {

class stream_input final : public input_device {
 public:
  explicit stream_input(int fd) : fd_(fd) {}

  bool read_line(std::string& line) override {
    line.clear();
    // The bytes after position_ already searched; only new ones are searched
    // after a fill, so a long line costs time in proportion to its length.
    std::size_t searched = 0;
    for (;;) {
      const auto end = buffer_.find('\n', position_ + searched);
      if (end != std::string::npos) {
        take(line, end + 1 - position_);
        return true;
      }
      searched = buffer_.size() - position_;
      if (!fill()) {
        take(line, buffer_.size() - position_);
        return !line.empty();
      }
    }
  }

  std::optional<unsigned char> read_key() override {
    if (position_ == buffer_.size() && !fill()) return std::nullopt;
    return static_cast<unsigned char>(buffer_[position_++]);
  }

 private:
  void take(std::string& line, std::size_t count) {
    line.append(buffer_, position_, count);
    position_ += count;
  }

  // Reads more bytes behind those not yet taken; false at the end of input.
  bool fill() {
    buffer_.erase(0, position_);
    position_ = 0;
    char chunk[4096];
    for (;;) {
      const ssize_t count = ::read(fd_, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      buffer_.append(chunk, static_cast<std::size_t>(count));
      return true;
    }
  }

  int fd_;
  std::string buffer_;
  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<input_device> make_stream_input(int fd) { return std::make_unique<stream_input>(fd); }

}  // namespace dos::detail
