/*
 * Lays out and prints one person of a chart, with the spouse where the chart shows one. Ahnentafel
 * lines are the same on each target, while descendant lines have a console form and a printed
 * form. The functions that return lines touch no device; the print functions read the records,
 * hand the lines to ChartOutput and then see whether the printer page is full. The caller's
 * ChartState carries the page count and the place on the line from block to block, so one chart
 * must pass the same state throughout.
 */
#include "charts/person_block.h"

#include <cmath>
#include <optional>

#include "select/console_number.h"

namespace gorven {
namespace {

// Both limits are tested after a whole block is written, so a page can run past them but a block
// is not cut by the test.
constexpr int kAhnentafelPageLines = 56;
constexpr int kDescentPageLines = 52;
// Descendant layout: the console column of a place, and the width of the printed field before it.
constexpr int kPlaceColumn = 38;
constexpr size_t kPrintedFieldWidth = 38;

// The marriage record stays with the spouse's RIN because the "Marr:" line is built from it.
struct Spouse {
  int rin;
  MarriageRecord marriage;
};

// The spouse is the wife of a man and the husband of anyone else. A marriage link or a spouse's RIN that is
// not above 0 means no spouse; such a link is never read.
std::optional<Spouse> spouseOf(const Database& db, const IndividualRecord& person) {
  if (person.marriageLink <= 0) return std::nullopt;
  const MarriageRecord marriage = readMarriage(db, person.marriageLink);
  const int rin = person.sex == 'M' ? marriage.wifeRin : marriage.husbandRin;
  if (rin <= 0) return std::nullopt;
  return Spouse{rin, marriage};
}

std::string rinInParentheses(const PersonTexts& person, std::string_view opening) {
  return std::string(opening) + person.rin + ")";
}

// The death line, only when there is a death date or a death place.
void addAhnentafelDeathLine(const PersonTexts& person, std::vector<std::string>& lines) {
  if (person.death.empty() && person.deathPlace.empty()) return;
  lines.push_back(std::string(21, ' ') + "d:" + person.death + " " + person.deathPlace);
}

// A dated line of the descendant layout ("Born:", "Died:", "Marr:") in both forms. A date too long for
// the printed field is kept apart from the place by one blank.
void addDatedLine(DescentLines& lines, int indentColumn, std::string_view label, const std::string& date,
                  const std::string& place) {
  lines.console.push_back({ConsolePiece{indentColumn, kNormal, std::string(label) + date},
                           ConsolePiece{kPlaceColumn, kNormal, place}});
  // With indentColumn 8 the text before the date takes 13 + 5 = 18 characters. An 11-character
  // date makes 29, filled up to 38; a 20-character date makes exactly 38 and the place follows at
  // once; a 21-character date makes 39 and gets the extra blank.
  std::string printed = std::string(static_cast<size_t>(indentColumn) + 5, ' ') + std::string(label) + date;
  if (printed.size() < kPrintedFieldWidth) {
    printed.resize(kPrintedFieldWidth, ' ');
  } else if (printed.size() > kPrintedFieldWidth && !place.empty()) {
    printed += ' ';
  }
  lines.printed.push_back(printed + place);
}

void addBirthAndDeathLines(DescentLines& lines, const PersonTexts& person, int indentColumn) {
  addDatedLine(lines, indentColumn, "Born:", person.birth, person.birthPlace);
  addDatedLine(lines, indentColumn, "Died:", person.death, person.deathPlace);
}

void writeLines(ChartOutput& output, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) output.writeLine(line);
}

void writePrinterLines(ChartOutput& output, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) output.writePrinterLine(line);
}

void writeDescentLines(ChartOutput& output, const DescentLines& lines) {
  for (const ConsoleLine& line : lines.console) output.writeConsoleLine(line);
  for (const std::string& line : lines.printed) output.writeFileAndPrinterLine(line);
}

PersonTexts readSpouseTexts(const Database& db, const Spouse& spouse) {
  return readPersonTexts(db, readIndividual(db, spouse.rin), spouse.rin);
}

void printAhnentafelSpouse(const Database& db, ChartOutput& output, const IndividualRecord& person) {
  const std::optional<Spouse> spouse = spouseOf(db, person);
  if (spouse) writeLines(output, ahnentafelSpouseLines(readSpouseTexts(db, *spouse)));
}

void printDescentSpouse(const Database& db, ChartOutput& output, const ChartState& state,
                        const IndividualRecord& person) {
  const std::optional<Spouse> spouse = spouseOf(db, person);
  if (!spouse) return;
  writeDescentLines(output, descentSpouseLines(readSpouseTexts(db, *spouse),
                                               readMarriageTexts(db, spouse->marriage), state.indentColumn));
}

