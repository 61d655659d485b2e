#include "program_runner.hpp"

using namespace std::string_literals;

namespace {

// Every key read is echoed as its byte, the full stop too.
std::string screen(const std::string& echo, const std::string& count) {
  return echo + "  tedad character=" + count;
}

}  // namespace

TEST(Keycount, CountsTheKeysBeforeTheFullStop) {
  const struct {
    std::string keys;
    const char* count;
  } cases[] = {
      {"abc.", "3"},
      {".", "0"},
      {"ab\rx.", "4"},
      {"ab\bx.", "4"},
      {"a\nb.", "3"},
      {"\x03\x1b\t 7.", "5"},
      {"\0K."s, "2"},  // the left arrow: its leading 0 and its second code
      {"ab\0."s, "3"},  // Alt+C: its second code is 46
      {"\xae.", "1"},  // 128 + 46 is not the full stop
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("keycount", c.keys + "q");
    EXPECT_EQ(run.output, screen(c.keys, c.count)) << c.keys;
    EXPECT_EQ(run.status, 'q') << c.keys;
  }
}

TEST(Keycount, TheKeyAfterTheFullStopIsTheLastKey) {
  const auto run = testing_support::run_program("keycount", "ab.cd.");
  EXPECT_EQ(run.output, screen("ab.", "2"));
  EXPECT_EQ(run.status, 'c');
}

TEST(Keycount, TheCountWrapsRoundAtSixteenBits) {
  const struct {
    std::size_t keys;
    const char* count;
  } cases[] = {{32767, "32767"}, {32768, "-32768"}, {65536, "0"}};
  for (const auto& c : cases) {
    const std::string keys = std::string(c.keys, 'a') + ".";
    const auto run = testing_support::run_program("keycount", keys);
    EXPECT_EQ(run.output, screen(keys, c.count)) << c.keys;
  }
}

TEST(Keycount, TheEndOfInputBeforeAFullStopWritesTheCountSoFar) {
  const struct {
    std::string keys;
    const char* count;
  } cases[] = {{"", "0"}, {"abc", "3"}, {"ab\0"s, "3"}};
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("keycount", c.keys);
    EXPECT_FALSE(run.timed_out) << c.keys;
    EXPECT_EQ(run.output, screen(c.keys, c.count)) << c.keys;
    EXPECT_EQ(run.status, 0) << c.keys;
  }
}
