/*
 * Checks decode_key, which turns the first bytes of a terminal's input into one key of the PC
 * keyboard and the number of bytes that key took. Three outcomes are told apart: a key with a
 * code, a key that is taken whole but has no code, and no answer yet, because the bytes could
 * still grow into a longer key. The helpers run each case with more bytes to come, without, or
 * both ways. The tests use a key table without terminal strings, except the last two, which build
 * their own.
 */
#include "key_decoder.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dos::detail {

// How a failing expectation shows a key: "0 75" for an extended key.
void PrintTo(const pc_key& key, std::ostream* out) { *out << (key.extended ? "0 " : "") << int{key.code}; }

// GoogleTest finds PrintTo through the namespace of its argument, so both overloads have to stand
// in dos::detail.
void PrintTo(const decoded_key& key, std::ostream* out) {
  *out << testing::PrintToString(key.key) << " taking " << key.length;
}

}  // namespace dos::detail

using dos::detail::decode_key;
using dos::detail::decoded_key;
using dos::detail::key_table;
using dos::detail::make_key_table;
using dos::detail::pc_key;

namespace {

// The flag keeps apart two keys that share a number: ordinary 75 is the letter 'K', extended 75 is
// the Left key.
constexpr pc_key ordinary(unsigned char code) { return {false, code}; }
constexpr pc_key extended(unsigned char code) { return {true, code}; }
constexpr pc_key esc = ordinary(27);
// Stands for bytes that are taken as a key the PC has no code for. This differs from decode_key
// returning nothing at all, which asks for more bytes and takes none.
constexpr std::optional<pc_key> no_code;

// The bytes are a std::string so that a case can hold a NUL, given with its length as in {"\0a",
// 2}; a bare literal would end at the NUL.
struct key_case {
  std::string bytes;
  std::optional<pc_key> key;
  std::size_t length;
};

const key_table no_terminal_strings = make_key_table({});

// An answer that asks for more bytes is an empty optional and never equals a decoded_key, so
// waiting where a key is due fails here.
void expect_key(const key_case& c, const key_table& table, bool more_may_follow) {
  EXPECT_EQ(decode_key(c.bytes, table, more_may_follow), (decoded_key{c.key, c.length}))
      << testing::PrintToString(c.bytes) << (more_may_follow ? " with more to come" : " at the end");
}

// Keys that stand as they are, whether more bytes may follow or not.
void expect_keys(const std::vector<key_case>& cases, const key_table& table = no_terminal_strings) {
  // Only bytes that cannot grow into a longer key belong here: "\x1b[D" does, but a lone "\x1b"
  // waits in the first call and is Esc in the second.
  for (const auto& c : cases) {
    expect_key(c, table, true);
    expect_key(c, table, false);
  }
}

// Keys as they stand when no more bytes follow.
void expect_keys_at_end(const std::vector<key_case>& cases, const key_table& table = no_terminal_strings) {
  for (const auto& c : cases) expect_key(c, table, false);
}

void expect_waits(const std::vector<std::string>& prefixes, const key_table& table = no_terminal_strings) {
  // The empty result compared here is the outer optional, the wait itself. A decoded key without a
  // code would not match it.
  for (const auto& bytes : prefixes) {
    EXPECT_EQ(decode_key(bytes, table, true), std::nullopt) << testing::PrintToString(bytes);
  }
}

}  // namespace

// Bytes 0 and 127 have meanings of their own and follow in the next test, and 27 starts sequences.
// The pairs at the end show that one key is taken at a time: "\r\n" gives 13 and leaves the line
// feed.
TEST(KeyDecoder, AsciiBytesAreTheirOwnCodes) {
  for (int byte = 1; byte < 127; ++byte) {
    if (byte != 27) expect_keys({{std::string(1, static_cast<char>(byte)), ordinary(byte), 1}});
  }
  expect_keys({{"ab", ordinary('a'), 1}, {"\r\n", ordinary(13), 1}, {"\x03\x03", ordinary(3), 1}});
}

