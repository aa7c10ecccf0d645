#include "charts/ahnentafel_chart.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "charts/chart_sinks.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

constexpr int kPageLines = 56;
// The printer lines of a page header, which ends a page and begins the next.
constexpr int kPageHeaderLines = 3;
// The printer lines of the chart's heading: three empty lines, the heading, an empty line and the heading of
// generation 1.
constexpr int kHeadingLines = 6;
// The slot of a RIN a marriage record can name, a whole number from 1 to 32,767; none for any other RIN
// (only a base individual can have one). A RIN of a damaged index can be negative, a fraction, huge or not
// a number: it is tested before it is taken as a slot.
constexpr size_t kRinSlots = size_t{kHighestLink} + 1;
std::optional<size_t> slotOfRin(Rin rin) {
  const float value = rin.value();
  if (!(value >= 1 && value < static_cast<float>(kRinSlots))) return std::nullopt;
  const auto slot = static_cast<size_t>(value);
  if (static_cast<float>(slot) != value) return std::nullopt;
  return slot;
}

// ESC ':', then ESC 'l' 10 and ESC 'Q' 90: the left margin at column 10, the right one at column 90.
constexpr std::string_view kPrinterSetUp[] = {"\x1b\x3a", "\x1b\x6c\x0a", "\x1b\x51\x5a"};

// The padded form fills the generation text up to five characters; the chart file shows generation 1 in
// the unpadded form.
enum class HeadingForm { kPadded, kUnpadded };

std::string generationHeading(int generation, HeadingForm form) {
  std::string text = " " + std::to_string(generation);
  if (form == HeadingForm::kPadded && text.size() < 5) text.resize(5, ' ');
  return std::string(29, '+') + " Generation " + text + std::string(32, '+');
}

std::string ahnentafelEndLine() { return std::string(35, '+') + " THE END " + std::string(35, '+'); }

void writeHeading(ChartOutput& output) {
  const std::string heading = ahnentafelHeading();
  const std::string firstGeneration = generationHeading(1, HeadingForm::kPadded);
  for (std::string_view bytes : kPrinterSetUp) output.writePrinterControl(bytes);
  for (const std::string& line :
       {std::string(), std::string(), std::string(), heading, std::string(), firstGeneration}) {
    output.writePrinterLine(line);
  }
  for (const std::string& line : {heading, std::string(), generationHeading(1, HeadingForm::kUnpadded)}) {
    output.writeFileLine(line);
  }
  for (const std::string& line : {heading, std::string(), firstGeneration}) output.writeScreenLine(line);
}

// The empty line before a generation heading is not counted on the printer page.
void writeGenerationHeading(ChartOutput& output, int generation) {
  output.writeLine("", PageCount::kUncounted);
  output.writeLine(generationHeading(generation, HeadingForm::kPadded));
}

// The death line, only when there is a death date or a death place.
void deathLine(const PersonTexts& person, std::string& line) {
  line.clear();
  if (person.death.empty() && person.deathPlace.empty()) return;
  line.append(21, ' ');
  line += "d:";
  line += person.death;
  line += ' ';
  line += person.deathPlace;
}

// The name as the entry line writes it: "HÜBENTHAL, Scholastika".
void appendName(const PersonTexts& person, std::string& line) {
  line += person.surname;
  appendGivenNameG1(line, person.given1);
  appendGivenNameG2(line, person.given1, person.given2);
}

// The RIN in parentheses, then `birthLabel` with the birth date and place: the end of both entry lines.
void appendRinAndBirth(const PersonTexts& person, std::string_view birthLabel, std::string& line) {
  line += " (";
  line += person.rin;
  line += ')';
  line += birthLabel;
  line += person.birth;
  line += ' ';
  line += person.birthPlace;
}

void writeLines(ChartOutput& output, const AhnentafelLines& lines) {
  output.writeLine(lines.entry);
  if (!lines.death.empty()) output.writeLine(lines.death);
}

// The lines of `person` that follow the number, written into `lines`.
void ahnentafelPersonLines(const PersonTexts& person, AhnentafelPersonLines& lines) {
  lines.afterNumber = "  ";
  appendName(person, lines.afterNumber);
  lines.nameAndRin = lines.afterNumber.size() + 2 + person.rin.size() + 1;
  appendRinAndBirth(person, " b:", lines.afterNumber);
  deathLine(person, lines.death);
}

// The line of an ancestor's number: the number, then `afterNumber`.
void numberedLine(double number, std::string_view afterNumber, std::string& line) {
  line.clear();
  appendNumberInText(line, number);
  line += afterNumber;
}

// A page that holds more than 56 lines is ended, and the next begins with its header.
void endFullPrinterPage(ChartOutput& output, AhnentafelState& state) {
  if (!output.takes(ChartForm::kPrinter) || output.printerLinesOnPage() <= kPageLines) return;
  output.endPrinterPage();
  for (const std::string& line : ahnentafelPageHeader(state.pageNumber)) output.writePrinterLine(line);
  output.startPrinterPage(kPageHeaderLines);
  ++state.pageNumber;
}

}  // namespace

AhnentafelListing::AhnentafelListing(const Database& db, ChartOutput& output) : db_(db), output_(output) {
  writeHeading(output_);
}

bool AhnentafelListing::isListed(double number) {
  return generations_.lists(number, [&](int generation) { writeGenerationHeading(output_, generation); });
}

