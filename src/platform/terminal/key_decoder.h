#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gorven {

// One key as the terminal sends it: a character, or the code of a key that the terminal sends as a string
// of bytes (a cursor or function key). A mouse report is the mouse's code, with the wheel's direction when
// it is a turn of the wheel.
struct TerminalKey {
  bool isCode = false;
  uint32_t value = 0;  // the character, or the key's code
  int wheel = 0;       // -1 away from the user (back through the rows), 1 towards; 0 for any other report
};

// Turns the bytes a terminal sends into keys: the strings of its keys (as its description in the terminal
// database gives them) into their codes, the reports that follow the mouse's string into mouse keys, and
// all other bytes into UTF-8 characters. A byte that begins no valid UTF-8 sequence is a key of its own,
// shown as U+FFFD, and a byte that cannot continue one is left for the next key, so no odd input can leave
// the console waiting for bytes that never come.
class KeyDecoder {
 public:
  struct KeyString {
    std::string bytes;
    uint32_t code;
  };

  // `mouseCode` is the code of the key string that begins a mouse report: "ESC [ <" for reports in the
  // form "button;column;row" followed by M or m, "ESC [ M" for reports of three bytes.
  KeyDecoder(std::vector<KeyString> keys, uint32_t mouseCode);

  // Decodes the key that `bytes` (not empty) begin with into `*key` and returns the number of bytes it
  // took; 0 when they may be the start of a key whose other bytes are still to come. With `complete` no
  // more bytes are to come soon, and a key is always taken: a string cut off stands for its bytes as
  // characters.
  size_t decode(std::string_view bytes, bool complete, TerminalKey* key) const;

 private:
  size_t decodeMouseReport(std::string_view bytes, size_t start, bool complete, TerminalKey* key) const;

  std::vector<KeyString> keys_;
  uint32_t mouseCode_;
  // The bytes that some key string begins with.
  std::array<bool, 256> beginsKey_{};
};

}  // namespace gorven