TEST(KeyDecoder, BackspaceIsEightAndCtrlAtIsTheNulKey) {
  expect_keys({{"\x7f", ordinary(8), 1}, {"\b", ordinary(8), 1}, {{"\0a", 2}, extended(3), 1}});
}

// Normal mode puts Esc [ before the final letter and application mode Esc O, and both must give
// one code. Home and End each have two numbered forms as well, 1 and 7, 4 and 8. In the last case
// the x after the sequence is left for the next key.
TEST(KeyDecoder, CursorAndEditingKeysInNormalAndApplicationMode) {
  expect_keys({{"\x1b[A", extended(72), 3},  {"\x1bOA", extended(72), 3},  {"\x1b[B", extended(80), 3},
               {"\x1bOB", extended(80), 3},  {"\x1b[D", extended(75), 3},  {"\x1bOD", extended(75), 3},
               {"\x1b[C", extended(77), 3},  {"\x1bOC", extended(77), 3},  {"\x1b[H", extended(71), 3},
               {"\x1bOH", extended(71), 3},  {"\x1b[1~", extended(71), 4}, {"\x1b[7~", extended(71), 4},
               {"\x1b[F", extended(79), 3},  {"\x1bOF", extended(79), 3},  {"\x1b[4~", extended(79), 4},
               {"\x1b[8~", extended(79), 4}, {"\x1b[5~", extended(73), 4}, {"\x1b[6~", extended(81), 4},
               {"\x1b[2~", extended(82), 4}, {"\x1b[3~", extended(83), 4}, {"\x1b[Dx", extended(75), 3}});
}

// Neither numbering runs without gaps, so no single offset leads from one to the other: F5 is 15
// but F6 is 17, F10 is 21 but F11 is 23, and the PC codes jump from 68 for F10 to 133 for F11.
TEST(KeyDecoder, FunctionKeys) {
  expect_keys({{"\x1bOP", extended(59), 3},   {"\x1bOQ", extended(60), 3},   {"\x1bOR", extended(61), 3},
               {"\x1bOS", extended(62), 3},   {"\x1b[11~", extended(59), 5}, {"\x1b[12~", extended(60), 5},
               {"\x1b[13~", extended(61), 5}, {"\x1b[14~", extended(62), 5}, {"\x1b[[A", extended(59), 4},
               {"\x1b[[B", extended(60), 4},  {"\x1b[[C", extended(61), 4},  {"\x1b[[D", extended(62), 4},
               {"\x1b[[E", extended(63), 4},  {"\x1b[15~", extended(63), 5}, {"\x1b[17~", extended(64), 5},
               {"\x1b[18~", extended(65), 5}, {"\x1b[19~", extended(66), 5}, {"\x1b[20~", extended(67), 5},
               {"\x1b[21~", extended(68), 5}, {"\x1b[23~", extended(133), 5}, {"\x1b[24~", extended(134), 5},
               {"\x1b[[Ex", extended(63), 4}});
}

// xterm's forms, which tmux also sends: m = 1 + bits, 1 Shift, 2 Alt, 4 Ctrl.
TEST(KeyDecoder, CursorAndEditingKeysWithCtrlOrAlt) {
  // In "\x1b[1;5D" the 5 is 1 + 4, so Ctrl, and D is Left: extended 115 from 6 bytes. The last two
  // cases are shorter forms in which the modifier is the only number.
  expect_keys({{"\x1b[1;5D", extended(115), 6},  {"\x1b[1;5C", extended(116), 6},  {"\x1b[1;5F", extended(117), 6},
               {"\x1b[6;5~", extended(118), 6},  {"\x1b[1;5H", extended(119), 6},  {"\x1b[5;5~", extended(132), 6},
               {"\x1b[1;5A", extended(141), 6},  {"\x1b[1;5B", extended(145), 6},  {"\x1b[2;5~", extended(146), 6},
               {"\x1b[3;5~", extended(147), 6},  {"\x1b[1;3H", extended(151), 6},  {"\x1b[1;3A", extended(152), 6},
               {"\x1b[5;3~", extended(153), 6},  {"\x1b[1;3D", extended(155), 6},  {"\x1b[1;3C", extended(157), 6},
               {"\x1b[1;3F", extended(159), 6},  {"\x1b[1;3B", extended(160), 6},  {"\x1b[6;3~", extended(161), 6},
               {"\x1b[2;3~", extended(162), 6},  {"\x1b[3;3~", extended(163), 6},  {"\x1b[7;5~", extended(119), 6},
               {"\x1b[4;3~", extended(159), 6},  {"\x1bO5D", extended(115), 4},    {"\x1b[5D", extended(115), 4}});
}

