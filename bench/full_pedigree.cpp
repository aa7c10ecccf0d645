/*
 * Fills a large generated family with names, dates and places and writes it as a database in a
 * child process. Every value follows from the person's or couple's index, so each call produces
 * the same family. Success comes back to the parent only through the child's exit status.
 */
#include "bench/full_pedigree.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

namespace gorven::bench {
namespace {

constexpr std::array<std::string_view, 8> kTowns = {"Kesselbrück", "Obermühlau",    "Weißachtal",
                                                    "Grünfelden",  "Saint-Évrault", "Dolní Hrabov",
                                                    "Lindenhag",   "Bréval"};
constexpr std::array<std::string_view, 4> kCounties = {"Amt Lindenhag", "Val d'Aune", "Kraj Vltava", ""};
constexpr std::array<std::string_view, 3> kCountries = {"Germany", "France", "Bohemia"};

writer::Family fullPedigree() {
  writer::Family family = writer::manyIndividuals(kFullPedigreePeople);
  for (size_t i = 0; i < family.people.size(); ++i) {
    writer::FamilyPerson& person = family.people[i];
    const int n = static_cast<int>(i);
    person.given2 = n % 2 == 0 ? "Maria" : "Józef";
    // The differing moduli vary the fields independently and let zeros occur: n = 13 gives 1513,
    // 0, 13, 1, 0.
    person.birth = writer::FamilyDate{1500 + n % 480, n % 13, n % 29, n % 4, n % 17 == 0 ? 1 : 0};
    person.birthPlace = {std::string(kTowns[i % kTowns.size()]), std::string(kCounties[i % kCounties.size()]),
                         std::string(kCountries[i % kCountries.size()])};
    // The second field stays within 1 to 12 here, as n % 12 is at most 11.
    person.death = writer::FamilyDate{1560 + n % 420, 12 - n % 12, n % 31, 2, 0};
    // The shifts by 3 and 1 make the town and country differ from those of the birth.
    person.deathPlace = {std::string(kTowns[(i + 3) % kTowns.size()]), "",
                         std::string(kCountries[(i + 1) % kCountries.size()])};
  }
  for (size_t i = 0; i < family.couples.size(); ++i) {
    family.couples[i].date =
        writer::FamilyDate{1530 + static_cast<int>(i % 450), static_cast<int>(i % 12) + 1};
    family.couples[i].place = {std::string(kTowns[i % kTowns.size()]), "", "Germany"};
  }
  return family;
}

}  // namespace

void writeFullPedigree(const std::string& folder) {
  const pid_t child = fork();
  // _exit leaves without flushing stdio buffers or running exit handlers inherited from the
  // parent.
  if (child == 0) _exit(writer::writeDatabase(fullPedigree(), folder).ok() ? 0 : 1);
  int status = 0;
  // A failed fork must be tested first: waitpid with -1 would wait for any child.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the database could not be written");
  }
}

}  // namespace gorven::bench
