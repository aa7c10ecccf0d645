/*
 * Builds the text of a descendants report and hands it to the output block by block.
 * writeDescendantsReport works out all numbers once and walks the descendants in their stored
 * order; descendantLines turns each into one wrapped entry of name, events, spouses and children.
 * ReportPages takes an entry as one block and decides, for a printer, whether a new page must
 * begin first. The numbers have to come from the same descendancy, since one place indexes both
 * lists.
 */
#include "descendants/descendants_report.h"

#include <algorithm>

#include "descendants/person_lines.h"
#include "descendants/wrapped_lines.h"

namespace gorven {
namespace {

// The detail lines of an entry stand under its name, this far in.
constexpr size_t kDetailIndent = 4;
// The lines of a printed page, its two header lines included.
constexpr int kPageLines = 56;
// Must equal the lines startPage writes, the title line and the blank one, as the output is given
// this count for the new page.
constexpr int kPageHeaderLines = 2;

// "great-" for one, "2nd great-" for two, and so on; none for none.
std::string greats(int count) {
  if (count <= 0) return "";
  if (count == 1) return "great-";
  // The last two digits are tested first because 11, 12 and 13 take "th" in every hundred: 112
  // gives "112th", while 22 falls through to its last digit and gives "22nd".
  const int lastTwo = count % 100;
  const int last = count % 10;
  const char* ending = lastTwo >= 11 && lastTwo <= 13 ? "th"
                       : last == 1                    ? "st"
                       : last == 2                    ? "nd"
                       : last == 3                    ? "rd"
                                                      : "th";
  return std::to_string(count) + ending + " great-";
}

// The entry's lines as they are built, each wrapped within the page as it is added.
class EntryLines {
 public:
  void add(const std::string& line, size_t indent) {
    for (std::string& wrapped : wrappedLines(line, indent)) lines_.push_back(std::move(wrapped));
  }
  // A detail line under the name, its own continuation lines as far in as its text after `label`.
  void addDetail(const std::string& text, size_t label = 3) {
    // An empty text adds no line, so callers need not test whether an event has anything to show.
    // The default of 3 is the width of "b. ", "d. " and "m. ".
    if (!text.empty()) add(std::string(kDetailIndent, ' ') + text, kDetailIndent + label);
  }
  // Moves the lines out, so this is the last call on an entry.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// The first line: the number, the name and RIN, and the parents' numbers.
std::string entryHeadLine(const Descendancy& descendancy, const std::vector<std::string>& numbers,
                          const Descendant& descendant, size_t place) {
  std::string line = numbers[place] + "  " + nameAndRin(descendancy.person(descendant.rin));
  for (size_t i = 0; i < descendant.parents.size(); ++i) {
    // A child of cousins has two parents here, which gives ", child of 4 and 6".
    line += (i == 0 ? ", child of " : " and ") + numbers[descendant.parents[i]];
  }
  return line;
}

std::string spouseText(const Descendancy& descendancy, const std::vector<std::string>& numbers,
                       const DescendantMarriage& marriage) {
  if (!marriage.spouse.isSomeone()) return "Spouse: not known";
  std::string text = "Spouse: " + nameRinAndYears(descendancy.person(marriage.spouse));
  // A spouse who is also a descendant has an entry of their own, so the reader is sent to its
  // number.
  if (const size_t given = descendancy.placeOf(marriage.spouse); given != kNoDescendant) {
    text += "; see " + numbers[given];
  }
  return text;
}

// The children of one marriage: "+" for those with children of their own, the number of those given in
// full here (the register also numbers them in birth order, i, ii, iii), and "see N" for the others.
void addChildren(EntryLines& lines, const Descendancy& descendancy, const std::vector<std::string>& numbers,
                 Numbering numbering, size_t parent, size_t marriageIndex) {
  const DescendantMarriage& marriage = descendancy.descendants[parent].marriages[marriageIndex];
  // These children have no place among the descendants and so no number or name to list; the count
  // stands in for them.
  if (marriage.childrenBeyond > 0) {
    lines.addDetail(std::to_string(marriage.childrenBeyond) +
                    (marriage.childrenBeyond == 1 ? " child" : " children") +
                    ", beyond the generations of this report");
  }
  if (marriage.children.empty()) return;
  lines.addDetail("Children:");
  const bool roman = numbering == Numbering::kRegister;
  // Both widths are measured over all children before the first line is built, so that the names
  // of one marriage begin in the same column. Children given elsewhere count too, though their
  // number column stays blank.
  size_t numberWidth = 0;
  size_t romanWidth = 0;
  for (size_t i = 0; i < marriage.children.size(); ++i) {
    numberWidth = std::max(numberWidth, numbers[marriage.children[i]].size());
    // The added one is for the dot after the numeral.
    romanWidth = std::max(romanWidth, romanNumeral(static_cast<int>(i + 1)).size() + 1);
  }
  for (size_t i = 0; i < marriage.children.size(); ++i) {
    const size_t child = marriage.children[i];
    const bool givenHere = isGivenUnder(descendancy, parent, marriageIndex, child);
    const std::string shown = givenHere ? numbers[child] : "";
    // The subtraction cannot go below zero: what is shown is either empty or one of the numbers
    // just measured.
    const std::string filling(numberWidth - shown.size(), ' ');
    // Running numbers stand right-aligned, numbers that tell a line of descent left-aligned.
    std::string number = roman ? filling + shown : shown + filling;
    if (roman) {
      const std::string place = romanNumeral(static_cast<int>(i + 1)) + ".";
      // With three children the widest place is "iii.", so romanWidth is 4: "i." gets three blanks
      // before it and "iii." gets one, which keeps the dots in line.
      number += std::string(romanWidth - place.size() + 1, ' ') + place;
    }
    const Descendant& descendant = descendancy.descendants[child];
    std::string line =
        std::string(kDetailIndent, ' ') + (descendant.hasChildren() ? "+ " : "  ") + number + " ";
    // Taken before the name is added, so that a long name and its years continue under the name
    // and not under the number.
    const size_t nameColumn = columnsOf(line);
    line += nameRinAndYears(descendancy.person(descendant.rin));
    // The number column was left blank for this child, so the number appears here as a reference
    // instead.
    if (!givenHere) line += "; see " + numbers[child];
    lines.add(line, nameColumn);
  }
}

// Hands on lines to the output, keeping a block of them on one printed page where it fits.
class ReportPages {
 public:
  ReportPages(ChartOutput& output, std::string title) : output_(output), title_(std::move(title)) {}

