/*
 * Gathers output in memory and hands it to a file descriptor once 64 KiB are pending, on flush or
 * at destruction.
 */
#include <cerrno>
#include <string>
#include <unistd.h>

#include "output_device.hpp"

namespace dos::detail {

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    // A short write, say 100 of 300 bytes, leaves 200 for the next round.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

namespace {

class stream_output final : public output_device {
 public:
  explicit stream_output(int fd) : fd_(fd) {}
  ~stream_output() override { flush(); }

  void write(std::string_view text) override {
    pending_ += text;
    // Tested after appending, so one flush can exceed the threshold: 65000 bytes pending plus 1000
    // go out as 66000.
    if (pending_.size() >= flush_threshold) flush();
  }

  void echo(unsigned char code) override { write(std::string_view(reinterpret_cast<const char*>(&code), 1)); }

  void clear_screen() override {}

  void flush() override {
    write_all(fd_, pending_);
    pending_.clear();
  }

 private:
  static constexpr std::size_t flush_threshold = 64 * 1024;
  int fd_;
  std::string pending_;
};

}  // namespace

std::unique_ptr<output_device> make_stream_output(int fd) { return std::make_unique<stream_output>(fd); }

}  // namespace dos::detail
