/*
 * Shows the range notice on a cleared screen and holds it until a key is pressed.
 */
#include "select/rin_range.h"

#include "app/keyed_prompt.h"
#include "select/console_number.h"

namespace gorven {

void showRinOutOfRange(Console& console, double highestRin) {
  console.clear();
  console.moveTo(4, 15);
  console.print("***  RIN out of range, Press any key to continue  ***");
  console.endLine();
  console.moveTo(5, 24);
  // The second and fourth pieces print highlighted, which are the two limits of the range.
  printKeyedQuestion(console, {" RIN must be between ", "1 ", "and ", plainNumber(highestRin)});
  console.endLine();
  console.readKey();
  console.clear();
}

}  // namespace gorven
