#include "index/index_lines.h"

#include <charconv>
#include <cmath>

namespace gorven {

namespace {

constexpr size_t kNumberWidth = 16;
constexpr size_t kRinWidth = 8;
constexpr uint32_t kEightDigits = 100'000'000;
// How many bytes of lines wait before they go to the file.
constexpr size_t kWaitingBytes = 64 * 1024;

// "00" to "99", the two digits of every number below 100.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the eight digits of `value` (below 10^8), leading zeros included, two at a time: this runs twice
// for every line.
void writeEightDigits(uint32_t value, char* out) {
  for (int i = 6; i >= 0; i -= 2) {
    const uint32_t pair = value % 100;
    value /= 100;
    out[i] = kDigitPairs[2 * pair];
    out[i + 1] = kDigitPairs[2 * pair + 1];
  }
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

}  // namespace

IndexLine::IndexLine(const IndexEntry& entry) {
  const auto number = static_cast<uint64_t>(entry.number);
  writeEightDigits(static_cast<uint32_t>(number / kEightDigits), characters_.data());
  writeEightDigits(static_cast<uint32_t>(number % kEightDigits), characters_.data() + 8);
  length_ = kNumberWidth;
  if (isWholeNumberBelow(entry.rin, static_cast<float>(kEightDigits))) {
    writeEightDigits(static_cast<uint32_t>(entry.rin), characters_.data() + length_);
    length_ += kRinWidth;
  } else {
    std::array<char, 32> buffer;
    appendPadded(longRinText(entry.rin, buffer), kRinWidth);
  }
}

void IndexLine::appendPadded(std::string_view digits, size_t width) {
  for (size_t i = digits.size(); i < width; ++i) characters_[length_++] = '0';
  for (char digit : digits) characters_[length_++] = digit;
}

IndexLineFile::IndexLineFile(FileSystem& files, Recovery& recovery, const char* path) : recovery_(recovery) {
  recovery_.perform([&] { return files.createTextFile(path, &file_); });
  waiting_.reserve(2 * kWaitingBytes);
}

void IndexLineFile::add(const IndexEntry& entry) {
  if (!waiting_.empty()) waiting_ += "\r\n";
  waiting_ += IndexLine(entry).text();
  if (waiting_.size() >= kWaitingBytes) writeWaitingLines();
}

void IndexLineFile::close() {
  if (!waiting_.empty()) writeWaitingLines();
  recovery_.perform([this] { return file_->close(); });
}

void IndexLineFile::writeWaitingLines() {
  recovery_.perform([this] { return file_->writeLine(waiting_); });
  waiting_.clear();
}

}  // namespace gorven
