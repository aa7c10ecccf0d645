#include "index/index_lines.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace gorven {

namespace {

constexpr size_t kNumberWidth = 16;
constexpr size_t kRinWidth = 8;
constexpr uint32_t kEightDigits = 100'000'000;

// Writes the eight digits of `value` (below 10^8), leading zeros included. It runs three times for every
// line, so the digits are worked out side by side in one 64-bit word: first the two halves of four digits
// in 32-bit lanes, then their pairs in 16-bit lanes, then single digits in bytes, first digit lowest.
void writeEightDigits(uint32_t value, char* out) {
  uint64_t lanes = (value / 10000) | (uint64_t{value % 10000} << 32);
  // x * 10486 >> 20 is x / 100 for every x below 10^4, and x * 103 >> 10 is x / 10 below 100.
  uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007Full;
  lanes = hundreds | ((lanes - hundreds * 100) << 16);
  uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000Full;
  lanes = tens | ((lanes - tens * 10) << 8);
  lanes += 0x3030303030303030ull;  // "0" in every byte
  // The lowest byte is the first in memory.
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(out, &lanes, sizeof lanes);
}

// True for a whole number from 0 (not -0) to below `limit`.
bool isWholeNumberBelow(float rin, float limit) {
  return rin >= 0 && rin < limit && std::floor(rin) == rin && !std::signbit(rin);
}

// The RIN's text where it does not fit the eight characters: its shortest form that reads back exactly.
std::string_view longRinText(float rin, std::array<char, 32>& buffer) {
  std::to_chars_result result;
  if (isWholeNumberBelow(rin, 0x1p63f)) {
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<uint64_t>(rin));
  } else {
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rin);
  }
  return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}

// Writes `digits` padded with "0" on the left to `width` characters.
char* writePadded(std::string_view digits, size_t width, char* out) {
  for (size_t i = digits.size(); i < width; ++i) *out++ = '0';
  for (char digit : digits) *out++ = digit;
  return out;
}

}  // namespace

char* writeIndexLine(const IndexEntry& entry, char* out) {
  const auto number = static_cast<uint64_t>(entry.number);
  // The upper eight digits are zeros for numbers below 10^8, which is all of most indexes.
  if (number < kEightDigits) {
    std::memcpy(out, "00000000", kNumberWidth / 2);
  } else {
    writeEightDigits(static_cast<uint32_t>(number / kEightDigits), out);
  }
  writeEightDigits(static_cast<uint32_t>(number % kEightDigits), out + kNumberWidth / 2);
  out += kNumberWidth;
  if (isWholeNumberBelow(entry.rin, static_cast<float>(kEightDigits))) {
    writeEightDigits(static_cast<uint32_t>(entry.rin), out);
    return out + kRinWidth;
  }
  std::array<char, 32> buffer;
  return writePadded(longRinText(entry.rin, buffer), kRinWidth, out);
}

IndexLineFile::IndexLineFile(FileSystem& files, const char* path) {
  mustSucceed(files.createTextFile(path, &file_));
}

void IndexLineFile::add(const IndexEntry& entry) {
  char* out = waiting_.data() + waitingLength_;
  if (waitingLength_ > 0) {
    *out++ = '\r';
    *out++ = '\n';
  }
  waitingLength_ = static_cast<size_t>(writeIndexLine(entry, out) - waiting_.data());
  if (waitingLength_ >= kWaitingBytes) writeWaitingLines();
}

void IndexLineFile::close() {
  if (waitingLength_ > 0) writeWaitingLines();
  mustSucceed(file_->close());
}

void IndexLineFile::writeWaitingLines() {
  mustSucceed(file_->writeLine({waiting_.data(), waitingLength_}));
  waitingLength_ = 0;
}

}  // namespace gorven
