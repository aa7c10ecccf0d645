/*
 * Writes a Family as the three record files of a database. References, dates and texts are checked
 * first; then the name file is built, because the other two files store texts only as links into
 * it. RecordLayout turns people and couples into fixed-length records in memory, relying on those
 * checks, and the damage is put over the finished records. The folder and the files are touched
 * last, so a family that fails a check leaves the disk as it was.
 */
#include "tools/writer/family_writer.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/writer/name_file.h"
#include "tools/writer/record_bytes.h"

namespace gorven::writer {
namespace {

// A link is 16-bit signed, so RINs and couple numbers stay below 32767.
constexpr int kMostRecords = 32766;

// The records of one file, the header at index 0; the record with link n is therefore at index n.
template <size_t kLength>
using Records = std::vector<std::array<uint8_t, kLength>>;

// Links count from 1 and 0 means none, so with 3 couples the values 0 to 3 pass. The sign is
// tested before the cast, which would turn a negative value into a huge one.
bool inRange(int value, size_t count) { return value >= 0 && static_cast<size_t>(value) <= count; }

// Must pass before a RecordLayout is made, whose constructor uses the husband and wife numbers as
// indices.
Status checkReferences(const Family& family) {
  if (family.people.size() > kMostRecords || family.couples.size() > kMostRecords) {
    return Status::IoError("too many people or couples for 16-bit links");
  }
  for (const FamilyPerson& person : family.people) {
    if (!inRange(person.parents, family.couples.size()) || !inRange(person.marriage, family.couples.size())) {
      return Status::IoError("a person names a couple that does not exist");
    }
  }
  for (const FamilyCouple& couple : family.couples) {
    if (!inRange(couple.husband, family.people.size()) || !inRange(couple.wife, family.people.size())) {
      return Status::IoError("a couple names a person who does not exist");
    }
  }
  return Status::OK();
}

// Every text of the family, each in its stored form once.
Status collectTexts(const Family& family, std::set<std::string>* texts) {
  // The views point into the strings of the family. Every text that RecordLayout links must be
  // gathered here, since linkOf finds no link for any other.
  std::vector<std::string_view> all;
  for (const FamilyPerson& person : family.people) {
    all.insert(all.end(), {person.surname, person.given1, person.given2});
    all.insert(all.end(), person.birthPlace.begin(), person.birthPlace.end());
    all.insert(all.end(), person.deathPlace.begin(), person.deathPlace.end());
  }
  for (const FamilyCouple& couple : family.couples) {
    all.insert(all.end(), couple.place.begin(), couple.place.end());
  }
  for (std::string_view text : all) {
    std::string stored;
    Status status = storedName(text, &stored);
    if (!status.ok()) return status;
    // An empty text gets no record; linkOf gives it link 0.
    if (!stored.empty()) texts->insert(stored);
  }
  return Status::OK();
}

// Lays out the records of the family; every text and date has been checked before, so the lookups and
// packings cannot fail.
class RecordLayout {
 public:
  // Keeps references to both arguments, so they must outlive the layout.
  RecordLayout(const Family& family, const NameFile& names)
      : family_(family), names_(names), firstCouple_(family.people.size() + 1, 0) {
    // The first couple naming a person, found once for all people.
    for (size_t i = family.couples.size(); i-- > 0;) {
      // Going from the last couple to the first lets the lowest number win: for a person in
      // couples 2 and 5, 5 is written first and then replaced by 2.
      firstCouple_[static_cast<size_t>(family.couples[i].husband)] = static_cast<int>(i + 1);
      firstCouple_[static_cast<size_t>(family.couples[i].wife)] = static_cast<int>(i + 1);
    }
  }

  Records<kIndividualRecordLength> individuals() const {
    Records<kIndividualRecordLength> records(family_.people.size() + 1);
    // The header's number is text with a blank before it: 12 people give a blank, "12" and seven
    // blanks, from offset 1 on.
    std::string highest = " " + std::to_string(family_.people.size());
    highest.resize(10, ' ');
    putText(records[0], 1, highest);
    for (size_t i = 0; i < family_.people.size(); ++i) {
      layOutPerson(family_.people[i], static_cast<int>(i + 1), records[i + 1]);
    }
    return records;
  }

  Records<kMarriageRecordLength> marriages() const {
    Records<kMarriageRecordLength> records(family_.couples.size() + 1);
    // Couple i + 1 goes to index i + 1, so that its link is its number; the header at index 0
    // stays all zero.
    for (size_t i = 0; i < family_.couples.size(); ++i) {
      const FamilyCouple& couple = family_.couples[i];
      auto& record = records[i + 1];
      putInt16(record, 0, couple.husband);
      putInt16(record, 2, couple.wife);
      putDate(record, 6, packed(couple.date));
      putPlace(record, 10, couple.place);
    }
    return records;
  }

