/*
 * Drives a console over real file descriptors and checks what it hands back when number, key and
 * line reads share one input. console_over joins a stream input on a descriptor to an output that
 * records its calls in a string. piped_console puts the whole input into a pipe, while
 * lines_of_file uses a memory file for lines that are too long for that. The descriptor and the
 * string stay with the caller and must outlive the console.
 */
#include "console.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

using dos::detail::console;

namespace {

// Records what reaches the output, and where it was flushed.
class recording_output final : public dos::detail::output_device {
 public:
  explicit recording_output(std::string& log) : log_(log) {}
  void write(std::string_view text) override { log_ += text; }
  void echo(unsigned char code) override { log_ += static_cast<char>(code); }
  void clear_screen() override { log_ += "<clear>"; }
  // Flushes in a row leave a single bar, so a log shows where output was flushed but not how
  // often.
  void flush() override {
    if (!log_.ends_with("|")) log_ += "|";
  }

 private:
  std::string& log_;
};

// A console reading from `fd` and writing into `output`.
std::unique_ptr<console> console_over(int fd, std::string& output) {
  dos::detail::console_devices devices;
  devices.output = std::make_unique<recording_output>(output);
  devices.input = dos::detail::make_stream_input(fd);
  return std::make_unique<console>(std::move(devices));
}

// A console whose standard input is a pipe holding `input`.
class piped_console {
 public:
  // Nothing reads until the write is done, so the input must fit the pipe's buffer or the write
  // would block. Closing the write end lets the reader meet the end of the input after the last
  // byte.
  explicit piped_console(const std::string& input) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(fds[1]);
    console_ = console_over(fds[0], output_);
    read_end_ = fds[0];
  }
  ~piped_console() {
    console_.reset();
    close(read_end_);
  }
  console& operator*() { return *console_; }
  console* operator->() { return console_.get(); }
  const std::string& output() const { return output_; }

 private:
  // Declared ahead of console_, and so destroyed after it, because the console's output device
  // holds a reference to this string.
  std::string output_;
  std::unique_ptr<console> console_;
  int read_end_ = -1;
};

// The lines that `c` reads up to the end of its input.
std::vector<std::string> all_lines(console& c) {
  // An empty line is still a value and keeps the loop going; only a missing one ends it.
  std::vector<std::string> lines;
  while (auto line = c.read_line()) lines.push_back(*line);
  return lines;
}

// The lines that a console reads from a file holding `input`.
std::vector<std::string> lines_of_file(const std::string& input) {
  const int fd = memfd_create("input", 0);
  EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  // The write left the file position at the end, where a read would find nothing.
  lseek(fd, 0, SEEK_SET);
  std::string output;
  auto c = console_over(fd, output);
  const auto lines = all_lines(*c);
  c.reset();
  close(fd);
  return lines;
}

std::vector<int> read_integers(console& c, int count) {
  std::vector<int> values;
  // A failed read shows up as -1.
  for (int i = 0; i < count; ++i) values.push_back(c.read_integer().value_or(-1));
  return values;
}

}  // namespace

TEST(Console, IntegerReadsTakeLinesAsTheyNeedThem) {
  piped_console c("7\n  2 3\n\n\n   -4\n");
  EXPECT_EQ(read_integers(*c, 4), (std::vector<int>{7, 2, 3, -4}));
  EXPECT_FALSE(c->read_integer());
}

// The first read uses up the line "abc". The second fails without taking a line, so the '5' is
// still there for the key read.
TEST(Console, AFailedIntegerReadFailsEveryLaterRead) {
  piped_console c("abc\n5\n");
  EXPECT_FALSE(c->read_integer());
  EXPECT_FALSE(c->read_integer());
  EXPECT_EQ(c->read_key(), '5');
}

TEST(Console, ANumberEndsAtTheLineBreak) {
  piped_console c("-\n5\n");
  EXPECT_FALSE(c->read_integer());
}

