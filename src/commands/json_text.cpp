/*
 * Builds JSON text by appending to one string, without a tree of values in between. Each member
 * goes through startMember, which writes the comma, the name and the colon, and its value follows
 * at once.
 */
#include "commands/json_text.h"

namespace gorven {

void appendJsonString(std::string& json, std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  json += '"';
  for (char c : text) {
    // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for control
    // characters below 0x20.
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

void JsonObject::startMember(std::string_view name) {
  // The text starts as "{", so a length above 1 means that a member stands before this one.
  if (json_.size() > 1) json_ += ',';
  appendJsonString(json_, name);
  json_ += ':';
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text) {
  startMember(name);
  appendJsonString(json_, text);
  return *this;
}

JsonObject& JsonObject::add(std::string_view name, uint64_t number) {
  return addJson(name, std::to_string(number));
}

JsonObject& JsonObject::add(std::string_view name, bool truth) {
  return addJson(name, truth ? "true" : "false");
}

// The value is appended unchecked; the caller answers for its being valid JSON.
JsonObject& JsonObject::addJson(std::string_view name, std::string_view json) {
  startMember(name);
  json_ += json;
  return *this;
}

}  // namespace gorven
