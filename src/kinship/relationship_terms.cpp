/*
 * Puts into English what A is to B, from the links up from A and down to B. The plain term is
 * chosen first by the two counts and the sex of A, then "half" and the word for several couples
 * are put before it.
 */
#include "kinship/relationship_terms.h"

#include <cstdlib>

namespace gorven {
namespace {

std::string bySex(Sex sex, const char* male, const char* female, const char* neutral) {
  return sex == Sex::kMale ? male : sex == Sex::kFemale ? female : neutral;
}

// "2nd", "3rd", "11th", "22nd".
std::string ordinalNumber(int n) {
  // The last two digits go first, so that 112 gives "112th" although it ends in 2.
  const int lastTwo = n % 100;
  const int last = n % 10;
  const char* ending = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                       : last == 1                      ? "st"
                       : last == 2                      ? "nd"
                       : last == 3                      ? "rd"
                                                        : "th";
  return std::to_string(n) + ending;
}

// "" for none, "great-" for one, "2nd great-" for two, and so on.
std::string greats(int count) {
  if (count <= 0) return "";
  if (count == 1) return "great-";
  return ordinalNumber(count) + " great-";
}

std::string removed(int times) {
  if (times == 0) return "";
  if (times == 1) return " once removed";
  if (times == 2) return " twice removed";
  return " " + std::to_string(times) + " times removed";
}

// The term without "half" and "double".
std::string plainTerm(int up, int down, Sex sex) {
  // A is the ancestor here: 4 links down give "2nd great-grandfather".
  if (up == 0) {
    if (down == 1) return bySex(sex, "father", "mother", "parent");
    return greats(down - 2) + bySex(sex, "grandfather", "grandmother", "grandparent");
  }
  if (down == 0) {
    if (up == 1) return bySex(sex, "son", "daughter", "child");
    return greats(up - 2) + bySex(sex, "grandson", "granddaughter", "grandchild");
  }
  if (up == 1 && down == 1) return bySex(sex, "brother", "sister", "sibling");
  // A is a child of the ancestor: 2 links down make an uncle, 3 a great-uncle.
  if (up == 1) return greats(down - 2) + bySex(sex, "uncle", "aunt", "uncle or aunt");
  if (down == 1) {
    // A case of its own, as "grand" only starts at 3 links up; 4 give "great-grandnephew".
    if (up == 2) return bySex(sex, "nephew", "niece", "nephew or niece");
    return greats(up - 3) + bySex(sex, "grandnephew", "grandniece", "grandnephew or grandniece");
  }
  // Both counts are at least 2 here. The shorter one sets the degree and the difference the
  // removal: 2 up and 4 down give "first cousin twice removed".
  return ordinalWord(std::min(up, down) - 1) + " cousin" + removed(std::abs(up - down));
}

std::string multiple(int couples) {
  if (couples <= 1) return "";
  if (couples == 2) return "double ";
  if (couples == 3) return "triple ";
  return std::to_string(couples) + "-fold ";
}

}  // namespace

std::string ordinalWord(int n) {
  static const char* const kWords[] = {"first", "second",  "third",  "fourth", "fifth",
                                       "sixth", "seventh", "eighth", "ninth",  "tenth"};
  // Beyond the table numerals take over, as in "11th".
  return n >= 1 && n <= 10 ? kWords[n - 1] : ordinalNumber(n);
}

std::string relationshipTerm(const RelationshipKind& kind, Sex sexOfA) {
  std::string term = plainTerm(kind.up, kind.down, sexOfA);
  // A single word takes the hyphen, "half-brother", and a term with a space does not, "half first
  // cousin".
  if (kind.half) term = (term.find(' ') == std::string::npos ? "half-" : "half ") + term;
  return multiple(kind.couples) + term;
}

std::string spouseTerm(Sex sex) { return bySex(sex, "husband", "wife", "spouse"); }

}  // namespace gorven
