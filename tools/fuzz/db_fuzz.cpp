// Feeds arbitrary bytes as the three database files to the reads, the name operations and the dates.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/recovery.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/names.h"
#include "db/numeric_text.h"

namespace gorven {
namespace {

// A database file held in memory; records beyond its end read as zeros, as the real file's do.
class MemoryRecordFile : public RecordFile {
 public:
  MemoryRecordFile(std::vector<uint8_t> bytes, size_t recordLength)
      : bytes_(std::move(bytes)), recordLength_(recordLength) {}

  size_t recordLength() const override { return recordLength_; }
  Status read(uint64_t number, std::span<uint8_t> record) override {
    if (number < 1 || record.size() != recordLength_) return Status::IoError("bad read");
    std::fill(record.begin(), record.end(), uint8_t{0});
    if ((number - 1) >= bytes_.size() / recordLength_ + 1) return Status::OK();
    const size_t start = static_cast<size_t>(number - 1) * recordLength_;
    for (size_t i = 0; i < recordLength_ && start + i < bytes_.size(); ++i) record[i] = bytes_[start + i];
    return Status::OK();
  }
  Status write(uint64_t, std::span<const uint8_t>) override { return Status::IoError("read only"); }
  Status flush() override { return Status::OK(); }
  Status length(uint64_t* bytes) override {
    *bytes = bytes_.size();
    return Status::OK();
  }

 private:
  std::vector<uint8_t> bytes_;
  size_t recordLength_;
};

// A console without a keyboard: a failure's retry question ends the operation with InputEnded.
class SilentConsole : public Console {
 public:
  void clear() override {}
  void moveTo(int, int) override {}
  int row() const override { return 1; }
  int column() const override { return 1; }
  void setColour(Colour) override {}
  void print(std::string_view) override {}
  void endLine() override {}
  char waitForKey(std::string_view) override { throw InputEnded(); }
  std::string readKey() override { throw InputEnded(); }
  std::string readLine() override { throw InputEnded(); }
};

// Runs one operation; a failure reported to the recovery point ends it, as abort would.
void attempt(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const InputEnded&) {
  } catch (const ProgramEnd&) {
  }
}

void exerciseTexts(const Database& db, int link) {
  attempt([&] { chartName(db, link); });
  attempt([&] { candidateName(db, link); });
}

void exercisePerson(const Database& db, double rin) {
  attempt([&] {
    const IndividualRecord person = readIndividual(db, rin);
    for (int link : {person.surnameLink, person.givenName1Link, person.givenName2Link})
      exerciseTexts(db, link);
    for (int link : person.birthPlaceLinks) exerciseTexts(db, link);
    for (int link : person.deathPlaceLinks) exerciseTexts(db, link);
    formatDate(person.birthDate);
    formatDate(person.deathDate);
    const std::string surname = displayCapitals(candidateName(db, person.surnameLink));
    findName(db, upperName(trimName(surname)));
    for (int link : {static_cast<int>(person.marriageLink), static_cast<int>(person.parentsLink)}) {
      attempt([&] {
        const MarriageRecord marriage = readMarriage(db, link);
        formatDate(marriage.marriageDate);
        for (int place : marriage.marriagePlaceLinks) exerciseTexts(db, place);
      });
    }
  });
}

}  // namespace
}  // namespace gorven

// The input: three 16-bit little-endian lengths, the bytes of indiv2.dat, marr2.dat and name2.dat (each cut
// short where the input ends), then a key text. The key's first eight bytes are also taken as a RIN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gorven;
  SilentConsole console;
  Recovery recovery(console);
  Database db;
  db.recovery = &recovery;
  size_t pos = 6;
  auto nextFile = [&](size_t lengthAt, size_t recordLength) {
    const size_t wanted = lengthAt + 1 < size ? data[lengthAt] | data[lengthAt + 1] << 8 : 0;
    const size_t length = std::min(wanted, size - std::min(pos, size));
    std::vector<uint8_t> bytes(data + std::min(pos, size), data + std::min(pos, size) + length);
    pos += length;
    return std::make_unique<MemoryRecordFile>(std::move(bytes), recordLength);
  };
  db.individuals = nextFile(0, kIndividualRecordLength);
  db.marriages = nextFile(2, kMarriageRecordLength);
  db.names = nextFile(4, kNameRecordLength);
  const std::string key(reinterpret_cast<const char*>(data) + std::min(pos, size),
                        size - std::min(pos, size));
  double rin = 0;
  std::memcpy(&rin, key.data(), std::min(key.size(), sizeof rin));

  numericValue(key);
  displayCapitals(key);
  findName(db, key);
  findName(db, upperName(trimName(key)));
  attempt([&] { highestRin(db); });
  exercisePerson(db, rin);
  exercisePerson(db, numericValue(key));
  const auto people = static_cast<int>(std::min<uint64_t>(individualRecordCount(db), 100));
  for (int person = 0; person <= people; ++person) exercisePerson(db, person);
  const auto names = static_cast<int>(std::min<uint64_t>(nameRecordCount(db), 400));
  for (int link = 0; link <= names; ++link) {
    attempt([&] { findName(db, upperName(trimName(readName(db, link).nameText))); });
  }
  return 0;
}
