#include "index/index_lines.h"

#include <charconv>
#include <cmath>
#include <memory>

namespace gorven {

namespace {

constexpr size_t kNumberWidth = 16;
constexpr size_t kRinWidth = 8;

// Room for the digits of any 64-bit number and the shortest form of any float.
using DigitBuffer = std::array<char, 32>;

std::string_view wholeNumberDigits(uint64_t number, DigitBuffer& buffer) {
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
  return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}

std::string_view rinDigits(float rin, DigitBuffer& buffer) {
  constexpr float kWholeNumberLimit = 0x1p63f;
  if (rin >= 0 && rin < kWholeNumberLimit && std::floor(rin) == rin && !std::signbit(rin)) {
    return wholeNumberDigits(static_cast<uint64_t>(rin), buffer);
  }
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rin);
  return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}

}  // namespace

IndexLine::IndexLine(const IndexEntry& entry) {
  DigitBuffer buffer;
  appendPadded(wholeNumberDigits(static_cast<uint64_t>(entry.number), buffer), kNumberWidth);
  appendPadded(rinDigits(entry.rin, buffer), kRinWidth);
}

void IndexLine::appendPadded(std::string_view digits, size_t width) {
  for (size_t i = digits.size(); i < width; ++i) characters_[length_++] = '0';
  for (char digit : digits) characters_[length_++] = digit;
}

void writeIndexLine(TextWriter& file, Recovery& recovery, const IndexEntry& entry) {
  const IndexLine line(entry);
  recovery.perform([&] { return file.writeLine(line.text()); });
}

void writeIndexLines(FileSystem& files, Recovery& recovery, const char* path,
                     std::span<const IndexEntry> entries) {
  std::unique_ptr<TextWriter> file;
  recovery.perform([&] { return files.createTextFile(path, &file); });
  for (const IndexEntry& entry : entries) writeIndexLine(*file, recovery, entry);
  recovery.perform([&] { return file->close(); });
}

}  // namespace gorven