TEST(KeyDecoder, FunctionKeysWithShiftCtrlOrAlt) {
  // F1 to F10 have ten codes in a row for each modifier: Shift from 84, Ctrl from 94, Alt from
  // 104, so Ctrl with F5 is 94 + 4 = 98. F11 and F12 stand apart as pairs from 135 on, in the same
  // order of modifiers.
  expect_keys({{"\x1b[1;2P", extended(84), 6},    {"\x1b[1;2Q", extended(85), 6},    {"\x1b[1;2R", extended(86), 6},
               {"\x1b[1;2S", extended(87), 6},    {"\x1b[15;2~", extended(88), 7},   {"\x1b[17;2~", extended(89), 7},
               {"\x1b[18;2~", extended(90), 7},   {"\x1b[19;2~", extended(91), 7},   {"\x1b[20;2~", extended(92), 7},
               {"\x1b[21;2~", extended(93), 7},   {"\x1b[1;5P", extended(94), 6},    {"\x1b[1;5Q", extended(95), 6},
               {"\x1b[1;5R", extended(96), 6},    {"\x1b[1;5S", extended(97), 6},    {"\x1b[15;5~", extended(98), 7},
               {"\x1b[17;5~", extended(99), 7},   {"\x1b[18;5~", extended(100), 7},  {"\x1b[19;5~", extended(101), 7},
               {"\x1b[20;5~", extended(102), 7},  {"\x1b[21;5~", extended(103), 7},  {"\x1b[1;3P", extended(104), 6},
               {"\x1b[1;3Q", extended(105), 6},   {"\x1b[1;3R", extended(106), 6},   {"\x1b[1;3S", extended(107), 6},
               {"\x1b[15;3~", extended(108), 7},  {"\x1b[17;3~", extended(109), 7},  {"\x1b[18;3~", extended(110), 7},
               {"\x1b[19;3~", extended(111), 7},  {"\x1b[20;3~", extended(112), 7},  {"\x1b[21;3~", extended(113), 7},
               {"\x1b[23;2~", extended(135), 7},  {"\x1b[24;2~", extended(136), 7},  {"\x1b[23;5~", extended(137), 7},
               {"\x1b[24;5~", extended(138), 7},  {"\x1b[23;3~", extended(139), 7},  {"\x1b[24;3~", extended(140), 7},
               {"\x1bO2P", extended(84), 4},      {"\x1b[11;5~", extended(94), 7}});
}

// Shift is dropped beside Ctrl or Alt too: 6 is 1 + 1 + 4 and gives the Ctrl code, 4 is 1 + 1 + 2
// and gives the Alt code. Tab is the exception, since Shift with Tab has the code 15.
TEST(KeyDecoder, ShiftLeavesTheCursorAndEditingKeysAsTheyAre) {
  expect_keys({{"\x1b[1;2D", extended(75), 6}, {"\x1b[1;2H", extended(71), 6},  {"\x1b[6;2~", extended(81), 6},
               {"\x1b[3;2~", extended(83), 6}, {"\x1b[1;6D", extended(115), 6}, {"\x1b[5;6~", extended(132), 6},
               {"\x1b[1;4A", extended(152), 6}, {"\x1b[Z", extended(15), 3},    {"\x1b[1;2Z", extended(15), 6}});
}

