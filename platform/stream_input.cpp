#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "input_device.hpp"

namespace dos::detail {

namespace {

class stream_input final : public input_device {
 public:
  explicit stream_input(int fd) : fd_(fd) {}

  // The bytes go straight from each read into `line`, so a long line is held
  // there alone, and each byte is searched once.
  bool read_line(std::string& line) override {
    line.clear();
    while (!take_through_line_feed(line)) {
      if (!fill()) return !line.empty();
    }
    drop_carriage_return(line);
    return true;
  }

  std::optional<unsigned char> read_key() override {
    if (position_ == length_ && !fill()) return std::nullopt;
    return static_cast<unsigned char>(chunk_[position_++]);
  }

 private:
  // Appends the unread bytes up to and including the next "\n" to `line`,
  // or all of them when no "\n" is among them; true when it was.
  bool take_through_line_feed(std::string& line) {
    const auto begin = chunk_.begin() + position_;
    const auto end = chunk_.begin() + length_;
    const auto line_feed = std::find(begin, end, '\n');
    const auto taken = line_feed == end ? end : line_feed + 1;
    line.append(begin, taken);
    position_ = static_cast<std::size_t>(taken - chunk_.begin());
    return line_feed != end;
  }

  // As a text-mode read does: a line that ends in CR LF, as lines of files
  // made on other systems do, ends in LF alone. A CR anywhere else stays.
  static void drop_carriage_return(std::string& line) {
    if (line.ends_with("\r\n")) line.erase(line.size() - 2, 1);
  }

  // Reads the next bytes, once every byte before them is taken; false at the
  // end of input.
  bool fill() {
    ssize_t count = 0;
    do {
      count = ::read(fd_, chunk_.data(), chunk_.size());
    } while (count < 0 && errno == EINTR);
    position_ = 0;
    length_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    return length_ > 0;
  }

  int fd_;
  std::array<char, 4096> chunk_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
};

}  // namespace

std::unique_ptr<input_device> make_stream_input(int fd) { return std::make_unique<stream_input>(fd); }

}  // namespace dos::detail
