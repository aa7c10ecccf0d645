/*
 * Checks how a person's recorded texts become the short labels a picture can show. The tests on
 * years, life spans and shortened names fill in their inputs by hand, so they need no data file;
 * the last one opens a family's store and reads cards from it. A card keeps its dates as text with
 * their qualifiers, and the years are worked out from that text only when a label is made.
 */
#include "pictures/person_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pictures/picture_families.h"

namespace gorven::test {
namespace {

// A qualifier becomes a lower-case prefix, and day and month drop out. A double year loses its
// second century only when both years share it: 1750/1751 gives 1750/51, while 1799/1801 stays
// whole because 1799/01 would mislead. An empty date gives an empty year.
TEST(PersonCardTest, YearsComeFromTheDatesWithTheirQualifiers) {
  const struct {
    const char* date;
    const char* year;
  } cases[] = {{"14 Mar 1962", "1962"},
               {"Abt 1934", "c.1934"},
               {"Bef 1899", "bef.1899"},
               {"Aft 1908", "aft.1908"},
               {"Sep 1874", "1874"},
               {"12 Feb 1750/1751", "1750/51"},
               {"3 Jan 1799/1801", "1799/1801"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(yearOf(c.date), c.year) << c.date;
}

// The dash appears only when both years are known; a single year is marked b. or d. instead, so
// the reader can tell which event it belongs to.
TEST(PersonCardTest, LifeYearsNameWhatIsKnown) {
  const struct {
    const char* born;
    const char* died;
    const char* years;
  } cases[] = {{"1 Dec 1840", "Aft 1900", "1840\u2013aft.1900"},
               {"14 Mar 1962", "", "b. 1962"},
               {"", "1931", "d. 1931"},
               {"", "", ""}};
  for (const auto& c : cases) {
    PersonCard person;
    person.born = c.born;
    person.died = c.died;
    EXPECT_EQ(lifeYears(person), c.years) << c.born << " " << c.died;
  }
}

TEST(PersonCardTest, TheNameWithYearsBracketsTheYearsWhereAnyIsKnown) {
  PersonCard person;
  person.rin = Rin(7);
  person.given = "Johann Georg";
  person.surname = "AMBRUNNER";
  EXPECT_EQ(nameWithYears(person), "Johann Georg AMBRUNNER");
  person.born = "Abt 1868";
  person.died = "1931";
  EXPECT_EQ(nameWithYears(person), "Johann Georg AMBRUNNER (c.1868\u20131931)");
  PersonCard nameless;
  // With neither given name nor surname, the RIN stands in for the name, and the years still
  // follow it.
  nameless.rin = Rin(12);
  nameless.died = "1931";
  EXPECT_EQ(nameWithYears(nameless), "RIN 12 (d. 1931)");
}

// Shortened given names read as names: the parts in brackets go first, then the names after the first
// become initials, then all of them; a word that begins with no letter gives no initial, and a regnal
// number stays whole.
TEST(PersonCardTest, GivenNamesAreShortenedToNamesAndInitials) {
  // The ways run from longest to shortest, and a step that changes nothing adds no entry, so
  // Christian IV has two. An unclosed bracket runs to the end of the name. A name wholly in
  // brackets stays as it is, since dropping them would leave nothing.
  const struct {
    const char* given;
    std::vector<std::string> ways;
  } cases[] = {
      {"George Herbert Walker", {"George Herbert Walker", "George H. W.", "G. H. W."}},
      {"Dorothea (of Denmark)", {"Dorothea (of Denmark)", "Dorothea", "D."}},
      {"Friedrich I (der Weise)", {"Friedrich I (der Weise)", "Friedrich I", "F. I"}},
      {"Christian IV", {"Christian IV", "C. IV"}},
      {"Émile", {"Émile", "É."}},
      {"Anna (Sophie", {"Anna (Sophie", "Anna", "A."}},
      {"Jean-Baptiste 2nd", {"Jean-Baptiste 2nd", "Jean-Baptiste", "J."}},
      {"(Sisi)", {"(Sisi)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(shortenedGivenNames(c.given), c.ways) << c.given;
}

TEST(PersonCardTest, CardsHoldTheTextsInUtf8WithoutTheChartsFilling) {
  test::CousinFamily family;
  const PafStore store = family.openStore();
  const PersonCard lukas = readPersonCard(store, Rin(1));
  EXPECT_EQ(lukas.given, "Lukas Emil");
  EXPECT_EQ(lukas.surname, "BRANDT");
  EXPECT_EQ(lukas.born, "14 Mar 1962");
  EXPECT_EQ(lukas.bornPlace, "Kesselbrück, Amt Lindenhag, Germany");
  EXPECT_EQ(fullName(lukas), "Lukas Emil BRANDT");
  const PersonCard gunther = readPersonCard(store, Rin(2));
  EXPECT_EQ(gunther.died, "Aft 1988");
  EXPECT_EQ(gunther.diedPlace, "Grünfelden, Germany");
  EXPECT_EQ(fullName(readPersonCard(store, Rin(3))), "Hélène MORÁVEK");
  EXPECT_EQ(fullName(readPersonCard(store, Rin(7))), "Renée");  // surname UNKNOWN
  // The card keeps the qualifier as recorded; only yearOf turns it into c.
  EXPECT_EQ(readPersonCard(store, Rin(3)).born, "Abt 1934");
  EXPECT_EQ(fullName(readPersonCard(store, Rin(40))), "RIN 40");  // beyond the file: no names at all
  const MarriageCard marriage = readMarriageCard(store, MarriageId(1));
  EXPECT_EQ(marriage.date, "22 Jun 1957");
  EXPECT_EQ(marriage.place, "Kesselbrück, Amt Lindenhag, Germany");
}

}  // namespace
}  // namespace gorven::test
