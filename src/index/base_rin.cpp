#include "index/base_rin.h"

#include <limits>
#include <string>

#include "app/keyed_prompt.h"
#include "db/numeric_text.h"

namespace gorven {

namespace {

// A value beyond the range of a float becomes an infinite RIN, which reads a record beyond every file.
float singlePrecision(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (value > kLargest) return std::numeric_limits<float>::infinity();
  if (value < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace

float askBaseRin(Console& console) {
  console.endLine();
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Enter base ", "RIN", "  <ENTER> IF 1 : "});
  const std::string answer = console.readLine();
  if (answer.empty()) return 1;
  return singlePrecision(numericValue(answer));
}

}  // namespace gorven
