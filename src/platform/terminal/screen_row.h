#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/terminal/console.h"

namespace gorven {

// One cell of the screen: a code page 437 character and its colour.
struct ScreenCell {
  uint8_t character = ' ';  // code page 437
  Colour colour = kNormal;
};
// One row: its code page 437 bytes and one bit per cell for bright, 90 bytes. Kept this compact so that
// a row that scrolls off is kept in the scrollback by a plain copy.
struct ScreenRow {
  std::array<uint8_t, Console::kColumns> characters;
  std::array<uint8_t, Console::kColumns / 8> bright;

  // Cells count from 0 here.
  ScreenCell cell(size_t index) const {
    return ScreenCell{characters[index], (bright[index / 8] >> (index % 8)) & 1 ? kBright : kNormal};
  }
  void put(size_t index, uint8_t character, Colour colour) {
    characters[index] = character;
    paint(index, 1, colour);
  }
  // Gives `count` cells from `index` on the colour: whole bytes of bits at once, single bits at the ends.
  void paint(size_t index, size_t count, Colour colour) {
    const bool on = colour == kBright;
    const size_t end = index + count;
    size_t c = index;
    for (; c < end && c % 8 != 0; ++c) paintOne(c, on);
    for (; c + 8 <= end; c += 8) bright[c / 8] = on ? 0xFF : 0;
    for (; c < end; ++c) paintOne(c, on);
  }
  void paintOne(size_t index, bool on) {
    const auto bit = static_cast<uint8_t>(1u << (index % 8));
    bright[index / 8] = static_cast<uint8_t>(on ? bright[index / 8] | bit : bright[index / 8] & ~bit);
  }
  void blank() {
    characters.fill(' ');
    bright.fill(0);
  }
};

}  // namespace gorven
