#include "db/database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "db/numeric_text.h"

namespace gorven {
namespace {

// A database file that is not there: it holds no records, so every record reads as zeros.
class EmptyRecordFile : public RecordFile {
 public:
  explicit EmptyRecordFile(size_t recordLength) : recordLength_(recordLength) {}

  size_t recordLength() const override { return recordLength_; }
  Status read(uint64_t, std::span<uint8_t> record) override {
    std::fill(record.begin(), record.end(), uint8_t{0});
    return Status::OK();
  }
  Status write(uint64_t, std::span<const uint8_t>) override {
    return Status::IoError("a missing database file cannot be written");
  }
  Status flush() override { return Status::OK(); }
  Status length(uint64_t* bytes) override {
    *bytes = 0;
    return Status::OK();
  }

 private:
  size_t recordLength_;
};

// Opens one database file read only. The marriage and name files may be missing: the database then has
// no marriages or no names, and nothing is created in the user's folder.
std::unique_ptr<RecordFile> openDatabaseFile(FileSystem& files, Recovery& recovery, const std::string& folder,
                                             std::string_view name, size_t recordLength, bool mayBeMissing) {
  const std::string path = files.findInFolder(folder, name);
  std::unique_ptr<RecordFile> file;
  recovery.perform([&] {
    Status status = files.openRecordFile(path, recordLength, FileSystem::Access::kReadOnly, &file);
    if (status.isNotFound() && mayBeMissing) {
      file = std::make_unique<EmptyRecordFile>(recordLength);
      return Status::OK();
    }
    return status;
  });
  return file;
}

// True when record `number` starts beyond any byte offset a file can have; such a record lies beyond the
// end of every file and reads as zeros without asking the file.
bool beyondAnyFile(uint64_t number, size_t recordLength) {
  constexpr auto kMaxOffset = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  return number - 1 > (kMaxOffset - recordLength) / recordLength;
}

// Reads record `number` of `file`. A number below 1 is a caller's error and goes to the recovery point
// as a general failure, which ends the program.
template <size_t kLength>
std::array<uint8_t, kLength> readRecord(const Database& db, RecordFile& file, uint64_t number) {
  std::array<uint8_t, kLength> record{};
  if (number < 1) {
    db.recovery->perform([] { return Status::IoError("record number below 1"); });
  } else if (!beyondAnyFile(number, kLength)) {
    db.recovery->perform([&] { return file.read(number, record); });
  }
  return record;
}

// The `kPartLength` bytes from `offset` of record `number` of a file of `kRecordLength`-byte records. They
// are taken from the file's view where it shows them, which costs a fraction of a read through the
// recovery point, and otherwise from the whole record; the ancestor walk reads two parts for every entry.
template <size_t kRecordLength, size_t kPartLength>
std::array<uint8_t, kPartLength> readRecordPart(const Database& db, RecordFile& file, uint64_t number,
                                                size_t offset) {
  std::array<uint8_t, kPartLength> part{};
  const std::span<const uint8_t> view = file.view(number, offset, kPartLength);
  if (view.data() != nullptr) {
    std::copy_n(view.begin(), kPartLength, part.begin());
  } else {
    const std::array<uint8_t, kRecordLength> record = readRecord<kRecordLength>(db, file, number);
    std::copy_n(record.begin() + static_cast<std::ptrdiff_t>(offset), kPartLength, part.begin());
  }
  return part;
}

// The record number of link `link`: link + 1, or 0 (a failure) for a link below 0.
uint64_t recordNumberOfLink(int link) { return link < 0 ? 0 : static_cast<uint64_t>(link) + 1; }

// A partial record at the end counts: it reads as its bytes followed by zeros.
uint64_t recordCount(const Database& db, RecordFile& file) {
  uint64_t bytes = 0;
  db.recovery->perform([&] { return file.length(&bytes); });
  return bytes / file.recordLength() + (bytes % file.recordLength() != 0 ? 1 : 0);
}

}  // namespace

Database openDatabase(FileSystem& files, Recovery& recovery, const std::string& dataFolder) {
  Database db;
  db.recovery = &recovery;
  db.individuals =
      openDatabaseFile(files, recovery, dataFolder, "indiv2.dat", kIndividualRecordLength, false);
  db.marriages = openDatabaseFile(files, recovery, dataFolder, "marr2.dat", kMarriageRecordLength, true);
  db.names = openDatabaseFile(files, recovery, dataFolder, "name2.dat", kNameRecordLength, true);
  return db;
}

uint64_t recordNumberOf(double value) {
  if (std::isnan(value) || value <= 0) return 0;
  if (value >= 0x1p63) return std::numeric_limits<uint64_t>::max();
  // A whole number, as nearly every RIN is, needs no rounding; this runs for every record read.
  const auto truncated = static_cast<int64_t>(value);
  if (static_cast<double>(truncated) == value) return static_cast<uint64_t>(truncated);
  double whole = std::floor(value);
  double fraction = value - whole;  // exact for every double
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<uint64_t>(whole);
}

double highestRin(const Database& db) {
  auto header = readRecord<kIndividualRecordLength>(db, *db.individuals, 1);
  std::string text;
  for (size_t i = 1; i <= 10; ++i) text += static_cast<char>(header[i]);
  return numericValue(text);
}

IndividualRecord readIndividual(const Database& db, double rin) {
  return decodeIndividual(readRecord<kIndividualRecordLength>(db, *db.individuals, recordNumberOf(rin + 1)));
}

MarriageRecord readMarriage(const Database& db, int link) {
  return decodeMarriage(readRecord<kMarriageRecordLength>(db, *db.marriages, recordNumberOfLink(link)));
}

int16_t readParentsLink(const Database& db, double rin) {
  return decodeParentsLink(readRecordPart<kIndividualRecordLength, kParentsLinkLength>(
      db, *db.individuals, recordNumberOf(rin + 1), kParentsLinkOffset));
}

Couple readCouple(const Database& db, int link) {
  return decodeCouple(
      readRecordPart<kMarriageRecordLength, kCoupleLength>(db, *db.marriages, recordNumberOfLink(link), 0));
}

NameRecord readName(const Database& db, int link) {
  return decodeName(readRecord<kNameRecordLength>(db, *db.names, recordNumberOfLink(link)));
}

uint64_t individualRecordCount(const Database& db) { return recordCount(db, *db.individuals); }

uint64_t nameRecordCount(const Database& db) { return recordCount(db, *db.names); }

}  // namespace gorven
