#include "charts/descendant_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "charts/relationship_phrase.h"
#include "platform/base/cp437.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

constexpr int kPageLines = 52;
// A new printer page begins with four empty lines after the form-feed line, and no header.
constexpr int kPageTopLines = 4;
// The console column of a place, and the width of the printed field before it.
constexpr int kPlaceColumn = 38;
constexpr size_t kPrintedFieldWidth = 38;

// The title goes to the chart file and the printer only: in the file the centred title and a line of one
// blank, on the printer a block of five lines that begins the first page.
void writeTitle(ChartOutput& output, std::string_view title) {
  const std::string centred = centredTitle(title);
  output.writeFileLine(centred);
  output.writeFileLine(" ");
  for (const std::string& line : {std::string(), std::string(), std::string(), centred, std::string()}) {
    output.writePrinterLine(line);
  }
  output.startPrinterPage(5);
}

// The printer job is named after the two ends of the line, as the chart writes their names.
void titleJob(const Database& db, ChartOutput& output, Rin ancestorRin, Rin descendantRin) {
  const auto nameOf = [&](Rin rin) { return descentName(readPersonTexts(db, readIndividual(db, rin), rin)); };
  output.titlePrinterJob("GORVEN descendant chart: " + nameOf(ancestorRin) + " to " + nameOf(descendantRin));
}

// A dated line ("Born:", "Died:", "Marr:") in both forms. A date too long for the printed field is kept
// apart from the place by one blank.
void addDatedLine(DescentLines& lines, int indentColumn, std::string_view label, const std::string& date,
                  const std::string& place) {
  lines.console.push_back({ConsolePiece{indentColumn, kNormal, std::string(label) + date},
                           ConsolePiece{kPlaceColumn, kNormal, place}});
  std::string printed = std::string(static_cast<size_t>(indentColumn) + 5, ' ') + std::string(label) + date;
  const size_t width = utf8Length(printed);
  if (width < kPrintedFieldWidth) {
    printed.append(kPrintedFieldWidth - width, ' ');
  } else if (width > kPrintedFieldWidth && !place.empty()) {
    printed += ' ';
  }
  lines.printed.push_back(printed + place);
}

void addBirthAndDeathLines(DescentLines& lines, const PersonTexts& person, int indentColumn) {
  addDatedLine(lines, indentColumn, "Born:", person.birth, person.birthPlace);
  addDatedLine(lines, indentColumn, "Died:", person.death, person.deathPlace);
}

void writeDescentLines(ChartOutput& output, const DescentLines& lines) {
  for (const ConsoleLine& line : lines.console) output.writeScreenLine(line);
  for (const std::string& line : lines.printed) output.writeFileAndPrinterLine(line);
}

void printDescentSpouse(const Database& db, ChartOutput& output, const DescentState& state,
                        const IndividualRecord& person) {
  const std::optional<Spouse> spouse = spouseOf(db, person);
  if (!spouse) return;
  writeDescentLines(output, descentSpouseLines(readSpouseTexts(db, *spouse),
                                               readMarriageTexts(db, spouse->marriage), state.indentColumn));
}

DescentStep endDescentEntry(ChartOutput& output, DescentState& state, Rin rin) {
  if (rin == state.chosenDescendantRin || state.currentNumber == 1) return DescentStep::kLineComplete;
  if (output.takes(ChartForm::kPrinter) && output.printerLinesOnPage() > kPageLines) {
    output.endPrinterPage();
    for (int i = 0; i < kPageTopLines; ++i) output.writePrinterLine("");
    output.startPrinterPage(kPageTopLines);
  }
  state.currentNumber = std::floor(state.currentNumber / 2);
  ++state.generationCounter;
  if (state.generationCounter > 9) state.indentColumn = 9;
  return DescentStep::kLineGoesOn;
}

// Numbers below 1 or not finite come only from a damaged index; halving them would never end.
bool canHalve(double number) { return number >= 1 && std::isfinite(number); }

// The entries that a scan from the last entry to the first can print after the ancestor at `number`: those
// of a number that halving it reaches, down to 1. Kept in the order of `entries`; in a sorted index there is
// one for each person of the line.
std::vector<IndexEntry> entriesBelowOnTheLine(EntrySource& entries, double number) {
  std::vector<double> halvings;  // descending
  for (double m = number; canHalve(m) && m > 1;) {
    m = std::floor(m / 2);
    halvings.push_back(m);
  }
  std::vector<IndexEntry> found;
  entries.forEach([&](const IndexEntry& entry) {
    const auto at = std::lower_bound(halvings.begin(), halvings.end(), entry.number, std::greater<>());
    if (at != halvings.end() && *at == entry.number) found.push_back(entry);
  });
  return found;
}

