#include "key_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace dos::detail {

namespace {

// How long the bytes of one key may lie apart. A terminal sends a key's
// sequence at once, and nobody types Esc and a second key this fast, so a
// lone Esc is the key Esc.
constexpr int sequence_wait_milliseconds = 50;

bool wait_for_byte(int fd, int timeout_milliseconds) {
  pollfd ready{fd, POLLIN, 0};
  int result = 0;
  while ((result = poll(&ready, 1, timeout_milliseconds)) < 0 && errno == EINTR) {
  }
  return result > 0;
}

}  // namespace

key_reader::key_reader(int fd, key_table table) : fd_(fd), table_(std::move(table)) {}

std::optional<pc_key> key_reader::next(const interruption& interrupted) {
  while (const auto press = next_press(interrupted)) {
    if (press->key) return press->key;
  }
  return std::nullopt;
}

std::optional<decoded_key> key_reader::next_press(const interruption& interrupted) {
  if (unread_.empty() && !wait_for_key(interrupted)) return std::nullopt;
  auto press = decode_key(unread_, table_, true);
  while (!press) {
    press = read_byte(sequence_wait_milliseconds) ? decode_key(unread_, table_, true)
                                                  : decode_key(unread_, table_, false);
  }
  unread_.erase(0, press->length);
  return press;
}

// poll, unlike read, is never restarted after a signal's handler: a wait for
// the first byte of a key sees every signal that the process handles.
bool key_reader::wait_for_key(const interruption& interrupted) {
  pollfd ready{fd_, POLLIN, 0};
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) break;
    if (interrupted) interrupted();
  }
  return read_byte(-1);
}

// Adds the next byte to unread_, waiting at most `timeout_milliseconds` for
// it (-1: for as long as it takes). False when none came in time, or the
// terminal has gone away.
bool key_reader::read_byte(int timeout_milliseconds) {
  if (timeout_milliseconds >= 0 && !wait_for_byte(fd_, timeout_milliseconds)) return false;
  char byte = 0;
  ssize_t count = 0;
  while ((count = ::read(fd_, &byte, 1)) < 0 && errno == EINTR) {
  }
  if (count <= 0) return false;
  unread_ += byte;
  return true;
}

}  // namespace dos::detail