// The first number read takes the line "7 8" and keeps the 8 back. The key read passes over that
// rest to the '2', and the next number read returns to the 8. The end of input is reported once a
// read has come back empty, not on taking the last byte.
TEST(Console, AKeyIsTheNextByteThatNoLineReadTook) {
  piped_console c("7 8\n2\n+q");
  EXPECT_EQ(c->read_integer(), 7);
  EXPECT_EQ(c->read_key(), '2');
  EXPECT_EQ(c->read_integer(), 8);
  EXPECT_EQ(c->read_key(), '\n');
  EXPECT_EQ(c->read_key(), '+');
  EXPECT_EQ(c->read_key(), 'q');
  EXPECT_FALSE(c->input_ended());
  EXPECT_EQ(c->read_key(), 0);
  EXPECT_TRUE(c->input_ended());
  EXPECT_EQ(c->read_key(), 0);
}

TEST(Console, LineReadsDropTheLineBreakAndKeepLongLinesWhole) {
  const std::string long_line(5000, 'x');
  piped_console c("hello world\n\n" + long_line + "\nlast");
  EXPECT_EQ(c->read_line(), "hello world");
  EXPECT_EQ(c->read_line(), "");
  EXPECT_EQ(c->read_line(), long_line);
  EXPECT_EQ(c->read_line(), "last");
  EXPECT_FALSE(c->read_line());
}

TEST(Console, ALineReadTakesWhatAnIntegerReadLeft) {
  piped_console c("12 rest\nnext\n");
  EXPECT_EQ(c->read_integer(), 12);
  EXPECT_EQ(c->read_line(), " rest");
  EXPECT_EQ(c->read_line(), "next");
}

TEST(Console, PendingOutputIsFlushedBeforeEveryRead) {
  piped_console c("1\nab");
  c->output().write("prompt");
  c->read_integer();
  c->output().write("key");
  c->read_key();
  c->output().write("line");
  c->read_line();
  EXPECT_EQ(c.output(), "prompt|key|line|");
}

// One carriage return goes, and only with a line feed right after it: "\r\r\n" keeps its first,
// and "Hi\r" at the end of input keeps its own.
TEST(Console, ALineReadDropsACarriageReturnRightBeforeTheLineFeed) {
  const struct {
    const char* input;
    std::vector<std::string> lines;
  } cases[] = {
      {"Hi\r\nk", {"Hi", "k"}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\r\n", {"a\rb"}},
      {"\r\r\n", {"\r"}},
      {"Hi\n\r", {"Hi", "\r"}},
      {"Hi\r", {"Hi\r"}},
      {"Hi\r\r\n\n", {"Hi\r", ""}},
  };
  for (const auto& c : cases) {
    piped_console piped(c.input);
    EXPECT_EQ(all_lines(*piped), c.lines) << c.input;
  }
}

TEST(Console, ACarriageReturnIsDroppedWhereverTheReadsOfAFileDivideItsLine) {
  // Lines of a file, long enough that the CR or the LF after it comes with
  // a later read than the bytes before it.
  for (const std::size_t length : {4094, 4095, 4096, 65534, 65535, 65536, 131071}) {
    // With 4095 bytes, the carriage return is byte 4096 and the line feed byte 4097, so a read of
    // 4096 bytes ends between them.
    const std::string line(length, 'x');
    EXPECT_EQ(lines_of_file(line + "\r\n" + line + "\r\n"), (std::vector<std::string>{line, line})) << length;
  }
}

// The first line read gives the empty rest of the line that held -3.
TEST(Console, KeysAndNumbersTakeTheCarriageReturnsOfALine) {
  piped_console c("\r\n7\r\n-3\r\nrest\r\n");
  EXPECT_EQ(c->read_key(), '\r');
  EXPECT_EQ(c->read_key(), '\n');
  EXPECT_EQ(read_integers(*c, 2), (std::vector<int>{7, -3}));
  EXPECT_EQ(c->read_line(), "");
  EXPECT_EQ(c->read_line(), "rest");
}
