#include "platform/base/shown_text.h"

#include <array>
#include <cstdio>

namespace gorven {
namespace {

// The escape of the control character `byte`, "\x1b" or "\u009b" for `prefix` "x" or "u00".
void appendEscape(std::string& shown, const char* prefix, unsigned char byte) {
  std::array<char, 8> escape{};
  std::snprintf(escape.data(), escape.size(), "\\%s%02x", prefix, byte);
  shown += escape.data();
}

}  // namespace

std::string withControlsShown(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '\r') {
      shown += "\\r";
    } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
      appendEscape(shown, "x", byte);
    } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // U+0080 to U+009F in UTF-8: C2 80 to C2 9F.
      appendEscape(shown, "u00", static_cast<unsigned char>(text[++i]));
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace gorven
