#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace gorven::test {
namespace {

// Codes of the keys as a terminal's description might bind them; the mouse's string begins reports in the
// form "button;column;row".
enum : uint32_t { kLeft = 1, kPageUp, kInsert, kF12, kBackspace, kMouse };

const KeyDecoder kDecoder({{"\x1bOD", kLeft},
                           {"\x1b[5~", kPageUp},
                           {"\x1b[2~", kInsert},
                           {"\x1b[24~", kF12},
                           {"\x7f", kBackspace},
                           {"\x1b[<", kMouse}},
                          kMouse);

struct Decoded {
  size_t used;
  TerminalKey key;
};

Decoded decode(const KeyDecoder& decoder, std::string_view bytes, bool complete) {
  Decoded decoded{0, {}};
  decoded.used = decoder.decode(bytes, complete, &decoded.key);
  return decoded;
}

TEST(KeyDecoderTest, BytesBecomeCharactersKeysAndMouseReports) {
  static const struct {
    const char* bytes;
    bool complete;  // no more bytes to come
    size_t used;    // 0: waits for more
    bool isCode;
    uint32_t value;
    int wheel;
  } cases[] = {
      {"ab", false, 1, false, 'a', 0},
      {"\xc3\xa9z", false, 2, false, 0xE9, 0},
      {"\xe2\x82\xac", false, 3, false, 0x20AC, 0},
      {"\xc3", false, 0, false, 0, 0},
      {"\xc3", true, 1, false, 0xFFFD, 0},
      {"\xe2\x82"
       "c",
       false, 2, false, 0xFFFD, 0},
      {"\xff"
       "a",
       false, 1, false, 0xFFFD, 0},
      {"\x1bODx", false, 3, true, kLeft, 0},
      {"\x1b[5~", false, 4, true, kPageUp, 0},
      {"\x7f", false, 1, true, kBackspace, 0},
      // The Escape key alone, Alt and a letter, and a string cut off.
      {"\x1b", false, 0, false, 0, 0},
      {"\x1b", true, 1, false, 0x1b, 0},
      {"\x1bx", false, 1, false, 0x1b, 0},
      {"\x1bO", true, 1, false, 0x1b, 0},
      // A string that begins a longer one waits for it.
      {"\x1b[2", false, 0, false, 0, 0},
      {"\x1b[2~", false, 4, true, kInsert, 0},
      {"\x1b[24~", false, 5, true, kF12, 0},
      // Mouse reports: the wheel away and towards (with Ctrl), a click, a release, cut off, and not one.
      {"\x1b[<64;10;10Mx", false, 12, true, kMouse, -1},
      {"\x1b[<81;1;1M", false, 10, true, kMouse, 1},
      {"\x1b[<0;1;1M", false, 9, true, kMouse, 0},
      {"\x1b[<64;1;1m", false, 10, true, kMouse, 0},
      {"\x1b[<64;1", false, 0, false, 0, 0},
      {"\x1b[<64;1", true, 7, true, kMouse, 0},
      {"\x1b[<x", false, 3, true, kMouse, 0},
  };
  for (const auto& c : cases) {
    const std::string bytes = c.bytes;
    const Decoded decoded = decode(kDecoder, bytes, c.complete);
    EXPECT_EQ(decoded.used, c.used) << ::testing::PrintToString(bytes);
    if (c.used == 0) continue;
    EXPECT_EQ(decoded.key.isCode, c.isCode) << ::testing::PrintToString(bytes);
    EXPECT_EQ(decoded.key.value, c.value) << ::testing::PrintToString(bytes);
    EXPECT_EQ(decoded.key.wheel, c.wheel) << ::testing::PrintToString(bytes);
  }
}

TEST(KeyDecoderTest, ReportsOfThreeBytesFollowTheirString) {
  const KeyDecoder decoder({{"\x1b[M", kMouse}}, kMouse);
  const Decoded wheel = decode(decoder, "\x1b[M`!!", false);
  EXPECT_EQ(wheel.used, 6u);
  EXPECT_EQ(wheel.key.wheel, -1);
  EXPECT_EQ(decode(decoder, "\x1b[Ma!!", false).key.wheel, 1);
  EXPECT_EQ(decode(decoder, "\x1b[M !!", false).key.wheel, 0);
  EXPECT_EQ(decode(decoder, "\x1b[M`!", false).used, 0u);
}

}  // namespace
}  // namespace gorven::test