// Each sequence is still taken to its end, so none of its bytes turn up as typed characters. Ctrl
// with Alt (7) has no code, and the function keys, unlike the cursor keys, do not drop Shift
// beside another modifier. Modifiers 0 and 9 are outside 1 to 8, and a form that ends in a letter
// needs 1 as its first number.
TEST(KeyDecoder, OtherCombinationsHaveNoCode) {
  expect_keys({{"\x1b[1;7D", no_code, 6},  {"\x1b[3;7~", no_code, 6},  {"\x1b[1;4P", no_code, 6},
               {"\x1b[1;6P", no_code, 6},  {"\x1b[15;6~", no_code, 7}, {"\x1b[1;8H", no_code, 6},
               {"\x1b[1;9D", no_code, 6},  {"\x1b[1;0D", no_code, 6},  {"\x1b[2;5D", no_code, 6},
               {"\x1b[1;5Z", no_code, 6},  {"\x1b[1;3Z", no_code, 6},  {"\x1b[3;1000~", no_code, 9}});
}

// The last byte carries the modifier here: ^ for Ctrl, $ for Shift and @ for both. So "\x1b[7@" is
// Home with Ctrl, its Shift dropped, while F1 with both has no code. Small letters mean Ctrl after
// Esc O but Shift after Esc [, which leaves the plain cursor codes. Numbers 25 to 34 are function
// keys with Shift already in them, and adding Ctrl to one gives no code.
TEST(KeyDecoder, RxvtForms) {
  expect_keys({{"\x1bOa", extended(141), 3},   {"\x1bOb", extended(145), 3},   {"\x1bOc", extended(116), 3},
               {"\x1bOd", extended(115), 3},   {"\x1b[a", extended(72), 3},    {"\x1b[b", extended(80), 3},
               {"\x1b[c", extended(77), 3},    {"\x1b[d", extended(75), 3},    {"\x1b[7^", extended(119), 4},
               {"\x1b[8^", extended(117), 4},  {"\x1b[5^", extended(132), 4},  {"\x1b[6^", extended(118), 4},
               {"\x1b[2^", extended(146), 4},  {"\x1b[3^", extended(147), 4},  {"\x1b[7$", extended(71), 4},
               {"\x1b[3$x", extended(83), 4},  {"\x1b[7@", extended(119), 4},  {"\x1b[11^", extended(94), 5},
               {"\x1b[21^", extended(103), 5}, {"\x1b[23$", extended(135), 5}, {"\x1b[24^", extended(138), 5},
               {"\x1b[25~", extended(86), 5},  {"\x1b[34~", extended(93), 5},  {"\x1b[11@", no_code, 5},
               {"\x1b[25^", no_code, 5}});
}

// As rxvt sends Alt with a cursor or function key: Esc, then the key.
TEST(KeyDecoder, EscBeforeASequenceIsAltWithItsKey) {
  // The Esc in front adds Alt to whatever the sequence says: with 1;5 that makes Ctrl and Alt,
  // which has no code, and with 1;3 the Alt is there already. The extra Esc counts towards the
  // length.
  expect_keys({{"\x1b\x1b[D", extended(155), 4},   {"\x1b\x1bOA", extended(152), 4}, {"\x1b\x1b[5~", extended(153), 5},
               {"\x1b\x1bOP", extended(104), 4},   {"\x1b\x1b[24~x", extended(140), 6},
               {"\x1b\x1b[1;5D", no_code, 7},      {"\x1b\x1b[1;3D", extended(155), 7},
               {"\x1b\x1b[200~", no_code, 7}});
}

