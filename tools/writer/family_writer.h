#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace gorven::writer {

// A date as the database packs it. Qualifier 0 before, 1 about, 2 plain, 3 after.
struct FamilyDate {
  int year = 0;
  int month = 0;
  int day = 0;
  int qualifier = 2;
  int dualOffset = 0;
};

// Texts are UTF-8 and are stored in code page 437.
struct FamilyPerson {
  std::string surname;
  std::string given1;
  std::string given2;
  char sex = 'M';
  FamilyDate birth;
  std::array<std::string, 3> birthPlace;
  FamilyDate death;
  std::array<std::string, 3> deathPlace;
  int parents = 0;   // the couple (1-based) whose child this person is; 0 none
  int marriage = 0;  // the couple (1-based) of the person's marriageLink; 0: the first couple naming them
};

struct FamilyCouple {
  int husband = 0;  // RIN; 0 none
  int wife = 0;     // RIN; 0 none
  FamilyDate date;
  std::array<std::string, 3> place;
};

// The three files of a database.
enum class DatabaseFile { kIndividuals, kMarriages, kNames };

// Bytes put over a field of a laid-out record, as no database program would write them: a link to
// nowhere, a name tree out of order, a header that names RINs the file lacks.
struct FieldDamage {
  DatabaseFile file = DatabaseFile::kIndividuals;
  int record = 0;  // the record number, 1 for the file's header
  size_t offset = 0;
  std::string bytes;
};

// people[i] has RIN i + 1; couples[j] is marriage link j + 1 (record j + 2 of marr2.dat). The damage is
// done to the records in its order once they are laid out.
struct Family {
  std::vector<FamilyPerson> people;
  std::vector<FamilyCouple> couples;
  std::vector<FieldDamage> damage;
};

// Writes indiv2.dat, marr2.dat and name2.dat into `folder` (ending in "/"): the header of indiv2.dat holds
// the highest RIN, every distinct text is stored once in name2.dat, linked into the name tree whose entry is
// record 2, and dates are packed.
Status writeDatabase(const Family& family, const std::string& folder);

// Reads a family description (see sample/family.txt for the format).
Status parseFamily(std::string_view description, Family* family);

}  // namespace gorven::writer
