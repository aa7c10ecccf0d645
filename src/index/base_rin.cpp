/*
 * Puts one question on the console and turns the typed line into a number.
 */
#include "index/base_rin.h"

#include <string>

#include "app/keyed_prompt.h"
#include "db/numeric_text.h"

namespace gorven {

float askBaseRin(Console& console) {
  console.endLine();
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Enter base ", "RIN", "  <ENTER> IF 1 : "});
  const std::string answer = console.readLine();
  // Answered before the conversion, so a bare Enter never reaches numericValue.
  if (answer.empty()) return 1;
  return singlePrecision(numericValue(answer));
}

}  // namespace gorven