TEST(KeyDecoder, AltWithALetterGivesTheLettersScanCode) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  // In the order of the alphabet, though the codes follow the rows of the keyboard: q to p are 16
  // to 25, a to l are 30 to 38, z to m are 44 to 50.
  const unsigned char scan_codes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char upper = static_cast<char>(letters[i] - 'a' + 'A');
    // The capitals need a byte after them, because Esc O alone could still become a key such as
    // "\x1bOP". A carriage return cannot continue it, so Alt with O is settled at 2 bytes.
    expect_keys({{std::string("\x1b") + letters[i], extended(scan_codes[i]), 2},
                 {std::string("\x1b") + upper + "\r", extended(scan_codes[i]), 2}});
  }
}

TEST(KeyDecoder, AltWithTheTopRow) {
  // The codes follow the key row, so 0 comes after 9. The literals are split because a hex escape
  // takes in every hex digit that follows: "\x1b1" would be a single escape.
  expect_keys({{"\x1b" "1", extended(120), 2}, {"\x1b" "2", extended(121), 2}, {"\x1b" "3", extended(122), 2},
               {"\x1b" "4", extended(123), 2}, {"\x1b" "5", extended(124), 2}, {"\x1b" "6", extended(125), 2},
               {"\x1b" "7", extended(126), 2}, {"\x1b" "8", extended(127), 2}, {"\x1b" "9", extended(128), 2},
               {"\x1b" "0", extended(129), 2}, {"\x1b-", extended(130), 2},    {"\x1b=", extended(131), 2}});
}

TEST(KeyDecoder, AltWithThePunctuationOfTheLetterRows) {
  // Esc [ opens most sequences, so Alt with [ is certain only once a byte follows that cannot
  // continue one, here 3, or when no more bytes come.
  expect_keys({{"\x1b[\x03", extended(26), 2}, {"\x1b]", extended(27), 2},  {"\x1b;", extended(39), 2},
               {"\x1b'", extended(40), 2},  {"\x1b`", extended(41), 2},  {"\x1b\\", extended(43), 2},
               {"\x1b,", extended(51), 2},  {"\x1b.", extended(52), 2},  {"\x1b/", extended(53), 2},
               {"\x1b;x", extended(39), 2}, {"\x1b/\x1b", extended(53), 2}});
  expect_keys_at_end({{"\x1b[", extended(26), 2}});
}

TEST(KeyDecoder, AltWithTheSpaceBarIsTheBlank) { expect_keys({{"\x1b ", ordinary(' '), 2}}); }

// The character after Esc is taken whole, so the two bytes of "é" make a key of length 3 and leave
// no stray byte behind.
TEST(KeyDecoder, AltWithAnyOtherCharacterHasNoCode) {
  expect_keys({{"\x1b~", no_code, 2},   {"\x1b!x", no_code, 2},  {"\x1b{", no_code, 2},   {"\x1b\"", no_code, 2},
               {"\x1b\xc3\xa9", no_code, 3}, {"\x1b\xe2\x82\xac", no_code, 4}});
}

// Alt with Esc, Backspace (127 or 8), Tab and Enter; Ctrl+Alt with a letter
// sends Esc and the letter's control byte, which the PC gives as Alt with the
// letter.
TEST(KeyDecoder, EscBeforeAControlByteIsAltWithItsKey) {
  // A control byte counts as its letter's place in the alphabet: 10 is the tenth letter, j, whose
  // scan code is 36. Bytes 8, 9 and 13 go to Backspace, Tab and Enter instead of h, i and m. Esc
  // Esc needs a byte after it here, since it may also begin Alt with a cursor key.
  expect_keys({{"\x1b\x1bx", extended(1), 2},   {"\x1b\x1b\x1b", extended(1), 2},
               {"\x1b\x1b\x03", extended(1), 2}, {"\x1b\x7f", extended(14), 2},  {"\x1b\b", extended(14), 2},
               {"\x1b\t", extended(165), 2},   {"\x1b\r", extended(28), 2},     {"\x1b\x01", extended(30), 2},
               {"\x1b\x03", extended(46), 2},  {"\x1b\n", extended(36), 2},     {"\x1b\x1a", extended(44), 2}});
  expect_keys_at_end({{"\x1b\x1b", extended(1), 2}});
}

