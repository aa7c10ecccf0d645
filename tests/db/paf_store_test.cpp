#include "db/paf_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

// Josef (RIN 1) married Noé (couple 1) and Anna (couple 2, which his record names); Karl and Clara are
// Anna's children, written in the other order. Otto's surname is a number, RIN 7 an empty slot.
// Xaver's marriage link names a marriage of others, Noé's parents link a marriage beyond the file, Otto's
// is negative.
constexpr const char* kStoreFamily = R"(
person 1 M surname="Hübenthal" given="Josef" given2="Maria" born="Abt 5 Jan 1850" bplace="Kesselbrück||Germany" died="12 Feb 1900/1901" marriage=2
person 2 F surname="Lenz" given="Anna" born="5 1852"
person 3 F surname="Kreuz" given="Noé" born="Bef Mar 1851"
person 4 M surname="Hübenthal" given="Karl" born="1880"
person 5 F surname="Hübenthal" given="Clara" died="Aft 1950" dplace="Wien"
person 6 M surname=" 1851" given="Otto"
person 7 M
person 8 M surname="Walch" given="Xaver"
couple 1 husband=1 wife=3 date="1875"
couple 2 husband=1 wife=2 date="Bef 3 Mar 1878" place="Obermühlau|Amt Lindenhag"
couple 3 husband=6 wife=5
child 5 of 2
child 4 of 2
damage indiv 8 marriage=3
damage indiv 3 parents=40
damage indiv 6 parents=-1
)";

struct StoreFamily : RunFixture {
  StoreFamily() { writeData(kStoreFamily); }
};

class PafStoreTest : public ::testing::Test {
 protected:
  StoreFamily family;
  PafStore store = family.openStore();
};

TEST_F(PafStoreTest, EachUseReadsTheTextsByItsOwnRule) {
  static const struct {
    int rin;
    TextUse use;
    std::string surname;
    const char* given1;
    const char* given2;
  } cases[] = {
      {1, TextUse::kChart, "Hübenthal", "Josef", "Maria"},
      {3, TextUse::kChart, "Kreuz", "No", ""},  // a high letter at the end is dropped
      {3, TextUse::kCandidate, "Kreuz", "No", ""},
      {3, TextUse::kWhole, "Kreuz", "Noé", ""},
      {6, TextUse::kChart, "", "Otto", ""},  // a text whose number is above 0 is none
      {6, TextUse::kCandidate, " 1851", "Otto", ""},
      {6, TextUse::kWhole, "", "Otto", ""},
      {7, TextUse::kChart, "", "", ""},
      {40, TextUse::kChart, "", "", ""},  // beyond the file: a record of zeros
  };
  for (const auto& c : cases) {
    const Person person = store.person(rinOfNumber(c.rin), c.use);
    SCOPED_TRACE(std::to_string(c.rin) + " use " + std::to_string(static_cast<int>(c.use)));
    EXPECT_EQ(person.surname, c.surname);
    EXPECT_EQ(person.givenName1, c.given1);
    EXPECT_EQ(person.givenName2, c.given2);
  }
}

TEST_F(PafStoreTest, APersonHoldsSexDatesPlacesAndLinks) {
  const Person josef = store.person(Rin(1), TextUse::kWhole);
  EXPECT_EQ(josef.sex, Sex::kMale);
  EXPECT_EQ(dateText(josef.birth.date), " Abt  5 Jan 1850");
  EXPECT_EQ(josef.birth.date.qualifier, DateQualifier::kAbout);
  EXPECT_EQ(josef.birth.date.year, 1850);
  EXPECT_EQ(josef.death.date.secondYear, 1901);
  EXPECT_EQ(josef.birth.place.pieces, (std::vector<std::string>{"Kesselbrück", "", "Germany"}));
  EXPECT_FALSE(josef.parents.isSome());
  EXPECT_EQ(josef.marriage, MarriageId(2));
  const Person anna = store.person(Rin(2), TextUse::kChart);
  EXPECT_EQ(anna.sex, Sex::kFemale);
  EXPECT_EQ(dateText(anna.birth.date), " 5 1852");
  EXPECT_FALSE(anna.death.date.isKnown());
  EXPECT_EQ(store.person(Rin(4), TextUse::kChart).parents, MarriageId(2));
  EXPECT_EQ(store.person(Rin(7), TextUse::kChart).sex, Sex::kMale);
  EXPECT_EQ(store.person(Rin(8), TextUse::kChart).marriage, MarriageId(3));  // a marriage of others
  EXPECT_EQ(store.person(Rin(3), TextUse::kChart).parents, MarriageId(40));  // beyond the file
  EXPECT_FALSE(store.person(Rin(6), TextUse::kChart).parents.isSome());      // negative
}

