#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/chart_output.h"
#include "charts/person_texts.h"
#include "db/database.h"
#include "index/entry_source.h"

namespace gorven {

// The chart from its heading to its trailer on `output`: every one of `entries` in their order.
void printAhnentafelChart(const Database& db, EntrySource& entries, ChartOutput& output);

// The pages the chart of `entries` prints, counted without printing it: the printer's lines of every entry
// follow from whether it has a death line (and from the spouse, for number 1), which is found once for each
// individual, however many numbers the individual holds; the pages then follow from the page rule.
uint64_t countAhnentafelPages(const Database& db, EntrySource& entries);

// The lines of one Ahnentafel entry.
struct AhnentafelLines {
  std::string entry;
  std::string death;  // empty when the entry has no death line
};

// An individual's lines in the chart, without the number that begins an entry: they are the same at every
// number the individual holds.
struct AhnentafelPersonLines {
  // What follows the number in the entry line: the name, the RIN in parentheses and the birth.
  std::string afterNumber;
  // How much of afterNumber a reference line begins with too: the name and the RIN in parentheses.
  size_t nameAndRin = 0;
  std::string death;  // the death line; empty when the entry has none
};

// The lines of the individuals a chart lists, each made once: an ancestry of millions of entries names a
// few thousand individuals again and again, and reading and formatting them was most of a chart's work.
class ListedPeople {
 public:
  // The lines of the individual `rin`, read the first time they are asked for (a failed read goes to the
  // database's failure policy). The reference holds until the next call.
  const AhnentafelPersonLines& of(const Database& db, Rin rin);

 private:
  // By the RIN's slot for the RINs a marriage record can name (1 to 32,767): 1 + the place of the lines in
  // lines_, 0 before they are read. Any other RIN (only a base individual can be one) is read each time.
  std::vector<uint32_t> places_;
  std::vector<AhnentafelPersonLines> lines_;
  PersonTexts texts_;
  AhnentafelPersonLines other_;
};

// The state of one Ahnentafel chart, changed by its entries. A chart starts with a fresh one.
struct AhnentafelState {
  int pageNumber = 2;  // the number of the next printer page header
  ListedPeople people;
  // The room each entry line is built in. The chart lists millions of entries, and reusing the room spares
  // every one of them its allocations; what it holds is never read beyond its entry.
  AhnentafelLines lines;
};

// Prints the entry of `entry` (its number and RIN), with the spouse after number 1, and then starts a new
// printer page with its header when the page holds more than 56 lines.
void printAhnentafelBlock(const Database& db, ChartOutput& output, AhnentafelState& state,
                          const IndexEntry& entry);

// The generations of the listing: generation G holds the numbers from 2^(G-1) to 2^G - 1. An entry beyond a
// gap in the numbers advances the generation once and is not listed; an entry beyond generation 52 ends the
// listing.
class AhnentafelGenerations {
 public:
  // Whether an entry of `number` is listed; a generation it begins is told to `began` (its number) first.
  template <typename Began>
  bool lists(double number, Began&& began) {
    if (ended_) return false;
    if (number >= nextGeneration_) {
      if (generation_ == kLastGeneration) {
        ended_ = true;
        return false;
      }
      ++generation_;
      nextGeneration_ *= 2;
      began(generation_);
    }
    return number < nextGeneration_;
  }

 private:
  // Generation 53 holds at most the number 2^52, which is never listed.
  static constexpr int kLastGeneration = 52;

  int generation_ = 1;
  double nextGeneration_ = 2;  // 2^G, the first number beyond generation G
  bool ended_ = false;
};

// The chart written on `output` entry by entry, in ascending order of number, from its heading (written
// when the listing starts) to its trailer: each generation begins with its heading, and an entry beyond
// generation 52, or beyond a gap in the numbers, is not listed, as printAhnentafelChart lists its entries.
class AhnentafelListing {
 public:
  AhnentafelListing(const Database& db, ChartOutput& output);
  // Lists the entry in full (printAhnentafelBlock).
  void add(const IndexEntry& entry);
  // Lists the entry as a reference to `lowerNumber`, the number at which its individual is listed in full:
  // one line (ahnentafelReferenceLine), the printer page ended as after an entry.
  void addReference(const IndexEntry& entry, double lowerNumber);
  // The end line and the chart trailer.
  void finish();

 private:
  // Whether an entry of `number` is listed, after the heading of the generation it begins.
  bool isListed(double number);

  const Database& db_;
  ChartOutput& output_;
  AhnentafelState state_;
  AhnentafelGenerations generations_;
};

// The chart's lines, built as texts so that the layout can be checked on its own.

std::string ahnentafelHeading();

// The entry line and, when there is a death date or place, the death line, written into `lines`.
void ahnentafelEntryLines(double number, const PersonTexts& person, AhnentafelLines& lines);
// The line of a reference, written into `line`: the number and the name as in the entry line, the RIN in
// parentheses, and the number the individual stands at in full: " 129  HÜBENTHAL, Scholastika (37) see 73".
void ahnentafelReferenceLine(double number, const AhnentafelPersonLines& person, double lowerNumber,
                             std::string& line);
// The spouse's entry line (surname and first given name only) and death line, written into `lines`.
void ahnentafelSpouseLines(const PersonTexts& spouse, AhnentafelLines& lines);
// The header of printer page `pageNumber`, the lines that follow the form-feed line.
std::vector<std::string> ahnentafelPageHeader(int pageNumber);

}  // namespace gorven
