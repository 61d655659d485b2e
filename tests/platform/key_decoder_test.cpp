#include "key_decoder.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using dos::detail::decode_key;
using dos::detail::make_key_table;
using dos::detail::terminfo_entry;

namespace {

struct key_case {
  std::string bytes;
  std::vector<int> codes;  // what getch gives for the key
  std::size_t length;      // the bytes it takes
};

// The codes and length of the key at the start of `bytes`; nothing while
// more bytes are wanted.
std::optional<key_case> decode(const std::string& bytes, const dos::detail::key_table& table,
                               bool more_may_follow = true) {
  const auto decoded = decode_key(bytes, table, more_may_follow);
  if (!decoded) return std::nullopt;
  const auto& key = decoded->key;
  return key_case{bytes, key.extended ? std::vector<int>{0, key.code} : std::vector<int>{key.code},
                  decoded->length};
}

void expect_keys(const std::vector<key_case>& cases, const dos::detail::key_table& table,
                 bool more_may_follow = true) {
  for (const auto& c : cases) {
    const auto decoded = decode(c.bytes, table, more_may_follow);
    ASSERT_TRUE(decoded) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded->codes, c.codes) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded->length, c.length) << testing::PrintToString(c.bytes);
  }
}

const auto common_table = make_key_table(std::nullopt);

}  // namespace

TEST(KeyDecoder, OrdinaryBytesAreTheirOwnCodes) {
  expect_keys({{"a", {'a'}, 1},
               {"ab", {'a'}, 1},
               {"\r", {13}, 1},
               {"\n", {10}, 1},
               {"\t", {9}, 1},
               {"\x03", {3}, 1},
               {"\x1a", {26}, 1},
               {"\xc3\xa9", {0xc3}, 1},
               {"\xff", {0xff}, 1}},
              common_table);
}

TEST(KeyDecoder, BackspaceIsEightAndCtrlAtIsTheNulKey) {
  expect_keys({{"\x7f", {8}, 1}, {"\b", {8}, 1}, {{"\0", 1}, {0, 3}, 1}}, common_table);
}

TEST(KeyDecoder, CursorAndEditingKeysInNormalAndApplicationMode) {
  expect_keys({{"\x1b[A", {0, 72}, 3},  {"\x1bOA", {0, 72}, 3},  {"\x1b[B", {0, 80}, 3},
               {"\x1bOB", {0, 80}, 3},  {"\x1b[D", {0, 75}, 3},  {"\x1bOD", {0, 75}, 3},
               {"\x1b[C", {0, 77}, 3},  {"\x1bOC", {0, 77}, 3},  {"\x1b[H", {0, 71}, 3},
               {"\x1bOH", {0, 71}, 3},  {"\x1b[1~", {0, 71}, 4}, {"\x1b[7~", {0, 71}, 4},
               {"\x1b[F", {0, 79}, 3},  {"\x1bOF", {0, 79}, 3},  {"\x1b[4~", {0, 79}, 4},
               {"\x1b[8~", {0, 79}, 4}, {"\x1b[5~", {0, 73}, 4}, {"\x1b[6~", {0, 81}, 4},
               {"\x1b[2~", {0, 82}, 4}, {"\x1b[3~", {0, 83}, 4}},
              common_table);
}

TEST(KeyDecoder, FunctionKeys) {
  expect_keys({{"\x1bOP", {0, 59}, 3},   {"\x1bOQ", {0, 60}, 3},   {"\x1bOR", {0, 61}, 3},
               {"\x1bOS", {0, 62}, 3},   {"\x1b[11~", {0, 59}, 5}, {"\x1b[14~", {0, 62}, 5},
               {"\x1b[[A", {0, 59}, 4},  {"\x1b[[E", {0, 63}, 4},  {"\x1b[15~", {0, 63}, 5},
               {"\x1b[17~", {0, 64}, 5}, {"\x1b[18~", {0, 65}, 5}, {"\x1b[19~", {0, 66}, 5},
               {"\x1b[20~", {0, 67}, 5}, {"\x1b[21~", {0, 68}, 5}, {"\x1b[23~", {0, 133}, 5},
               {"\x1b[24~", {0, 134}, 5}},
              common_table);
}

TEST(KeyDecoder, AltWithALetterGivesTheLettersScanCode) {
  expect_keys({{"\x1bq", {0, 16}, 2},
               {"\x1bp", {0, 25}, 2},
               {"\x1b" "a", {0, 30}, 2},
               {"\x1bl", {0, 38}, 2},
               {"\x1bz", {0, 44}, 2},
               {"\x1b" "c", {0, 46}, 2},
               {"\x1bm", {0, 50}, 2},
               {"\x1b" "C", {0, 46}, 2}},
              common_table);
}

TEST(KeyDecoder, MoreBytesAreWantedWhileASequenceCanGrow) {
  for (const std::string bytes : {"\x1b", "\x1b[", "\x1b[1", "\x1b[2", "\x1b[[", "\x1bO"}) {
    EXPECT_FALSE(decode(bytes, common_table)) << testing::PrintToString(bytes);
  }
}

// Once no more bytes come in time: Esc alone, and Alt with O although Esc O
// also begins the function keys.
TEST(KeyDecoder, WhatCameInTimeIsDecodedAsItStands) {
  expect_keys({{"\x1b", {27}, 1}, {"\x1b[", {27}, 1}, {"\x1b[1", {27}, 1}, {"\x1bO", {0, 24}, 2}},
              common_table, false);
}

TEST(KeyDecoder, AnUnknownSequenceGivesItsFirstByte) {
  expect_keys({{"\x1b[1;5D", {27}, 1}, {"\x1b" "1", {27}, 1}, {"\x1b\x1b", {27}, 1}, {"\x1b[Dx", {0, 75}, 3}},
              common_table);
}

TEST(KeyDecoder, TheTerminalsOwnStringsComeFirst) {
  const auto table = make_key_table(terminfo_entry(dos::detail::terminfo_strings{{"kcub1", "\x1b[99z"},
                                                    {"kf1", "\x1b[D"},
                                                    {"kbs", "\x1b[bs"},
                                                    {"kcuu1", "\b"},
                                                    {"kf2", ""},
                                                    {"clear", "\x1b[H\x1b[2J"}}));
  expect_keys({{"\x1b[99z", {0, 75}, 5},
               {"\x1b[D", {0, 59}, 3},
               {"\x1b[bs", {8}, 4},
               {"\b", {8}, 1},
               {"a", {'a'}, 1},
               {"\x1bOD", {0, 75}, 3},
               {"\x1b[H", {0, 71}, 3}},
              table);
}
