#include "commands/json_text.h"

namespace gorven {

void appendJsonString(std::string& json, std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  json += '"';
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (code < 0x20) {
      json += "\\u00";
      json += kHexDigits[code >> 4];
      json += kHexDigits[code & 0xF];
    } else {
      json += c;
    }
  }
  json += '"';
}

void appendJsonMember(std::string& json, std::string_view name, std::string_view text) {
  appendJsonString(json, name);
  json += ':';
  appendJsonString(json, text);
}

void appendJsonMember(std::string& json, std::string_view name, uint64_t number) {
  appendJsonString(json, name);
  json += ':';
  json += std::to_string(number);
}

}  // namespace gorven
