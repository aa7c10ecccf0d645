/*
 * Words the kinship between an ancestor and a later person on the line, and puts the sentence out.
 * relationshipPhrase takes its middle from relationshipWords, and writeRelationshipPhrase sends a
 * finished phrase to the screen and, separately, to file and printer.
 */
#include "charts/relationship_phrase.h"

#include "platform/base/number_to_text.h"

namespace gorven {

std::string relationshipWords(int k, char ancestorSex) {
  if (ancestorSex != 'M' && ancestorSex != 'F') return "";
  std::string parent = ancestorSex == 'M' ? "father of " : "mother of ";
  switch (k) {
    case 2:
      return parent;
    case 3:
      return "grand" + parent;
    case 4:
      return "greatgrand" + parent;
    // For k = 5 the number is 5 - 3 = 2; a k of 1 or less also ends here and gives an empty text.
    default:
      // The count is the number of greats: the fifth person's ancestor is a great-great-grandparent.
      return k >= 5 ? numberInText(k - 3) + " ggrand" + parent : "";
  }
}

std::string relationshipPhrase(std::string_view ancestorName, char ancestorSex, int k,
                               std::string_view descendantName) {
  return std::string(ancestorName) + " is the " + relationshipWords(k, ancestorSex) +
         std::string(descendantName);
}

void writeRelationshipPhrase(ChartOutput& output, const std::string& phrase) {
  output.writeScreenLine(ConsoleLine{});
  output.writeScreenLine(ConsoleLine{ConsolePiece{6, kNormal, phrase}});
  output.writeFileAndPrinterLine("");
  output.writeFileAndPrinterLine("      " + phrase);
}

}  // namespace gorven