// Esc with Ctrl-@ or with one of the control bytes 28 to 31 is one press
// the PC has no code for: neither Esc nor the other key comes of it.
TEST(KeyDecoder, EscBeforeAnyOtherControlByteIsOneKeyWithNoCode) {
  expect_keys({{{"\x1b\0", 2}, no_code, 2}, {"\x1b\x1c", no_code, 2}, {"\x1b\x1d", no_code, 2},
               {"\x1b\x1e", no_code, 2},    {"\x1b\x1f", no_code, 2}});
}

// Only the Esc is taken; the byte after it is left to be decoded as a key of its own. The literal
// before "A" is split because A is a hex digit and would join the escape.
TEST(KeyDecoder, EscBeforeBytesThatAreNoCharacterIsTheEscKey) {
  expect_keys({{"\x1b\x80", esc, 1}, {"\x1b\xc3" "A", esc, 1}, {"\x1b\xff", esc, 1}});
}

// The length counts UTF-8 bytes, not characters: "─" takes 3 bytes for the one code 196. The last
// two cases show that a second character is left alone.
TEST(KeyDecoder, Utf8CharactersAreTheirCodePageCodes) {
  expect_keys({{"é", ordinary(130), 2},  {"ä", ordinary(132), 2},  {"ü", ordinary(129), 2},  {"ß", ordinary(225), 2},
               {"ñ", ordinary(164), 2},  {"Ç", ordinary(128), 2},  {"ÿ", ordinary(152), 2},  {"─", ordinary(196), 3},
               {"╬", ordinary(206), 3},  {"█", ordinary(219), 3},  {"■", ordinary(254), 3},  {"₧", ordinary(158), 3},
               {"\u00a0", ordinary(255), 2}, {"é!", ordinary(130), 2}, {"éé", ordinary(130), 2}});
}

// "☺" and "⌂" are PC symbols for the codes 1 and 127, but typed characters are matched with the
// upper half only. The last two cases are well-formed UTF-8 as well, a control character and the
// highest code point, and so are taken whole.
TEST(KeyDecoder, CharactersTheCodePageLacksAreWholeKeysWithNoCode) {
  expect_keys({{"€", no_code, 3},  {"中", no_code, 3},   {"😀", no_code, 4},   {"☺", no_code, 3},
               {"⌂", no_code, 3},  {"¤x", no_code, 2},   {"\xc2\x80", no_code, 2}, {"\xf4\x8f\xbf\xbf", no_code, 4}});
}

// Each stray byte alone; a lead byte with the continuation bytes that fit
// it, the byte that does not fit starting the next key.
TEST(KeyDecoder, InvalidUtf8IsTakenAPieceAtATime) {
  // Some lead bytes narrow what may follow: 0xE0 needs at least 0xA0, 0xF0 at least 0x90, while
  // 0xED must stay below 0xA0 and 0xF4 below 0x90. Otherwise the lead byte goes alone. "\xe2\x94"
  // followed by A loses both its bytes, which did fit. In the last case the Esc stays, so the Left
  // key after the broken character still comes through.
  expect_keys({{"\x80", no_code, 1},          {"\xbf\xbf", no_code, 1},        {"\xc0\x80", no_code, 1},
               {"\xc1\xbf", no_code, 1},      {"\xf5\x80\x80\x80", no_code, 1}, {"\xff", no_code, 1},
               {"\xe0\x80\x80", no_code, 1},  {"\xe0\x9f\xbf", no_code, 1},    {"\xf0\x8f\xbf\xbf", no_code, 1},
               {"\xed\xa0\x80", no_code, 1},  {"\xf4\x90\x80\x80", no_code, 1}, {"\xc3" "A", no_code, 1},
               {"\xc3\xc3\xa9", no_code, 1},  {"\xe2\x94" "A", no_code, 2},   {"\xf0\x9f\x98" "A", no_code, 3},
               {"\xe2\x1b[D", no_code, 1}});
}