 private:
  // The offsets must agree with the field table for damage. A date takes 4 bytes and a place 6, so
  // the birth fills bytes 11 to 14 and its place 15 to 20; bytes not put here stay zero.
  void layOutPerson(const FamilyPerson& person, int rin, std::span<uint8_t> record) const {
    putInt16(record, 0, linkOf(person.surname));
    putInt16(record, 2, linkOf(person.given1));
    putInt16(record, 4, linkOf(person.given2));
    record[10] = static_cast<uint8_t>(person.sex);
    putDate(record, 11, packed(person.birth));
    putPlace(record, 15, person.birthPlace);
    putDate(record, 35, packed(person.death));
    putPlace(record, 39, person.deathPlace);
    // A marriage set in the family goes before the first couple found; a person in no couple gets
    // 0.
    putInt16(record, 76, person.marriage != 0 ? person.marriage : firstCouple_[static_cast<size_t>(rin)]);
    putInt16(record, 78, person.parents);
  }

  void putPlace(std::span<uint8_t> record, size_t offset, const std::array<std::string, 3>& place) const {
    for (size_t i = 0; i < place.size(); ++i) putInt16(record, offset + 2 * i, linkOf(place[i]));
  }

  // The status can be passed over because collectTexts has converted the same text; at() would
  // throw for a text that was not collected.
  int linkOf(std::string_view text) const {
    std::string stored;
    storedName(text, &stored);
    return stored.empty() ? 0 : names_.links.at(stored);
  }

  static PackedDate packed(const FamilyDate& date) {
    PackedDate bytes{};
    packDate(date, &bytes);
    return bytes;
  }

  const Family& family_;
  const NameFile& names_;
  std::vector<int> firstCouple_;  // by RIN; index 0 collects the couples' missing partners
};

// Packs each date only to see whether it fits, since packed() drops the status when the records
// are laid out.
Status checkDates(const Family& family) {
  std::vector<const FamilyDate*> dates;
  for (const FamilyPerson& person : family.people) dates.insert(dates.end(), {&person.birth, &person.death});
  for (const FamilyCouple& couple : family.couples) dates.push_back(&couple.date);
  PackedDate bytes{};
  for (const FamilyDate* date : dates) {
    Status status = packDate(*date, &bytes);
    if (!status.ok()) return status;
  }
  return Status::OK();
}

template <size_t kLength>
Status damageRecord(const FieldDamage& damage, Records<kLength>* records) {
  // Record numbers count from 1, so with 5 people the individual file takes 1 to 6, 1 being the
  // header.
  if (damage.record < 1 || static_cast<size_t>(damage.record) > records->size()) {
    return Status::IoError("damage to a record the file does not hold");
  }
  putText((*records)[static_cast<size_t>(damage.record) - 1], damage.offset, damage.bytes);
  return Status::OK();
}

// The records of the three files, damaged as the family says.
struct DatabaseRecords {
  Records<kIndividualRecordLength> individuals;
  Records<kMarriageRecordLength> marriages;
  Records<kNameRecordLength> names;

  Status damage(const FieldDamage& damage) {
    switch (damage.file) {
      case DatabaseFile::kIndividuals:
        return damageRecord(damage, &individuals);
      case DatabaseFile::kMarriages:
        return damageRecord(damage, &marriages);
      case DatabaseFile::kNames:
        return damageRecord(damage, &names);
    }
    return Status::IoError("unknown database file");
  }
};

template <size_t kLength>
Status writeFile(const std::string& path, const Records<kLength>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& record : records) out.write(reinterpret_cast<const char*>(record.data()), kLength);
  // Closing writes out what is still buffered, so the test below also sees an error that comes
  // only then. A file that did not open fails the same test.
  out.close();
  return out ? Status::OK() : Status::IoError("cannot write " + path);
}

}  // namespace

Status writeDatabase(const Family& family, const std::string& folder) {
  Status status = checkReferences(family);
  if (status.ok()) status = checkDates(family);
  std::set<std::string> texts;
  if (status.ok()) status = collectTexts(family, &texts);
  NameFile names;
  if (status.ok()) status = buildNameFile(texts, &names);
  if (!status.ok()) return status;
  const RecordLayout layout(family, names);
  DatabaseRecords records{layout.individuals(), layout.marriages(), names.records};
  // Later damage overwrites earlier damage where both meet, so the order of the list counts.
  for (const FieldDamage& damage : family.damage) {
    if (status = records.damage(damage); !status.ok()) return status;
  }
  std::error_code ignored;
  // A folder that cannot be made shows up as a failure to write the first file.
  std::filesystem::create_directories(folder, ignored);
  status = writeFile(folder + "indiv2.dat", records.individuals);
  // A failure here leaves the files written before it in place.
  if (status.ok()) status = writeFile(folder + "marr2.dat", records.marriages);
  if (status.ok()) status = writeFile(folder + "name2.dat", records.names);
  return status;
}

}  // namespace gorven::writer
