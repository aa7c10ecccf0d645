#include "index/index_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace gorven {

namespace {

constexpr size_t kNumberWidth = 16;
constexpr size_t kRinWidth = 8;
constexpr uint32_t kEightDigits = 100'000'000;

// The two digits of every number below 100, "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the four digits of `value` (below 10^4), leading zeros included.
void writeFourDigits(uint32_t value, char* out) {
  std::memcpy(out, &kDigitPairs[2 * size_t{value / 100}], 2);
  std::memcpy(out + 2, &kDigitPairs[2 * size_t{value % 100}], 2);
}

// Writes the eight digits of `value` (below 10^8), leading zeros included. It runs three times for every
// line, so the digits come two at a time from a table; small values, as most RINs are, skip the upper half.
void writeEightDigits(uint32_t value, char* out) {
  if (value < 10000) {
    std::fill_n(out, 4, '0');
  } else {
    writeFourDigits(value / 10000, out);
  }
  writeFourDigits(value % 10000, out + 4);
}

// True for a whole number from 0 (not -0) to below `limit`.
bool isWholeNumberBelow(float rin, float limit) {
  return rin >= 0 && rin < limit && std::floor(rin) == rin && !std::signbit(rin);
}

// True when the RIN's digits fill the eight characters: a whole number from 0 (not -0) below 10^8. Every
// line asks it, so the test is a round trip through a whole number rather than isWholeNumberBelow.
bool fitsEightDigits(float rin) {
  return rin >= 0 && rin < static_cast<float>(kEightDigits) && !std::signbit(rin) &&
         static_cast<float>(static_cast<uint32_t>(rin)) == rin;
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
  const float rin = entry.rin.value();
  if (fitsEightDigits(rin)) {
    writeEightDigits(static_cast<uint32_t>(rin), out);
    return out + kRinWidth;
  }
  std::array<char, 32> buffer;
  return writePadded(longRinText(rin, buffer), kRinWidth, out);
}

IndexLineFile::IndexLineFile(CheckedFileSystem& files, const char* path)
    : file_(files.createTextFile(path)) {}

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
  file_->close();
}

void IndexLineFile::writeWaitingLines() {
  file_->writeLine({waiting_.data(), waitingLength_});
  waitingLength_ = 0;
}

}  // namespace gorven