TEST_F(PafStoreTest, ParentsMarriagesAndChildrenFollowTheLinks) {
  static const struct {
    int rin;
    int father;
    int mother;
    int couple;
    std::vector<MarriageId> marriages;
  } cases[] = {
      {1, 0, 0, 0, {MarriageId(2), MarriageId(1)}},  // the one his record names first
      {4, 1, 2, 2, {}},
      {5, 1, 2, 2, {MarriageId(3)}},
      {3, 0, 0, 40, {MarriageId(1)}},  // parents beyond the file: none, but the link is kept
      {6, 0, 0, 0, {MarriageId(3)}},
      {8, 0, 0, 0, {}},  // his marriage link names a marriage in which he is not
      {7, 0, 0, 0, {}},
      {40, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    const Parents parents = store.parents(rinOfNumber(c.rin));
    EXPECT_EQ(parents.father, rinOfNumber(c.father)) << c.rin;
    EXPECT_EQ(parents.mother, rinOfNumber(c.mother)) << c.rin;
    EXPECT_EQ(parents.couple, MarriageId(c.couple)) << c.rin;
    EXPECT_EQ(store.marriages(rinOfNumber(c.rin)), c.marriages) << c.rin;
  }
  EXPECT_EQ(store.children(MarriageId(2)), (std::vector<Rin>{Rin(4), Rin(5)}));
  EXPECT_TRUE(store.children(MarriageId(1)).empty());
  EXPECT_TRUE(store.children(MarriageId(40)).empty());
}

TEST_F(PafStoreTest, AMarriageHoldsItsCoupleDateAndPlace) {
  const Marriage second = store.marriage(MarriageId(2), TextUse::kChart);
  EXPECT_EQ(second.husband, Rin(1));
  EXPECT_EQ(second.wife, Rin(2));
  EXPECT_EQ(dateText(second.event.date), " Bef  3 Mar 1878");
  EXPECT_EQ(second.event.place.pieces, (std::vector<std::string>{"Obermühlau", "Amt Lindenhag", ""}));
  const Marriage beyond = store.marriage(MarriageId(40), TextUse::kWhole);
  EXPECT_FALSE(beyond.husband.isSomeone());
  EXPECT_FALSE(beyond.wife.isSomeone());
  EXPECT_FALSE(beyond.event.date.isKnown());
}

TEST_F(PafStoreTest, PeopleAndFamiliesAreTheRecordsThatHoldSomething) {
  EXPECT_EQ(store.highestRin(), 8);
  EXPECT_EQ(store.lastRin(), 8U);
  EXPECT_EQ(store.namedRinLimit(), 32767);
  EXPECT_EQ(store.lastMarriage(), MarriageId(3));
  for (int rin : {1, 2, 6, 8}) EXPECT_TRUE(store.holdsPerson(rinOfNumber(rin))) << rin;
  for (float rin : {7.0f, 9.0f, 0.0f, -1.0f, 1.5f}) EXPECT_FALSE(store.holdsPerson(Rin(rin))) << rin;
  for (int link : {1, 2, 3}) EXPECT_TRUE(store.holdsMarriage(MarriageId(link))) << link;
  for (int link : {0, 4, 40}) EXPECT_FALSE(store.holdsMarriage(MarriageId(link))) << link;
}

// The RINs the search gives for a query; "none" when a name of the query is no name of the database.
std::string bearersOf(const FamilyStore& store, const NameQuery& query) {
  const std::unique_ptr<NameBearers> bearers = store.findBearers(query);
  if (!bearers) return "none";
  std::string rins;
  bearers->forEach([&](Rin rin) {
    rins += std::to_string(static_cast<int>(rin.value())) + " ";
    return true;
  });
  return rins;
}

constexpr NameMatch kWhole = NameMatch::kWhole;
constexpr NameMatch kPrefix = NameMatch::kPrefix;

TEST_F(PafStoreTest, TheSearchFindsTheBearersOfTheNamesInRinOrder) {
  static const struct {
    NameQuery query;
    const char* rins;
  } cases[] = {
      {{"Hübenthal", kWhole, "", kWhole, ""}, "1 4 5 "},
      {{"HÜBENTHAL", kWhole, "", kWhole, ""},
       "1 4 5 "},  // not so in the tree: without regard to case and accents
      {{"hubenthal", kWhole, "", kWhole, ""}, "1 4 5 "},
      {{"Hüben", kWhole, "", kWhole, ""}, "none"},
      {{"hub", kPrefix, "", kWhole, ""}, "1 4 5 "},
      {{"Hübenthal", kWhole, "Karl", kWhole, ""}, "4 "},
      {{"Hübenthal", kWhole, "C", kPrefix, ""}, "5 "},
      {{"Hübenthal", kWhole, "Josef", kWhole, "maria"}, "1 "},
      {{"Hübenthal", kWhole, "Karl", kWhole, "Ernst"}, "none"},
      {{"Lenz", kWhole, "Karl", kWhole, ""}, ""},  // names there, but nobody bears them both
      {{"Nobody", kWhole, "", kWhole, ""}, "none"},
      {{"", kWhole, "", kWhole, ""}, "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bearersOf(store, c.query), c.rins) << c.query.surname << ", " << c.query.givenName;
  }
}

TEST_F(PafStoreTest, TheSearchStopsWhereTheVisitSaysSo) {
  const std::unique_ptr<NameBearers> bearers = store.findBearers({"Hübenthal", kWhole, "", kWhole, ""});
  std::vector<Rin> visited;
  bearers->forEach([&](Rin rin) {
    visited.push_back(rin);
    return visited.size() < 2;
  });
  EXPECT_EQ(visited, (std::vector<Rin>{Rin(1), Rin(4)}));
}

}  // namespace
}  // namespace gorven::test