TEST(KeyDecoder, AnUnfinishedCharacterWaitsForItsRestOrIsAKeyWithNoCode) {
  expect_waits({"\xc3", "\xe2", "\xe2\x94", "\xf0", "\xf0\x9f\x98", "\x1b\xc3", "\x1b\xf0\x9f"});
  // When the rest does not come, the bytes so far are one key without a code. After an Esc only
  // the Esc is taken, and the unfinished character is decoded again on its own.
  expect_keys_at_end({{"\xc3", no_code, 1},
                      {"\xe2\x94", no_code, 2},
                      {"\xf0\x9f\x98", no_code, 3},
                      {"\x1b\xc3", esc, 1},
                      {"\x1b\xe2\x94", esc, 1}});
}

// Mouse reports, focus events, bracketed paste, keys the PC lacks.
TEST(KeyDecoder, ACompleteSequenceWithoutAPcCodeIsOneKeyWithNoCode) {
  for (const std::string sequence :
       {"\x1b[<0;12;5M", "\x1b[<0;12;5m", "\x1b[I", "\x1b[O", "\x1b[200~", "\x1b[201~", "\x1b[99z", "\x1b[9~",
        "\x1b[1;5;3D", "\x1b[?1;2c", "\x1b[1 q", "\x1b[27;5;9~", "\x1b[97;5u", "\x1b[E", "\x1bOx",
        "\x1bO5x", "\x1bOE", "\x1bOM", "\x1b[[F", "\x1b[$", "\x1b[:3~"}) {
    // The added x must stay out of the length, which shows that the end of the sequence was found
    // and the next key is not swallowed.
    expect_keys({{sequence + "x", no_code, sequence.size()}});
  }
}

TEST(KeyDecoder, ABrokenSequenceIsTakenUpToTheByteThatBreaksIt) {
  // The breaking byte is not part of the length, so in "\x1b[1;5\x1b[D" five bytes go and a whole
  // Left key remains. When the break comes right after Esc [ or Esc O, nothing of a sequence was
  // there, and the two bytes are Alt with [ or O.
  expect_keys({{"\x1b[1\x03", no_code, 3},        {"\x1b[1;5\x1b[D", no_code, 5}, {"\x1b[ 1", no_code, 3},
               {"\x1b[1\xc3\xa9", no_code, 3},    {"\x1b[[1", no_code, 3},         {"\x1b[[\r", no_code, 3},
               {"\x1bO5\r", no_code, 3},          {"\x1b[\x03", extended(26), 2},  {"\x1bO\x03", extended(24), 2},
               {"\x1bO\x1b", extended(24), 2},    {"\x1bO ", extended(24), 2},     {"\x1b[\x1b[D", extended(26), 2}});
}

TEST(KeyDecoder, WhatCameInTimeIsDecodedAsItStands) {
  // An opener alone turns back into the Alt key it could also be, but with a parameter begun it is
  // a broken sequence without a code. After two Escs an unfinished sequence gives up only the
  // first Esc: "\x1b\x1b[1" takes 1 byte and leaves "\x1b[1" for the next call.
  expect_keys_at_end({{"\x1b", esc, 1},
                      {"\x1bO", extended(24), 2},
                      {"\x1b[", extended(26), 2},
                      {"\x1b[1", no_code, 3},
                      {"\x1b[1;5", no_code, 5},
                      {"\x1b[[", no_code, 3},
                      {"\x1bO5", no_code, 3},
                      {"\x1b\x1b", extended(1), 2},
                      {"\x1b\x1b[1", esc, 1},
                      {"\x1b\x1bO", esc, 1}});
}

TEST(KeyDecoder, MoreBytesAreWantedWhileAKeyCanGrow) {
  // Most of these bytes also stand in the test above, where they are decoded because nothing more
  // follows. Here each could still become a longer key, as "\x1b\x1b" could become Alt with Left.
  expect_waits({"\x1b", "\x1b[", "\x1b[1", "\x1b[1;", "\x1b[1;5", "\x1b[2", "\x1b[[", "\x1b[<0;12", "\x1b[1 ",
                "\x1bO", "\x1bO5", "\x1b\x1b", "\x1b\x1b[", "\x1b\x1b[1;5", "\x1b\x1bO"});
}

