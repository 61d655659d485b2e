#include <fcntl.h>
#include <pthread.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "input_device.hpp"
#include "pseudo_terminal.hpp"
#include "terminal_screen.hpp"

using testing_support::pseudo_terminal;

namespace {

// A terminal's input device on a pseudo-terminal, with the common key table
// of a terminal that terminfo does not know, drawing its echo into a pipe.
class TerminalInput : public testing::Test {
 protected:
  TerminalInput() {
    int fds[2];
    EXPECT_EQ(pipe2(fds, O_NONBLOCK), 0);
    drawn_from_ = fds[0];
    drawn_to_ = fds[1];
    echo_ = dos::detail::make_terminal_screen(drawn_to_, std::nullopt);
    input_ = dos::detail::make_terminal_input(terminal_.terminal_side(), {}, *echo_);
  }
  ~TerminalInput() override {
    input_.reset();
    close(drawn_from_);
    close(drawn_to_);
  }

  std::vector<int> keys(int count) {
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) codes.push_back(input_->read_key().value_or(-1));
    return codes;
  }

  std::vector<int> keys_typed(const std::string& bytes, int count) {
    terminal_.type(bytes);
    return keys(count);
  }

  std::string line() {
    std::string read;
    return input_->read_line(read) ? read : "<end>";
  }

  // What the device has drawn on the screen so far.
  std::string drawn() {
    std::string bytes;
    char chunk[4096];
    for (ssize_t count; (count = read(drawn_from_, chunk, sizeof chunk)) > 0;) bytes.append(chunk, count);
    return bytes;
  }

  // Whether Ctrl-C, Ctrl-Z and Ctrl-\ make signals now.
  bool control_keys_signal() { return terminal_.settings().c_lflag & ISIG; }

  pseudo_terminal terminal_;
  int drawn_from_ = -1;
  int drawn_to_ = -1;
  std::unique_ptr<dos::detail::terminal_screen> echo_;
  std::unique_ptr<dos::detail::input_device> input_;
};

}  // namespace

TEST_F(TerminalInput, EveryKeyPressIsOneKeyInThePcsCodes) {
  const struct {
    std::string bytes;
    std::vector<int> codes;
  } cases[] = {
      {"a", {'a'}},           {"\r", {13}},           {"\x7f", {8}},          {"\b", {8}},
      {"\x03", {3}},          {"\x1a", {26}},         {"\x1c", {28}},         {"\x11", {17}},
      {"\x13", {19}},         {{"\0", 1}, {0, 3}},    {"\x1b[D", {0, 75}},    {"\x1bOP", {0, 59}},
      {"\x1b[24~", {0, 134}}, {"\x1b" "c", {0, 46}},  {"\x1b[1;5D", {0, 115}}, {"\xc3\xa9", {130}},
      {"\xc3\x9f", {225}},    {"\x1b" "5", {0, 124}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys_typed(c.bytes, static_cast<int>(c.codes.size())), c.codes)
        << testing::PrintToString(c.bytes);
  }
  EXPECT_EQ(drawn(), "");
}

TEST_F(TerminalInput, APressThePcHasNoCodeForIsPassedOver) {
  EXPECT_EQ(keys_typed("\xe2\x82\xac" "\x1b[1;7D" "\x1b[I" "x", 1), std::vector<int>{'x'});
}

// The byte that comes while the reader tells Esc from a sequence is the
// start of the next key, here the Enter that ends the next line read.
// Esc before the start of a character that breaks off is Esc alone; the
// bytes read behind it while waiting for more serve the next reads.
TEST_F(TerminalInput, ALoneEscIsTheEscKeyAndWhatCameWithItIsKept) {
  EXPECT_EQ(keys_typed("\x1b\xc3" "A", 2), (std::vector<int>{27, 'A'}));
  terminal_.type("\x1b\xc3" "next\r");
  EXPECT_EQ(keys(1), std::vector<int>{27});
  EXPECT_EQ(line(), "next\n");
}

