#pragma once

// The input of the whole-program fuzz target, as bytes: four 16-bit little-endian lengths, one byte for the
// printer, then the bytes of indiv2.dat, marr2.dat, name2.dat and gorven.idx (each cut short where the
// input ends; an index of no bytes is no index), then the script: the dialogue's answers, one a line, or,
// when its first line is the name of a command ("ahnentafel", "find", ...), that command's line, the name
// and then one argument a line.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gorven::fuzz {

struct ProgramInput {
  // indiv2.dat, marr2.dat, name2.dat, gorven.idx.
  std::array<std::string, 4> files;
  // The printer goes off line at this write (counting from 1), once; 0 for never.
  uint8_t printerFaultAt = 0;
  std::string script;
};

inline constexpr size_t kHeaderBytes = 9;

inline ProgramInput decodeProgramInput(std::string_view bytes) {
  ProgramInput input;
  const auto byteAt = [&](size_t i) -> uint8_t {
    return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
  };
  input.printerFaultAt = byteAt(8);
  size_t position = std::min(kHeaderBytes, bytes.size());
  for (size_t i = 0; i < input.files.size(); ++i) {
    const size_t wanted = size_t{byteAt(2 * i)} | size_t{byteAt(2 * i + 1)} << 8;
    const size_t length = std::min(wanted, bytes.size() - position);
    input.files[i] = std::string(bytes.substr(position, length));
    position += length;
  }
  input.script = std::string(bytes.substr(position));
  return input;
}

inline std::string encodeProgramInput(const ProgramInput& input) {
  std::string bytes;
  for (const std::string& file : input.files) {
    const size_t length = std::min<size_t>(file.size(), 0xFFFF);
    bytes += static_cast<char>(length & 0xFF);
    bytes += static_cast<char>(length >> 8);
  }
  bytes += static_cast<char>(input.printerFaultAt);
  for (const std::string& file : input.files) bytes += file.substr(0, 0xFFFF);
  return bytes + input.script;
}

}  // namespace gorven::fuzz