TEST(KeyDecoder, NoSequenceKeepsAKeyReadWaitingBeyondItsLongest) {
  // This makes 31 bytes, one short of the longest sequence that is taken. The 32nd byte settles
  // the key whether it ends the sequence or not, and what follows stays for later keys. An Esc in
  // front is not counted in the 32: with it, 32 bytes still wait, and one more digit gives up the
  // Esc alone.
  const std::string start = "\x1b[" + std::string(29, '1');
  expect_waits({start, "\x1b" + start});
  expect_keys({{start + "~", no_code, 32},
               {start + "1", no_code, 32},
               {start + "11~", no_code, 32},
               {start + std::string(100, '1'), no_code, 32},
               {"\x1b" + start + "1", esc, 1}});
}

TEST(KeyDecoder, TheTerminalsOwnStringsComeFirst) {
  // The strings overlap on purpose. Some begin like others, "\x1b[D" is given to F1 although it is
  // commonly Left, and a few are unfit as keys: a printable one, an empty one and a lone Esc.
  const auto table = make_key_table({{"kcub1", "\x1b[99z"},
                                     {"kf4", "\x1b[99"},
                                     {"kf1", "\x1b[D"},
                                     {"khome", "\x1b[Dz"},
                                     {"kbs", "\x1b[bs"},
                                     {"kLFT5", "\x1b[5z"},
                                     {"kRIT", "\x1b[6z"},
                                     {"kDC3", "\x1b[7z"},
                                     {"kcbt", "\x1b[9z"},
                                     {"kf12", "\x1bOz"},
                                     {"kcuu1", "k"},
                                     {"kf2", ""},
                                     {"kf3", "\x1b"},
                                     {"kmous", "\x1b[M"},
                                     {"clear", "\x1b[H\x1b[2J"}});
  // The longest string that fits wins: "\x1b[99z" is Left, and "\x1b[99x" falls back to the four
  // bytes of kf4. The unfit strings change nothing, so "k" stays a letter. kmous is a known key
  // without a PC code, and its bytes are taken. clear names no key, so "\x1b[H" is Home at once
  // and does not wait for the rest of that string.
  expect_keys({{"\x1b[99z", extended(75), 5},
               {"\x1b[99x", extended(62), 4},
               {"\x1b[Dz", extended(71), 4},
               {"\x1b[Dx", extended(59), 3},
               {"\x1b[bs", ordinary(8), 4},
               {"\x1b[5z", extended(115), 4},
               {"\x1b[6z", extended(77), 4},
               {"\x1b[7z", extended(163), 4},
               {"\x1b[9z", extended(15), 4},
               {"\x1bOz", extended(134), 3},
               {"k", ordinary('k'), 1},
               {"\x1b[M", no_code, 3},
               {"\x1bOD", extended(75), 3},
               {"\x1b[H", extended(71), 3}},
              table);
  // Both are whole keys, yet khome and kbs go on from them with one more byte, so they are settled
  // only when nothing follows.
  expect_waits({"\x1b[D", "\x1b[b"}, table);
  expect_keys_at_end({{"\x1b[D", extended(59), 3}, {"\x1b[b", extended(80), 3}, {"\x1b", esc, 1}}, table);
}

// Backspace's string may be one control byte; none other may, nor a
// printable one.
TEST(KeyDecoder, BackspacesOwnControlByte) {
  expect_keys({{"\x17", ordinary(8), 1}}, make_key_table({{"kbs", "\x17"}}));
  expect_keys({{"h", ordinary('h'), 1}}, make_key_table({{"kbs", "h"}}));
  // F1 may not claim a control byte, so the byte stays the ordinary key 23.
  expect_keys({{"\x17", ordinary(0x17), 1}}, make_key_table({{"kf1", "\x17"}}));
}