// Prints the chosen ancestor, then each person of the line that the scan of the entries from the last to
// the first meets. Returns whether the line was completed.
bool printLine(const Database& db, EntrySource& entries, ChartOutput& output, DescentState& state,
               const LineOfDescent& line) {
  state.currentNumber = line.ancestor.number;
  if (printDescentBlock(db, output, state, line.ancestor.rin) == DescentStep::kLineComplete) return true;
  const std::vector<IndexEntry> below = entriesBelowOnTheLine(entries, line.ancestor.number);
  for (auto entry = below.rbegin(); entry != below.rend(); ++entry) {
    if (entry->number != state.currentNumber) continue;
    if (printDescentBlock(db, output, state, entry->rin) == DescentStep::kLineComplete) return true;
  }
  return false;
}

// The numbers the index holds for the chosen ancestor and the chosen descendant, in the index's order.
struct PairNumbers {
  std::vector<double> ancestor;
  std::vector<double> descendant;
};

PairNumbers readPairNumbers(EntrySource& entries, Rin ancestorRin, Rin descendantRin) {
  PairNumbers numbers;
  entries.forEach([&](const IndexEntry& entry) {
    if (entry.rin == ancestorRin) numbers.ancestor.push_back(entry.number);
    if (entry.rin == descendantRin) numbers.descendant.push_back(entry.number);
  });
  return numbers;
}

// The lowest of `sortedNumbers` that halving `ancestorNumber` again and again arrives at.
std::optional<double> lowestHalvingIn(double ancestorNumber, const std::vector<double>& sortedNumbers) {
  if (!canHalve(ancestorNumber)) return std::nullopt;
  // Halving k times gives the whole part of n / 2^k: the halvings that stay above 2^(e + 1), where 2^e is
  // the highest power of two not above the highest of the numbers, are passed over at once.
  const int passedOver = std::ilogb(ancestorNumber) - std::ilogb(std::max(sortedNumbers.back(), 1.0)) - 1;
  double m = passedOver > 0 ? std::floor(std::ldexp(ancestorNumber, -passedOver)) : ancestorNumber;
  std::optional<double> lowest;
  while (m > sortedNumbers.front() && canHalve(m)) {
    m = std::floor(m / 2);
    if (m <= sortedNumbers.back() && std::binary_search(sortedNumbers.begin(), sortedNumbers.end(), m)) {
      lowest = m;
    }
  }
  return lowest;
}

// The line whose descendant number is the lowest that any of the ancestor's numbers halves down to, from
// the highest ancestor number that halves down to it. Each ancestor number costs its halvings, each looked
// up in the descendant's numbers: an ancestor can hold hundreds of thousands of numbers.
std::optional<LineOfDescent> searchLineOfDescent(PairNumbers numbers, Rin ancestorRin) {
  // No halving equals a number that is not finite; sorting needs numbers that compare.
  std::vector<double>& descendant = numbers.descendant;
  std::erase_if(descendant, [](double number) { return !std::isfinite(number); });
  if (descendant.empty()) return std::nullopt;
  std::sort(descendant.begin(), descendant.end());
  std::optional<LineOfDescent> line;
  for (double ancestor : numbers.ancestor) {
    const std::optional<double> reached = lowestHalvingIn(ancestor, descendant);
    if (!reached) continue;
    if (!line || *reached < line->descendantNumber ||
        (*reached == line->descendantNumber && ancestor > line->ancestor.number)) {
      line = LineOfDescent{IndexEntry{ancestor, ancestorRin}, *reached};
    }
  }
  return line;
}

// The dialogue's line: see findLineOfDescent.
std::optional<LineOfDescent> lineOfDescentIn(PairNumbers numbers, Rin ancestorRin) {
  if (numbers.ancestor.empty() || numbers.descendant.empty()) return std::nullopt;
  const Rin rin = ancestorRin;
  // In a sorted index the ancestor's last number is its highest and the descendant's first its lowest; a
  // line between them is the line.
  const double ancestorLast = numbers.ancestor.back();
  const double descendantFirst = numbers.descendant.front();
  if (descendsTo(ancestorLast, descendantFirst)) return LineOfDescent{{ancestorLast, rin}, descendantFirst};
  return searchLineOfDescent(std::move(numbers), rin);
}

// Numbers run from 1 to 2^52: no two lie more than 52 generations apart.
constexpr int kMostGenerationsApart = 52;

// The line of the fewest generations between a number of the ancestor and one of the descendant, ending at
// the lowest such number of the descendant, from the lowest number of the ancestor above it. Each number
// of the descendant costs a search of the ancestor's sorted numbers for each generation above it, until a
// line is found or no shorter one can be.
std::optional<LineOfDescent> nearestLineOfDescentIn(PairNumbers numbers, Rin ancestorRin) {
  std::erase_if(numbers.descendant, [](double number) { return !canHalve(number); });
  std::erase_if(numbers.ancestor, [](double number) { return !canHalve(number); });
  std::sort(numbers.descendant.begin(), numbers.descendant.end());
  std::sort(numbers.ancestor.begin(), numbers.ancestor.end());
  std::optional<LineOfDescent> nearest;
  int fewest = std::numeric_limits<int>::max();
  for (double descendant : numbers.descendant) {
    // The numbers k generations above `descendant` run from descendant x 2^k below (descendant + 1) x 2^k;
    // both are exact, as both numbers are whole and at most 2^52.
    for (int k = 1; k < fewest && k <= kMostGenerationsApart; ++k) {
      const auto above =
          std::lower_bound(numbers.ancestor.begin(), numbers.ancestor.end(), std::ldexp(descendant, k));
      if (above == numbers.ancestor.end() || *above >= std::ldexp(descendant + 1, k)) continue;
      nearest = LineOfDescent{IndexEntry{*above, ancestorRin}, descendant};
      fewest = k;
    }
  }
  return nearest;
}

}  // namespace