  void write(const std::vector<std::string>& block) {
    const int lines = static_cast<int>(block.size());
    if (output_.takes(ChartForm::kPrinter) && output_.printerLinesOnPage() > kPageHeaderLines &&
        output_.printerLinesOnPage() + lines > kPageLines) {
      startPage();
    }
    for (const std::string& line : block) output_.writeLine(line);
  }

 private:
  void startPage() {
    output_.endPrinterPage();
    ++page_;
    std::string header = title_;
    const std::string number = "page " + std::to_string(page_);
    // The larger of the two sizes is taken because resize would otherwise cut off the end of a
    // long title.
    header.resize(std::max(header.size(), kPageColumns - number.size()), ' ');
    output_.writePrinterLine(header + number);
    output_.writePrinterLine("");
    output_.startPrinterPage(kPageHeaderLines);
  }

  ChartOutput& output_;
  std::string title_;
  // Raised before a header is written, so the first header, on the second page, says "page 2"; the
  // first page has none.
  int page_ = 1;
};

}  // namespace

std::string generationHeading(int generation) {
  std::string heading = "Generation " + std::to_string(generation);
  if (generation == 2) return heading + ": children";
  // Generation 3 asks for no "great-" and reads "grandchildren"; generation 5 asks for two and
  // reads "2nd great-grandchildren". Generation 1 gets no relation at all.
  if (generation > 2) heading += ": " + greats(generation - 3) + "grandchildren";
  return heading;
}

std::vector<std::string> reportHeadingLines(const Descendancy& descendancy) {
  // The base is in the list but is not their own descendant. The list must hold at least the base,
  // or this would wrap round and back() below would have nothing to return.
  const size_t count = descendancy.descendants.size() - 1;
  // The list runs generation by generation, so its last entry has the highest one. It is the depth
  // reached, which can be less than the generations asked for.
  const int generations = descendancy.descendants.back().generation;
  std::vector<std::string> lines =
      wrappedLines("Descendants of " + nameAndRin(descendancy.person(descendancy.descendants[0].rin)), 0);
  if (count == 0) {
    lines.emplace_back("No descendants are recorded.");
  } else {
    lines.push_back(std::to_string(count) + (count == 1 ? " descendant" : " descendants") + " in " +
                    std::to_string(generations) + " generations");
  }
  return lines;
}

std::vector<std::string> descendantLines(const Descendancy& descendancy,
                                         const std::vector<std::string>& numbers, Numbering numbering,
                                         size_t place) {
  const Descendant& descendant = descendancy.descendants[place];
  const PersonCard& person = descendancy.person(descendant.rin);
  EntryLines lines;
  // The indent is the number and the two blanks after it, so a long head line continues under the
  // name.
  lines.add(entryHeadLine(descendancy, numbers, descendant, place), numbers[place].size() + 2);
  lines.addDetail(eventText("b. ", person.born, person.bornPlace));
  lines.addDetail(eventText("d. ", person.died, person.diedPlace));
  for (size_t m = 0; m < descendant.marriages.size(); ++m) {
    const DescendantMarriage& marriage = descendant.marriages[m];
    // 8 is the width of "Spouse: ", so that a wrapped spouse continues under the name.
    lines.addDetail(spouseText(descendancy, numbers, marriage), 8);
    // Looked up with find, not at: a couple without a card simply gets no marriage line.
    const auto event = descendancy.marriages.find(marriage.couple);
    if (event != descendancy.marriages.end()) {
      lines.addDetail(eventText("m. ", event->second.date, event->second.place));
    }
    addChildren(lines, descendancy, numbers, numbering, place, m);
  }
  return lines.take();
}

void writeDescendantsReport(const Descendancy& descendancy, Numbering numbering, ChartOutput& output) {
  const std::vector<std::string> heading = reportHeadingLines(descendancy);
  // The first heading line serves twice, as the name of the printer job and as the title on later
  // pages.
  output.titlePrinterJob("GORVEN " + heading.front());
  ReportPages pages(output, heading.front());
  pages.write(heading);
  const std::vector<std::string> numbers = descendantNumbers(descendancy, numbering);
  // No descendant has generation 0, so the base's entry also gets its heading.
  int generation = 0;
  for (size_t place = 0; place < descendancy.descendants.size(); ++place) {
    // The blank line, any generation heading and the entry go into one block, so a page break
    // cannot part a heading from its first person where the block fits on a page.
    std::vector<std::string> block{""};
    if (descendancy.descendants[place].generation != generation) {
      generation = descendancy.descendants[place].generation;
      block.push_back(generationHeading(generation));
      block.emplace_back("");
    }
    for (std::string& line : descendantLines(descendancy, numbers, numbering, place)) {
      block.push_back(std::move(line));
    }
    pages.write(block);
  }
  writeChartTrailer(output);
}

}  // namespace gorven
