#include "db/database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/base/text_to_number.h"

namespace gorven {
namespace {

// Opens one database file read only. The marriage and name files may be missing: the database then has
// no marriages or no names, and nothing is created in the user's folder.
std::unique_ptr<CheckedRecordFile> openDatabaseFile(CheckedFileSystem& files, const std::string& folder,
                                                    std::string_view name, size_t recordLength,
                                                    FileSystem::Access access) {
  return files.openRecordFile(files.findInFolder(folder, name), recordLength, access);
}

// True when record `number` starts beyond any byte offset a file can have; such a record lies beyond the
// end of every file and reads as zeros without asking the file.
bool beyondAnyFile(uint64_t number, size_t recordLength) {
  constexpr auto kMaxOffset = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  return number - 1 > (kMaxOffset - recordLength) / recordLength;
}

// Reads record `number` of `file`. A number below 1 is a caller's error, which the file's read reports.
template <size_t kLength>
std::array<uint8_t, kLength> readRecord(CheckedRecordFile& file, uint64_t number) {
  std::array<uint8_t, kLength> record{};
  if (number < 1 || !beyondAnyFile(number, kLength)) file.read(number, record);
  return record;
}

// The `kPartLength` bytes from `offset` of record `number` of a file of `kRecordLength`-byte records. They
// are taken from the file's view where it shows them, which costs a fraction of a whole read, and
// otherwise from the whole record; the ancestor walk reads two parts for every entry, a chart entry nine
// name texts.
template <size_t kRecordLength, size_t kPartLength>
std::array<uint8_t, kPartLength> readRecordPart(CheckedRecordFile& file, uint64_t number, size_t offset) {
  std::array<uint8_t, kPartLength> part{};
  const std::span<const uint8_t> view = file.view(number, offset, kPartLength);
  if (view.data() != nullptr) {
    std::copy_n(view.begin(), kPartLength, part.begin());
  } else {
    const std::array<uint8_t, kRecordLength> record = readRecord<kRecordLength>(file, number);
    std::copy_n(record.begin() + static_cast<std::ptrdiff_t>(offset), kPartLength, part.begin());
  }
  return part;
}

// The record number of link `link`: link + 1, or 0 (a failure) for a link below 0.
uint64_t recordNumberOfLink(int link) { return link < 0 ? 0 : static_cast<uint64_t>(link) + 1; }

// A partial record at the end counts: it reads as its bytes followed by zeros.
uint64_t recordCount(CheckedRecordFile& file) {
  const uint64_t bytes = file.length();
  return bytes / file.recordLength() + (bytes % file.recordLength() != 0 ? 1 : 0);
}

}  // namespace

Database openDatabase(CheckedFileSystem& files, const std::string& dataFolder) {
  using Access = FileSystem::Access;
  Database db;
  db.individuals =
      openDatabaseFile(files, dataFolder, "indiv2.dat", kIndividualRecordLength, Access::kReadOnly);
  db.marriages =
      openDatabaseFile(files, dataFolder, "marr2.dat", kMarriageRecordLength, Access::kReadIfPresent);
  db.names = openDatabaseFile(files, dataFolder, "name2.dat", kNameRecordLength, Access::kReadIfPresent);
  return db;
}

double highestRin(const Database& db) {
  auto header = readRecord<kIndividualRecordLength>(*db.individuals, 1);
  std::string text;
  for (size_t i = 1; i <= 10; ++i) text += static_cast<char>(header[i]);
  return numericValue(text);
}

IndividualRecord readIndividual(const Database& db, Rin rin) {
  return decodeIndividual(readRecord<kIndividualRecordLength>(*db.individuals, recordNumberOf(rin)));
}

MarriageRecord readMarriage(const Database& db, int link) {
  return decodeMarriage(readRecord<kMarriageRecordLength>(*db.marriages, recordNumberOfLink(link)));
}

int16_t readParentsLink(const Database& db, Rin rin) {
  return decodeParentsLink(readRecordPart<kIndividualRecordLength, kParentsLinkLength>(
      *db.individuals, recordNumberOf(rin), kParentsLinkOffset));
}

Couple readCouple(const Database& db, int link) {
  return decodeCouple(
      readRecordPart<kMarriageRecordLength, kCoupleLength>(*db.marriages, recordNumberOfLink(link), 0));
}

NameRecord readName(const Database& db, int link) {
  return decodeName(readRecord<kNameRecordLength>(*db.names, recordNumberOfLink(link)));
}

std::optional<std::array<uint8_t, kNameTextLength>> readNameText(const Database& db, int link) {
  if (link < 0) return std::nullopt;
  const uint64_t number = recordNumberOfLink(link);
  // A record the file's view shows is stored; only for another must the file's length be asked.
  if (db.names->view(number, kNameTextOffset, kNameTextLength).data() == nullptr &&
      number > nameRecordCount(db)) {
    return std::nullopt;
  }
  return readRecordPart<kNameRecordLength, kNameTextLength>(*db.names, number, kNameTextOffset);
}

uint64_t individualRecordCount(const Database& db) { return recordCount(*db.individuals); }

uint64_t lastStoredRin(const Database& db, double highestRin) {
  const uint64_t stored = individualRecordCount(db);
  const uint64_t lastStored = std::min<uint64_t>(stored > 0 ? stored - 1 : 0, kHighestLink);
  if (!(highestRin >= 1)) return 0;  // also a header that reads as no number
  if (highestRin >= static_cast<double>(lastStored)) return lastStored;
  return static_cast<uint64_t>(highestRin);
}

uint64_t marriageRecordCount(const Database& db) { return recordCount(*db.marriages); }

uint64_t nameRecordCount(const Database& db) { return recordCount(*db.names); }

}  // namespace gorven
