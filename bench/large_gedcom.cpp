/*
 * Prints a GEDCOM file straight to disk, holding no pedigree in memory: names, dates, places and
 * links are all worked out from an individual's number, so the same count gives the same text. One
 * pass writes the individuals and a second the families. Both derive their links from the same
 * numbering, so a change to one pass must be matched in the other.
 */
#include "bench/large_gedcom.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace gorven::bench {
namespace {

constexpr std::array<const char*, 8> kSurnames = {"Ambrunner", "Kestelbauer", "Morvanek",  "Dufraisne",
                                                  "Saulmont",  "Grimmwald",   "Hübenthal", "Weißhaupt"};
constexpr std::array<const char*, 6> kGivenNames = {"Johann", "Mathilde", "Émile",
                                                    "Renée",  "Jörg",     "Cäcilia"};
constexpr std::array<const char*, 4> kPlaces = {
    "Kesselbrück, Amt Lindenhag, Oberland, Germany", "Saint-Évrault, Val d'Aune, Bourgogne, France",
    "Dolní Hrabov, Kraj Vltava, Bohemia, Austria", "Leeds, West Riding, Yorkshire, England"};
constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A date of a form chosen by `n`, in a year around `year`.
std::string dateOf(int n, int year) {
  const std::string month = kMonths[static_cast<size_t>(n % 12)];
  // The day stays within 1 to 28, which every month has. For n = 5 and 1930 this gives "6 JUN
  // 1930"; for n = 7, "BET 1930 AND 1932".
  switch (n % 5) {
    case 0:
      return std::to_string(n % 28 + 1) + " " + month + " " + std::to_string(year);
    case 1:
      return "ABT " + std::to_string(year);
    case 2:
      return "BET " + std::to_string(year) + " AND " + std::to_string(year + 2);
    case 3:
      return month + " " + std::to_string(year);
    default:
      return "BEF " + std::to_string(n % 28 + 1) + " " + month + " " + std::to_string(year);
  }
}

// The year of birth of @In@: a generation is about 30 years, and n's generation is its number's bit length.
int birthYear(int n) {
  int generation = 0;
  // Counts the halvings down to 1: 5 goes to 2, then 1, so generation 2, born in 1930.
  for (int k = n; k > 1; k /= 2) ++generation;
  return 1990 - 30 * generation;
}

void writeEvent(std::FILE* out, const char* tag, const std::string& date, int place) {
  std::fprintf(out, "1 %s\n2 DATE %s\n2 PLAC %s\n", tag, date.c_str(),
               kPlaces[static_cast<size_t>(place % 4)]);
}

}  // namespace

void writeLargeGedcom(const std::string& path, int people) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot create " + path);
  std::fprintf(out, "0 HEAD\n1 SOUR GORVEN\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n");
  for (int n = 1; n <= people; ++n) {
    std::fprintf(out, "0 @I%d@ INDI\n1 NAME %s %s /%s/\n1 SEX %c\n", n,
                 kGivenNames[static_cast<size_t>(n % 6)], kGivenNames[static_cast<size_t>((n / 6) % 6)],
                 kSurnames[static_cast<size_t>(n % 8)], n % 2 == 0 ? 'M' : 'F');
    writeEvent(out, "BIRT", dateOf(n, birthYear(n)), n);
    writeEvent(out, "DEAT", dateOf(n + 1, birthYear(n) + 60), n + 1);
    // The same bound as the family loop below, so no individual points to a family that is not
    // written.
    if (2 * n <= people) std::fprintf(out, "1 FAMC @F%d@\n", n);
    if (n > 1) std::fprintf(out, "1 FAMS @F%d@\n", n / 2);
  }
  for (int n = 1; 2 * n <= people; ++n) {
    std::fprintf(out, "0 @F%d@ FAM\n1 HUSB @I%d@\n", n, 2 * n);
    // With an even count the last family has a husband only: of 4 people, @F2@ has @I4@ and no
    // wife.
    if (2 * n + 1 <= people) std::fprintf(out, "1 WIFE @I%d@\n", 2 * n + 1);
    std::fprintf(out, "1 CHIL @I%d@\n", n);
    // Five years before the child's birth year: @F1@ marries around 1985, @I1@ is born around
    // 1990.
    writeEvent(out, "MARR", dateOf(n + 2, birthYear(2 * n) + 25), n + 2);
  }
  std::fprintf(out, "0 TRLR\n");
  // Closing writes out what is still buffered, so it can fail after every print succeeded.
  if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace gorven::bench
