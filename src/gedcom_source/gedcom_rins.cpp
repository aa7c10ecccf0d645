#include "gedcom_source/gedcom_rins.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace gorven {
namespace {

// The number of a cross-reference of letters and digits ("I669"), when it is one from 1 to 2^24.
std::optional<int> numberOf(std::string_view xref) {
  size_t pos = 0;
  while (pos < xref.size() &&
         ((xref[pos] >= 'A' && xref[pos] <= 'Z') || (xref[pos] >= 'a' && xref[pos] <= 'z'))) {
    ++pos;
  }
  if (pos == xref.size() || xref.size() - pos > 9) return std::nullopt;
  int64_t number = 0;
  for (; pos < xref.size(); ++pos) {
    if (xref[pos] < '0' || xref[pos] > '9') return std::nullopt;
    number = number * 10 + (xref[pos] - '0');
  }
  if (number < 1 || number > static_cast<int64_t>(kMostGedcomPeople)) return std::nullopt;
  return static_cast<int>(number);
}

// Tables by RIN (the parents of every RIN, say) are as long as the highest RIN: numbers far beyond the
// individuals' count would make them many times the size of the file.
constexpr size_t kSparseAllowance = 65536;

}  // namespace

void assignRins(GedcomRecords& records) {
  std::vector<int> numbers;
  numbers.reserve(records.people.size());
  for (const GedcomPerson& person : records.people) {
    const std::optional<int> number = numberOf(person.xref);
    if (!number) break;
    numbers.push_back(*number);
  }
  std::vector<int> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  const size_t densest = 16 * records.people.size() + kSparseAllowance;
  records.rinsFromCrossReferences = numbers.size() == records.people.size() &&
                                    std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
                                    (sorted.empty() || static_cast<size_t>(sorted.back()) <= densest);
  for (size_t i = 0; i < records.people.size(); ++i) {
    records.people[i].rin = records.rinsFromCrossReferences ? numbers[i] : static_cast<int>(i) + 1;
  }
}

}  // namespace gorven
