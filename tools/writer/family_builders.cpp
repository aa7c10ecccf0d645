/*
 * Builds families of a chosen size and shape in memory, computed from counters alone with no
 * random source. Index i of the people is RIN i + 1 and index j of the couples is couple j + 1,
 * and the builders link records by these numbers, at times before the linked record exists.
 * Appending or filling in any other order would therefore point links at the wrong people. The
 * small helpers fill single records, and the four public builders decide who is linked to whom.
 */
#include "tools/writer/family_builders.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>

namespace gorven::writer {
namespace {

constexpr std::array<std::string_view, 26> kSyllables = {
    "Ab",  "Bel", "Cor", "Dun",  "Ek",  "Fal", "Gor", "Hal", "Im",  "Jor", "Kel", "Lin", "Mor",
    "Nor", "Ost", "Pel", "Quin", "Ros", "Sel", "Tor", "Ul",  "Ven", "Wal", "Xan", "Yor", "Zel"};
constexpr std::array<std::string_view, 8> kMenNames = {"Anton", "Bertram",  "Conrad", "Dietmar",
                                                       "Emil",  "Fridolin", "Gustav", "Hartwig"};
constexpr std::array<std::string_view, 8> kWomenNames = {"Agathe",  "Berta",  "Cäcilie", "Dora",
                                                         "Elsbeth", "Frieda", "Gisela",  "Hedwig"};

// A surname of up to three syllables, different for every number below 26 to the power of 3.
std::string inventedSurname(int number) {
  // The syllables are base-26 digits, lowest first: 0 gives "Ab", 26 gives "AbBel" and 27
  // "BelBel". Each syllable has its own initial, so different digits never spell the same name.
  // The number must not be negative, as it indexes the table.
  std::string name(kSyllables[static_cast<size_t>(number % 26)]);
  for (int rest = number / 26; rest > 0; rest /= 26) name += kSyllables[static_cast<size_t>(rest % 26)];
  return name;
}

FamilyPerson personNamed(std::string_view surname, std::string_view given, char sex, int parents) {
  FamilyPerson person;
  person.surname = surname;
  person.given1 = given;
  person.sex = sex;
  person.parents = parents;
  return person;
}

// A person of `generation` with the texts a chart entry of real data shows: two given names, a birth
// date in the year `born` and a birth place of three pieces, a death date and a death place, some of them
// with letters beyond ASCII.
FamilyPerson personWithTexts(int generation, int born, std::string_view surname, char sex, int parents) {
  FamilyPerson person = personNamed(surname, "Gen" + std::to_string(generation), sex, parents);
  person.given2 = sex == 'M' ? "Friedrich" : "Mathilde";
  // Month and day are derived from the generation and stay within 1 to 12 and 1 to 28, so the day
  // exists in every month; generation 12 gives 13 January.
  person.birth = FamilyDate{born, generation % 12 + 1, generation % 28 + 1};
  person.birthPlace = {"Kesselbrück", "Amt Lindenhag", "Germany"};
  person.death = FamilyDate{born + 55, 0, 0, 1};
  person.deathPlace = {"Grünfelden", "", "Germany"};
  return person;
}

// An ancestor of `generation` generations above someone born in 1960.
FamilyPerson ancestorOf(int generation, std::string_view surname, char sex, int parents) {
  // From generation 79 on the subtraction goes below zero (1960 - 1975 = -15), and packDate
  // refuses negative years, so the year stays at 1.
  return personWithTexts(generation, std::max(1, 1960 - 25 * generation), surname, sex, parents);
}

FamilyCouple coupleOf(int husband, int wife) {
  FamilyCouple couple;
  couple.husband = husband;
  couple.wife = wife;
  return couple;
}

}  // namespace

Family collapsingAncestry(int generations) {
  Family family;
  family.people.push_back(personNamed("Stamm", "Kind", 'M', 1));
  for (int generation = 1; generation <= generations; ++generation) {
    // Each round adds one couple, so the next round's number is known in advance. Round 1 links
    // RINs 2 and 3 to couple 2, which round 2 adds as RINs 4 and 5; the last generation gets 0.
    const int parents = generation < generations ? generation + 1 : 0;
    family.people.push_back(ancestorOf(generation, "Stamm", 'M', parents));
    family.people.push_back(ancestorOf(generation, "Ahne", 'F', parents));
    const int husband = static_cast<int>(family.people.size()) - 1;
    family.couples.push_back(coupleOf(husband, husband + 1));
  }
  return family;
}

Family manyIndividuals(int count) {
  Family family;
  family.people.resize(static_cast<size_t>(count));
  for (int rin = 1; rin <= count; ++rin) {
    FamilyPerson& person = family.people[static_cast<size_t>(rin) - 1];
    const bool isFather = rin % 2 == 0;
    person.sex = rin == 1 || isFather ? 'M' : 'F';
    // RINs must be filled in ascending order: a father copies the surname of his child, whose RIN
    // is half his own. RIN 3 gets invented surname 1, "Bel", and RIN 6 takes it over.
    person.surname =
        isFather ? family.people[static_cast<size_t>(rin / 2) - 1].surname : inventedSurname(rin / 2);
    person.given1 = person.sex == 'M' ? kMenNames[static_cast<size_t>(rin) % 8]
                                      : kWomenNames[static_cast<size_t>(rin) % 8];
    if (2 * rin <= count) {
      // Every RIN up to count / 2 adds one couple, so a couple's number equals its child's RIN.
      // With a count of 6, RIN 3 gets father 6 and wife 0, as RIN 7 does not exist.
      family.couples.push_back(coupleOf(2 * rin, 2 * rin + 1 <= count ? 2 * rin + 1 : 0));
      person.parents = rin;
    }
  }
  return family;
}

Family manyNames(int count) {
  Family family;
  family.people.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    FamilyPerson& person = family.people[static_cast<size_t>(i)];
    // A pair of surname and given name comes back after 600 people, the least common multiple of
    // 200 and 300.
    person.surname = "Surname" + std::to_string(i % 200);
    person.given1 = "Given" + std::to_string(i % 300);
    person.birth = FamilyDate{1800 + i % 190, i % 12 + 1, i % 28 + 1};
  }
  family.people.back().surname = "Lastborn";
  return family;
}

