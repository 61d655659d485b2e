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

// Waits at most `timeout_milliseconds` (-1: for as long as it takes) for a
// byte to read. poll, unlike read, is never restarted after a signal's
// handler, so `interrupted` hears of every handled signal that comes
// meanwhile.
bool wait_for_byte(int fd, int timeout_milliseconds, const key_reader::interruption& interrupted) {
  pollfd ready{fd, POLLIN, 0};
  int result = 0;
  while ((result = poll(&ready, 1, timeout_milliseconds)) < 0 && errno == EINTR) {
    if (interrupted) interrupted();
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
  if (unread_.empty() && !read_byte(-1, interrupted)) return std::nullopt;
  auto press = decode_key(unread_, table_, true);
  while (!press) {
    press = read_byte(sequence_wait_milliseconds) ? decode_key(unread_, table_, true)
                                                  : decode_key(unread_, table_, false);
  }
  unread_.erase(0, press->length);
  return press;
}

// Adds the next byte to unread_, waiting at most `timeout_milliseconds` for
// it (-1: for as long as it takes) and telling `interrupted` of the signals
// handled meanwhile. False when none came in time, or the terminal has gone
// away.
bool key_reader::read_byte(int timeout_milliseconds, const interruption& interrupted) {
  if (!wait_for_byte(fd_, timeout_milliseconds, interrupted)) return false;
  char byte = 0;
  ssize_t count = 0;
  while ((count = ::read(fd_, &byte, 1)) < 0 && errno == EINTR) {
  }
  if (count <= 0) return false;
  unread_ += byte;
  return true;
}

}  // namespace dos::detail
