#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "db/records.h"
#include "platform/files/checked_files.h"

namespace gorven {

// The names of the three files of a database, as the program names them (found in any letter case).
inline constexpr const char* kDatabaseFileNames[] = {"indiv2.dat", "marr2.dat", "name2.dat"};

// The three files of a database, open for reading. Every read goes to the file; nothing is cached.
struct Database {
  std::unique_ptr<CheckedRecordFile> individuals;  // indiv2.dat, 92-byte records
  std::unique_ptr<CheckedRecordFile> marriages;    // marr2.dat, 28-byte records
  std::unique_ptr<CheckedRecordFile> names;        // name2.dat, 21-byte records
};

// Opens the database files of `dataFolder` (ending in "/") read only, their names matched without regard
// to letter case. A missing marriage or name file reads as a file of no records; nothing is created.
Database openDatabase(CheckedFileSystem& files, const std::string& dataFolder);

// Record 1 of indiv2.dat holds the highest RIN as text at offset 1, 10 bytes.
double highestRin(const Database& db);
// The individual with RIN `rin`: record rin + 1 of indiv2.dat (Rin::recordNumber). A record number below 1 is
// a failure of the read.
IndividualRecord readIndividual(const Database& db, Rin rin);
// The marriage of link `link`: record link + 1 of marr2.dat.
MarriageRecord readMarriage(const Database& db, int link);
// The parents link of the individual with RIN `rin`, read on its own from the record readIndividual reads.
int16_t readParentsLink(const Database& db, Rin rin);
// The husband and wife of the marriage of link `link`, read on their own from the record readMarriage
// reads.
Couple readCouple(const Database& db, int link);
// The name record of link `link`: record link + 1 of name2.dat.
NameRecord readName(const Database& db, int link);
// The stored text of the name record of link `link`, read on its own from the record readName reads; none
// when the link leads nowhere: below 0, or to a record beyond the end of name2.dat.
std::optional<std::array<uint8_t, kNameTextLength>> readNameText(const Database& db, int link);
// The number of records indiv2.dat holds, its header included.
uint64_t individualRecordCount(const Database& db);
// The last RIN to read up to `highestRin` (the header's): records beyond the end of indiv2.dat read as
// zeros, so it is at most the RIN of the last stored record, and no link reaches beyond kHighestLink; 0 when
// the header names no RIN.
uint64_t lastStoredRin(const Database& db, double highestRin);
// The number of records marr2.dat holds, its header included.
uint64_t marriageRecordCount(const Database& db);
// The number of records name2.dat holds, its header included.
uint64_t nameRecordCount(const Database& db);

}  // namespace gorven
