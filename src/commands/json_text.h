#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorven {

// The pieces of the JSON the commands write, one object a line.

// Appends `text` (UTF-8) as a JSON string: in quotes, with quotes, backslashes and control characters
// escaped.
void appendJsonString(std::string& json, std::string_view text);
// Appends `"name":` and the value.
void appendJsonMember(std::string& json, std::string_view name, std::string_view text);
void appendJsonMember(std::string& json, std::string_view name, uint64_t number);

}  // namespace gorven
