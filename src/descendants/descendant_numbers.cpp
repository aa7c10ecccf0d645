/*
 * Turns the order of a gathered descendancy into the numbers printed beside each person. One pass
 * down the list builds a d'Aboville or Henry number from the parent's finished number and the
 * child's place, so the list must hold every parent before its children. The register needs no
 * parent, as its number is the position in the list plus one.
 */
#include "descendants/descendant_numbers.h"

namespace gorven {

std::optional<Numbering> numberingNamed(std::string_view name) {
  if (name == "register") return Numbering::kRegister;
  if (name == "daboville") return Numbering::kDaboville;
  if (name == "henry") return Numbering::kHenry;
  return std::nullopt;
}

std::vector<std::string> descendantNumbers(const Descendancy& descendancy, Numbering numbering) {
  const std::vector<Descendant>& descendants = descendancy.descendants;
  std::vector<std::string> numbers(descendants.size());
  // The children given so far under each descendant: a parent is given before its children, and each
  // parent's children in their order.
  std::vector<int> childrenGiven(descendants.size(), 0);
  for (size_t i = 0; i < descendants.size(); ++i) {
    const size_t parent = descendants[i].parent;
    if (numbering == Numbering::kRegister || parent == kNoDescendant) {
      numbers[i] = std::to_string(i + 1);
      continue;
    }
    // The count belongs to the parent, not to a marriage: after two children of a first marriage,
    // the first child of the second gets place 3.
    const int place = ++childrenGiven[parent];
    numbers[i] = numbering == Numbering::kDaboville ? numbers[parent] + "." + std::to_string(place)
                                                    : numbers[parent] + henryPlace(place);
  }
  return numbers;
}

std::string henryPlace(int place) {
  if (place >= 1 && place <= 9) return std::string(1, static_cast<char>('0' + place));
  if (place >= 10 && place <= 35) return std::string(1, static_cast<char>('A' + place - 10));
  return "(" + std::to_string(place) + ")";
}

std::string romanNumeral(int number) {
  static constexpr struct {
    int value;
    const char* letters;
  } kNumerals[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                   {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
  std::string roman;
  // The values must stay in falling order, with cm, xc, ix and iv among them: 14 takes x, leaving
  // 4, then iv, giving "xiv". Zero or less gives an empty text.
  for (const auto& numeral : kNumerals) {
    for (; number >= numeral.value; number -= numeral.value) roman += numeral.letters;
  }
  return roman;
}

}  // namespace gorven