bool printDescentChart(const Database& db, EntrySource& entries, ChartOutput& output,
                       const LineOfDescent& line, Rin descendantRin, std::string_view title) {
  if (output.takes(ChartForm::kPrinter)) titleJob(db, output, line.ancestor.rin, descendantRin);
  if (output.takes(ChartForm::kFile) || output.takes(ChartForm::kPrinter)) writeTitle(output, title);
  DescentState state;
  state.chosenDescendantRin = descendantRin;
  if (!printLine(db, entries, output, state, line)) {
    // No phrase and no trailer; what was printed still goes to the printer, and the chart file is closed.
    output.finish();
    return false;
  }
  writeRelationshipPhrase(output, relationshipPhrase(state.ancestorName, state.ancestorSex,
                                                     state.generationCounter, state.descendantName));
  writeChartTrailer(output);
  return true;
}

DescentStep printDescentBlock(const Database& db, ChartOutput& output, DescentState& state, Rin rin) {
  const IndividualRecord person = readIndividual(db, rin);
  const PersonTexts texts = readPersonTexts(db, person, rin);
  writeDescentLines(output, descentPersonLines(texts, state.generationCounter, state.indentColumn));
  if (state.generationCounter == 1) {
    state.ancestorName = descentName(texts);
    state.ancestorSex = person.sex;
  }
  state.descendantName = descentName(texts);
  printDescentSpouse(db, output, state, person);
  return endDescentEntry(output, state, rin);
}

bool descendsTo(double ancestorNumber, double descendantNumber) {
  for (double m = ancestorNumber; m > descendantNumber && canHalve(m);) {
    m = std::floor(m / 2);
    if (m == descendantNumber) return true;
  }
  return false;
}

std::optional<LineOfDescent> findLineOfDescent(EntrySource& entries, Rin ancestorRin, Rin descendantRin) {
  return lineOfDescentIn(readPairNumbers(entries, ancestorRin, descendantRin), ancestorRin);
}

LinesOfDescent findLinesOfDescent(EntrySource& entries, Rin ancestorRin, Rin descendantRin) {
  const PairNumbers numbers = readPairNumbers(entries, ancestorRin, descendantRin);
  return {lineOfDescentIn(numbers, ancestorRin), nearestLineOfDescentIn(numbers, ancestorRin)};
}

int personsOnLine(const LineOfDescent& line) {
  return std::ilogb(line.ancestor.number) - std::ilogb(line.descendantNumber) + 1;
}

std::string centredTitle(std::string_view title) {
  const int blanks = 38 - static_cast<int>(utf8Length(title) / 2);
  return std::string(static_cast<size_t>(std::max(blanks, 0)), ' ') + std::string(title);
}

DescentLines descentPersonLines(const PersonTexts& person, int generation, int indentColumn) {
  const std::string nameAndRin = descentName(person) + rinInParentheses(person, "  (");
  DescentLines lines;
  lines.console.push_back({});
  lines.console.push_back(
      {ConsolePiece{0, kNormal, plainNumber(generation) + "> "}, ConsolePiece{0, kBright, nameAndRin}});
  lines.printed.push_back("     " + std::to_string(generation) + "> " + nameAndRin);
  addBirthAndDeathLines(lines, person, indentColumn);
  lines.printed.emplace_back();
  return lines;
}

DescentLines descentSpouseLines(const PersonTexts& spouse, const MarriageTexts& marriage, int indentColumn) {
  const std::string nameAndRin = descentName(spouse) + rinInParentheses(spouse, "  (");
  DescentLines lines;
  lines.console.push_back({});
  lines.console.push_back({ConsolePiece{indentColumn - 2, kNormal, "Spouse: " + nameAndRin}});
  lines.printed.push_back(std::string(static_cast<size_t>(indentColumn) + 3, ' ') + "Spouse:  " + nameAndRin);
  addBirthAndDeathLines(lines, spouse, indentColumn);
  addDatedLine(lines, indentColumn, "Marr:", marriage.date, marriage.place);
  lines.printed.emplace_back();
  return lines;
}

std::string descentName(const PersonTexts& person) {
  return descentGivenName(person.given1) + " " + descentGivenName(person.given2) + " " + person.surname;
}

}  // namespace gorven
