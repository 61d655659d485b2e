#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "input_device.hpp"
#include "key_decoder.hpp"
#include "terminal_guard.hpp"

namespace dos::detail {

namespace {

// How long the bytes of one key may lie apart. A terminal sends a key's
// sequence at once, and nobody types Esc and a second key this fast, so a
// lone Esc is the key Esc.
constexpr int sequence_wait_milliseconds = 50;

class terminal_input final : public input_device {
 public:
  terminal_input(int fd, key_table table)
      : fd_(fd), guard_(fd), table_(std::move(table)), lines_(make_stream_input(fd)) {}

  // The terminal's own line editor, in the mode the terminal was found in,
  // hands over one edited line per read.
  bool read_line(std::string& line) override { return lines_->read_line(line); }

  std::optional<unsigned char> read_key() override {
    if (pending_scan_code_) return std::exchange(pending_scan_code_, std::nullopt);
    std::optional<pc_key> key;
    while (!key) {
      const auto decoded = read_raw_key();
      if (!decoded) return std::nullopt;
      typed_ahead_.erase(0, decoded->length);
      key = decoded->key;
    }
    if (!key->extended) return key->code;
    pending_scan_code_ = key->code;
    return 0;
  }

 private:
  std::optional<decoded_key> read_raw_key() {
    const terminal_guard::raw_mode raw(guard_);
    if (typed_ahead_.empty() && !read_byte(-1)) return std::nullopt;
    for (;;) {
      if (auto key = decode_key(typed_ahead_, table_, true)) return key;
      if (!read_byte(sequence_wait_milliseconds)) return decode_key(typed_ahead_, table_, false);
    }
  }

  // Adds the next byte to typed_ahead_, waiting at most `timeout`
  // milliseconds for it (-1: for as long as it takes). False when none came,
  // or the input has ended. One byte at a time, so that whatever follows a
  // key stays with the terminal for the next read, a line read included.
  bool read_byte(int timeout) {
    pollfd ready{fd_, POLLIN, 0};
    if (timeout >= 0 && poll(&ready, 1, timeout) <= 0) return false;
    char byte = 0;
    ssize_t count = 0;
    do {
      count = ::read(fd_, &byte, 1);
    } while (count < 0 && errno == EINTR);
    if (count <= 0) return false;
    typed_ahead_ += byte;
    return true;
  }

  int fd_;
  terminal_guard guard_;
  key_table table_;
  std::unique_ptr<input_device> lines_;
  // Bytes read past the last key, while telling a sequence from an Esc.
  std::string typed_ahead_;
  // The second code of the last extended key, for the next key read.
  std::optional<unsigned char> pending_scan_code_;
};

}  // namespace

std::unique_ptr<input_device> make_terminal_input(int fd, const std::optional<terminfo_entry>& terminal) {
  return std::make_unique<terminal_input>(fd, make_key_table(terminal ? terminal->strings() : terminal_key_strings{}));
}

}  // namespace dos::detail
