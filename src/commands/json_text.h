#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorven {

// The JSON the commands write, one object a line.

// Appends `text` (UTF-8) as a JSON string: in quotes, with quotes, backslashes and control characters
// escaped.
void appendJsonString(std::string& json, std::string_view text);

// A JSON object, its members added in order.
class JsonObject {
 public:
  JsonObject& add(std::string_view name, std::string_view text);
  JsonObject& add(std::string_view name, const char* text) { return add(name, std::string_view(text)); }
  JsonObject& add(std::string_view name, uint64_t number);
  JsonObject& add(std::string_view name, bool truth);
  // A member whose value is JSON already: a number in a form of its own, an object, an array.
  JsonObject& addJson(std::string_view name, std::string_view json);
  // The object's text.
  std::string text() const { return json_ + "}"; }

 private:
  void startMember(std::string_view name);

  std::string json_ = "{";
};

// A JSON array of the texts of `items`, each made by `json(item)`.
template <typename Items, typename Json>
std::string jsonArray(const Items& items, Json&& json) {
  std::string array = "[";
  for (const auto& item : items) {
    if (array.size() > 1) array += ',';
    array += json(item);
  }
  return array + "]";
}

}  // namespace gorven