Family manyDescendants(int count) {
  Family family;
  const auto add = [&family](FamilyPerson person) {
    family.people.push_back(std::move(person));
    return static_cast<int>(family.people.size());
  };
  const auto full = [&family, count] { return static_cast<int>(family.people.size()) >= count; };
  // The couples whose children are still to come, and the generation of their children.
  struct Parents {
    int couple;
    int generation;
  };
  std::deque<Parents> waiting;
  const auto marry = [&](int husband, int wife, int generation) {
    family.couples.push_back(coupleOf(husband, wife));
    // Couples join the back of the queue and are served from its front, so older couples have
    // their children first.
    waiting.push_back({static_cast<int>(family.couples.size()), generation + 1});
  };
  marry(add(personWithTexts(0, 1500, "Stamm", 'M', 0)), add(personWithTexts(0, 1502, "Ahne", 'F', 0)), 0);
  int children = 0;
  int waitingSon = 0;
  int waitingSonsParents = 0;
  while (!waiting.empty() && !full()) {
    const Parents parents = waiting.front();
    waiting.pop_front();
    // A copy, because add() may reallocate the people while the children below still need the
    // surname.
    const std::string surname =
        family
            .people[static_cast<size_t>(family.couples[static_cast<size_t>(parents.couple) - 1].husband) - 1]
            .surname;
    const int born = 1500 + 25 * parents.generation;
    // Couples 1, 2, 3 and 4 have 2, 3, 4 and 1 children, fewer once the count is reached.
    for (int i = 0; i <= parents.couple % 4 && !full(); ++i) {
      const char sex = ++children % 2 == 1 ? 'M' : 'F';
      const int child = add(personWithTexts(parents.generation, born + i * 2, surname, sex, parents.couple));
      // The first son, RIN 3, waits; his sister shares his parents and marries an outsider as
      // couple 2. That couple's first daughter, RIN 8, has other parents and marries him as couple
      // 4.
      if (sex == 'F' && waitingSon != 0 && waitingSonsParents != parents.couple) {
        marry(waitingSon, child, parents.generation);
        waitingSon = 0;
      } else if (sex == 'M' && children % 20 == 1 && waitingSon == 0) {
        waitingSon = child;
        waitingSonsParents = parents.couple;
      } else if (!full()) {
        // A child who fills the last place stays unmarried, as there is no room for a spouse. The
        // child's RIN numbers the spouse's surname, so no two spouses share one.
        const int spouse =
            add(personWithTexts(parents.generation, born, inventedSurname(child), sex == 'M' ? 'F' : 'M', 0));
        marry(sex == 'M' ? child : spouse, sex == 'M' ? spouse : child, parents.generation);
      }
    }
  }
  return family;
}

}  // namespace gorven::writer