DescentStep endDescentEntry(ChartOutput& output, ChartState& state, double rin) {
  // This test comes before the halving: number 1 has no child on the line, and halving it would
  // give 0. Returning here also means that no page break follows the last block.
  if (rin == state.chosenDescendantRin || state.currentNumber == 1) return DescentStep::kLineComplete;
  if (output.target().printer && state.printerLineCount > kDescentPageLines) {
    writePrinterLines(output, descentPageBreak());
    state.printerLineCount = 4;
  }
  // The parents of n are numbered 2n and 2n + 1, so the whole part of half a number is the child:
  // 13, 6, 3, 1. The next block must be printed for the person with this number.
  state.currentNumber = std::floor(state.currentNumber / 2);
  ++state.generationCounter;
  // Generation 10 is the first with two digits, and from there on the detail lines start one
  // column further right.
  if (state.generationCounter > 9) state.indentColumn = 9;
  return DescentStep::kLineGoesOn;
}

}  // namespace

std::vector<std::string> ahnentafelEntryLines(double number, const PersonTexts& person) {
  const AhnentafelGivenNames given = ahnentafelGivenNames(person.given1, person.given2);
  std::vector<std::string> lines{numberInText(number) + "  " + person.surname + given.first + given.second +
                                 rinInParentheses(person, " (") + " b:" + person.birth + " " +
                                 person.birthPlace};
  addAhnentafelDeathLine(person, lines);
  return lines;
}

// Only the first part of the given names is printed here, unlike in the numbered entry, which
// prints both.
std::vector<std::string> ahnentafelSpouseLines(const PersonTexts& spouse) {
  const AhnentafelGivenNames given = ahnentafelGivenNames(spouse.given1, spouse.given2);
  std::vector<std::string> lines{"    Spouse: " + spouse.surname + given.first +
                                 rinInParentheses(spouse, " (") + "  b:" + spouse.birth + " " +
                                 spouse.birthPlace};
  addAhnentafelDeathLine(spouse, lines);
  return lines;
}

// The form feed is a line of its own, and ChartOutput counts ended pages by finding that
// character.
std::vector<std::string> ahnentafelPageHeader(int pageNumber) {
  return {"\f", "", std::string(35, ' ') + "Page " + plainNumber(pageNumber), ""};
}

DescentLines descentPersonLines(const PersonTexts& person, int generation, int indentColumn) {
  const std::string nameAndRin = descentName(person) + rinInParentheses(person, "  (");
  DescentLines lines;
  // The console form opens with an empty line and the printed form closes with one, so blocks stay
  // apart in both.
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
  // The label stands two columns left of the details in both forms: with indentColumn 8, column 6
  // against 8 here, and 11 blanks against 13 in print. indentColumn must stay above 2, since a
  // column of 0 would print at the cursor.
  lines.console.push_back({ConsolePiece{indentColumn - 2, kNormal, "Spouse: " + nameAndRin}});
  lines.printed.push_back(std::string(static_cast<size_t>(indentColumn) + 3, ' ') + "Spouse:  " + nameAndRin);
  addBirthAndDeathLines(lines, spouse, indentColumn);
  addDatedLine(lines, indentColumn, "Marr:", marriage.date, marriage.place);
  lines.printed.emplace_back();
  return lines;
}

std::vector<std::string> descentPageBreak() { return {"\f", "", "", "", ""}; }

std::string descentName(const PersonTexts& person) {
  return descentGivenName(person.given1) + " " + descentGivenName(person.given2) + " " + person.surname;
}

void printAhnentafelBlock(const Database& db, ChartOutput& output, ChartState& state,
                          const IndexEntry& entry) {
  const IndividualRecord person = readIndividual(db, entry.rin);
  writeLines(output, ahnentafelEntryLines(entry.number, readPersonTexts(db, person, entry.rin)));
  // From 2 on, couples hold neighbouring numbers such as 2 and 3, so number 1 is the one entry
  // that needs a spouse line.
  if (entry.number == 1) printAhnentafelSpouse(db, output, person);
  if (output.target().printer && state.printerLineCount > kAhnentafelPageLines) {
    // pageNumber is the number of the page about to begin, so it is printed first and raised
    // afterwards.
    writePrinterLines(output, ahnentafelPageHeader(state.pageNumber));
    state.printerLineCount = 3;
    ++state.pageNumber;
  }
}

DescentStep printDescentBlock(const Database& db, ChartOutput& output, ChartState& state, double rin) {
  const IndividualRecord person = readIndividual(db, rin);
  const PersonTexts texts = readPersonTexts(db, person, rin);
  writeDescentLines(output, descentPersonLines(texts, state.generationCounter, state.indentColumn));
  // The counter is still 1 only in the first block, because endDescentEntry raises it at the end
  // of each block that does not complete the line. These two fields therefore keep describing the
  // chosen ancestor.
  if (state.generationCounter == 1) {
    state.ancestorName = descentName(texts);
    state.ancestorSex = person.sex;
  }
  // Overwritten in each block, so after the last one it holds the name at the lower end of the
  // line.
  state.descendantName = descentName(texts);
  printDescentSpouse(db, output, state, person);
  return endDescentEntry(output, state, rin);
}

}  // namespace gorven
