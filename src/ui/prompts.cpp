/*
 * Prints questions with highlighted keys, turns a pressed key into a choice number, and shows
 * notices built on both colours. Only the range notice waits for its own key.
 */
#include "ui/prompts.h"

namespace gorven {

void printKeyedQuestion(Console& console, std::initializer_list<std::string_view> pieces) {
  bool highlighted = false;
  for (std::string_view piece : pieces) {
    printIn(console, highlighted ? kBright : kNormal, piece);
    // The colour flips after an empty piece too, so an empty first piece lets a question begin
    // highlighted.
    highlighted = !highlighted;
  }
  console.setColour(kNormal);
}

int waitForChoice(Console& console, std::string_view keySet) {
  char key = console.waitForKey(keySet);
  // In "RrQq", q is at index 3, and 3 / 2 + 1 gives 2, the same as Q at index 2.
  return static_cast<int>(keySet.find(key)) / 2 + 1;
}

void showReenterOrQuit(Console& console, std::initializer_list<std::string_view> pieces) {
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, pieces);
  console.endLine();
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Press <", "R", ">e-enter or <", "Q", ">uit"});
  console.endLine();
}

void showRinOutOfRange(Console& console, std::string_view highestRin) {
  console.clear();
  console.moveTo(4, 15);
  console.print("***  RIN out of range, Press any key to continue  ***");
  console.endLine();
  console.moveTo(5, 24);
  printKeyedQuestion(console, {" RIN must be between ", "1 ", "and ", highestRin});
  console.endLine();
  console.readKey();
  console.clear();
}

}  // namespace gorven