TEST_F(TerminalInput, KeysTypedAheadServeTheNextReadsWhole) {
  EXPECT_EQ(keys_typed("ab\x1b[Cc\x1b[1;5Hd", 8), (std::vector<int>{'a', 'b', 0, 77, 'c', 0, 119, 'd'}));
}

TEST_F(TerminalInput, AKeyReadTakesNothingBeyondItsKey) {
  terminal_.type("+++5\r");
  EXPECT_EQ(keys(1), std::vector<int>{'+'});
  EXPECT_EQ(line(), "++5\n");
  EXPECT_EQ(drawn(), "++5\n");
}

TEST_F(TerminalInput, ControlKeysAreKeysFromAKeyReadToTheNextLineReadOrPause) {
  EXPECT_FALSE(control_keys_signal());
  input_->pause();
  EXPECT_TRUE(control_keys_signal());
  terminal_.type("k");
  keys(1);
  EXPECT_FALSE(control_keys_signal());
  terminal_.type("line\r");
  line();
  EXPECT_TRUE(control_keys_signal());
  terminal_.type("k");
  keys(1);
  input_->pause();
  EXPECT_TRUE(control_keys_signal());
  EXPECT_FALSE(terminal_.settings().c_lflag & (ICANON | ECHO));
}

TEST_F(TerminalInput, LinesAreTypedWithTheConsolesOwnEditor) {
  terminal_.type("hello\x7f\x7fp\rnext\x1b[D\x15" "again\r\x04" "caf\xc3\xa9\r");
  EXPECT_EQ(line(), "help\n");
  EXPECT_EQ(line(), "again\n");
  EXPECT_EQ(line(), "<end>");
  EXPECT_EQ(line(), "caf\x82\n");
  EXPECT_TRUE(drawn().ends_with("again\ncafé\n"));
}

// The second code stays for the next key read; the key read after it finds
// the key typed ahead while the line was read.
TEST_F(TerminalInput, TheSecondCodeOfAnExtendedKeyWaitsForTheNextKeyRead) {
  EXPECT_EQ(keys_typed("\x1b[D", 1), std::vector<int>{0});
  terminal_.type("typed\rz");
  EXPECT_EQ(line(), "typed\n");
  EXPECT_EQ(keys(2), (std::vector<int>{75, 'z'}));
}

// Stopped and continued during a line read, the program cannot know what
// others drew on the screen meanwhile: the next key draws the line afresh on
// a new row, and the line read is what that row shows.
TEST_F(TerminalInput, AfterAContinuationTheNextKeyDrawsTheLineAfresh) {
  std::string read;
  std::thread reader([&] {
    // The continuation's handler then runs in the test's thread, before its
    // kill returns.
    sigset_t continuation;
    sigemptyset(&continuation);
    sigaddset(&continuation, SIGCONT);
    pthread_sigmask(SIG_BLOCK, &continuation, nullptr);
    input_->read_line(read);
  });
  terminal_.type("ab");
  std::string screen;
  pollfd echo{drawn_from_, POLLIN, 0};
  while (screen.size() < 2 && poll(&echo, 1, 5000) == 1) screen += drawn();
  EXPECT_EQ(screen, "ab");
  kill(getpid(), SIGCONT);
  terminal_.type("c\r");
  reader.join();
  EXPECT_EQ(read, "abc\n");
  EXPECT_EQ(drawn(), "\nabc\n");
}

TEST_F(TerminalInput, AControlKeyTypedAsAKeyActsAsItsSignalInALineRead) {
  const pid_t child = fork();
  if (child == 0) {
    terminal_.type("\x03");
    // The terminal takes the byte in before the line read lets such keys
    // signal again.
    pollfd typed{terminal_.terminal_side(), POLLIN, 0};
    poll(&typed, 1, 5000);
    std::string read;
    input_->read_line(read);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
}

TEST_F(TerminalInput, ReadsAfterTheTerminalIsGoneFindTheEnd) {
  terminal_.hang_up();
  EXPECT_EQ(input_->read_key(), std::nullopt);
  EXPECT_EQ(input_->read_key(), std::nullopt);
  EXPECT_EQ(line(), "<end>");
}