void AhnentafelListing::add(const IndexEntry& entry) {
  if (isListed(entry.number)) printAhnentafelBlock(db_, output_, state_, entry);
}

void AhnentafelListing::addReference(const IndexEntry& entry, double lowerNumber) {
  if (!isListed(entry.number)) return;
  ahnentafelReferenceLine(entry.number, state_.people.of(db_, entry.rin), lowerNumber, state_.lines.entry);
  output_.writeLine(state_.lines.entry);
  endFullPrinterPage(output_, state_);
}

void AhnentafelListing::finish() {
  output_.writeLine("");
  output_.writeLine(ahnentafelEndLine());
  writeChartTrailer(output_);
}

void printAhnentafelChart(const Database& db, EntrySource& entries, ChartOutput& output) {
  AhnentafelListing listing(db, output);
  entries.forEach([&](const IndexEntry& entry) { listing.add(entry); });
  listing.finish();
}

namespace {

// The printer lines of the individuals' entries, each found once.
class PrintedEntries {
 public:
  explicit PrintedEntries(const Database& db) : db_(db) {}

  // The printer lines of `entry`: one, or two with a death line; number 1's with its spouse's.
  int linesOf(const IndexEntry& entry) {
    int lines = linesOf(people_.of(db_, entry.rin).death);
    if (entry.number != 1) return lines;
    if (const std::optional<Spouse> spouse = spouseOf(db_, readIndividual(db_, entry.rin))) {
      ahnentafelSpouseLines(readSpouseTexts(db_, *spouse), spouseLines_);
      lines += linesOf(spouseLines_.death);
    }
    return lines;
  }

 private:
  static int linesOf(const std::string& deathLine) { return deathLine.empty() ? 1 : 2; }

  const Database& db_;
  ListedPeople people_;
  AhnentafelLines spouseLines_;
};

}  // namespace

uint64_t countAhnentafelPages(const Database& db, EntrySource& entries) {
  PrintedEntries printedEntries(db);
  AhnentafelGenerations generations;
  int lines = kHeadingLines;
  uint64_t pages = 0;
  entries.forEach([&](const IndexEntry& entry) {
    // A generation's heading is one counted line (its empty line is not counted).
    if (!generations.lists(entry.number, [&](int) { ++lines; })) return;
    lines += printedEntries.linesOf(entry);
    if (lines > kPageLines) {
      ++pages;
      lines = kPageHeaderLines;
    }
  });
  // The last page ends with the trailer.
  return pages + 1;
}

const AhnentafelPersonLines& ListedPeople::of(const Database& db, Rin rin) {
  const std::optional<size_t> slot = slotOfRin(rin);
  if (!slot) {
    readPersonTexts(db, readIndividual(db, rin), rin, texts_);
    ahnentafelPersonLines(texts_, other_);
    return other_;
  }
  if (places_.empty()) places_.resize(kRinSlots);
  uint32_t& place = places_[*slot];
  if (place == 0) {
    readPersonTexts(db, readIndividual(db, rin), rin, texts_);
    ahnentafelPersonLines(texts_, lines_.emplace_back());
    place = static_cast<uint32_t>(lines_.size());
  }
  return lines_[place - 1];
}

void printAhnentafelBlock(const Database& db, ChartOutput& output, AhnentafelState& state,
                          const IndexEntry& entry) {
  const AhnentafelPersonLines& lines = state.people.of(db, entry.rin);
  numberedLine(entry.number, lines.afterNumber, state.lines.entry);
  output.writeLine(state.lines.entry);
  if (!lines.death.empty()) output.writeLine(lines.death);
  if (entry.number == 1) {
    // The base individual's texts once more, for the job's title and the spouse.
    const IndividualRecord person = readIndividual(db, entry.rin);
    const PersonTexts texts = readPersonTexts(db, person, entry.rin);
    std::string title = "GORVEN Ahnentafel chart of ";
    appendName(texts, title);
    output.titlePrinterJob(title);
    if (const std::optional<Spouse> spouse = spouseOf(db, person)) {
      ahnentafelSpouseLines(readSpouseTexts(db, *spouse), state.lines);
      writeLines(output, state.lines);
    }
  }
  endFullPrinterPage(output, state);
}

std::string ahnentafelHeading() { return std::string(28, ' ') + "AHNENTAFEL CHART"; }

void ahnentafelEntryLines(double number, const PersonTexts& person, AhnentafelLines& lines) {
  AhnentafelPersonLines personLines;
  ahnentafelPersonLines(person, personLines);
  numberedLine(number, personLines.afterNumber, lines.entry);
  lines.death = std::move(personLines.death);
}

void ahnentafelReferenceLine(double number, const AhnentafelPersonLines& person, double lowerNumber,
                             std::string& line) {
  numberedLine(number, std::string_view(person.afterNumber).substr(0, person.nameAndRin), line);
  line += " see ";
  appendBareNumber(line, lowerNumber);
}

void ahnentafelSpouseLines(const PersonTexts& spouse, AhnentafelLines& lines) {
  lines.entry = "    Spouse: ";
  lines.entry += spouse.surname;
  appendGivenNameG1(lines.entry, spouse.given1);
  appendRinAndBirth(spouse, "  b:", lines.entry);
  deathLine(spouse, lines.death);
}

std::vector<std::string> ahnentafelPageHeader(int pageNumber) {
  return {"", std::string(35, ' ') + "Page " + plainNumber(pageNumber), ""};
}

}  // namespace gorven
