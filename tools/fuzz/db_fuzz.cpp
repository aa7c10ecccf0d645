// Feeds arbitrary bytes as the three database files to the reads, the name operations and the dates.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "db/database.h"
#include "db/dates.h"
#include "db/names.h"
#include "db/paf_store.h"
#include "platform/base/cp437_letters.h"
#include "platform/base/text_to_number.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/null_console.h"
#include "ui/program_end.h"
#include "ui/recovery_screens.h"

namespace gorven::fuzz {
namespace {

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

void exercisePerson(const Database& db, Rin rin) {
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

// The family store's reads of one person, for every use of its texts, and of their marriages.
void exerciseStore(const PafStore& store, Rin rin) {
  for (TextUse use : {TextUse::kChart, TextUse::kCandidate, TextUse::kWhole}) {
    attempt([&] {
      const Person person = store.person(rin, use);
      store.marriage(person.marriage, use);
      store.children(person.parents);
      store.holdsMarriage(person.parents);
    });
  }
  attempt([&] {
    store.holdsPerson(rin);
    for (MarriageId marriage : store.marriages(rin)) store.marriage(marriage, TextUse::kWhole);
  });
}

}  // namespace
}  // namespace gorven::fuzz

// The input: three 16-bit little-endian lengths, the bytes of indiv2.dat, marr2.dat and name2.dat (each cut
// short where the input ends), then a key text. The key's first four bytes are also taken as a RIN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gorven;
  using namespace gorven::fuzz;
  // A console without a keyboard: a failure's retry question ends the operation with InputEnded.
  test::NullConsole console;
  test::MemoryFileSystem memory;
  RecoveryScreens recovery(console);
  CheckedFileSystem files(memory, recovery);
  size_t pos = 6;
  auto nextFile = [&](size_t lengthAt, const char* name) {
    const size_t wanted = lengthAt + 1 < size ? data[lengthAt] | data[lengthAt + 1] << 8 : 0;
    const size_t length = std::min(wanted, size - std::min(pos, size));
    memory.writeFile(std::string("data/") + name,
                     std::string(reinterpret_cast<const char*>(data) + std::min(pos, size), length));
    pos += length;
  };
  nextFile(0, "indiv2.dat");
  nextFile(2, "marr2.dat");
  nextFile(4, "name2.dat");
  const PafStore store(openDatabase(files, "data/"));
  const Database& db = store.database();
  const std::string key(reinterpret_cast<const char*>(data) + std::min(pos, size),
                        size - std::min(pos, size));
  float rin = 0;
  std::memcpy(&rin, key.data(), std::min(key.size(), sizeof rin));

  numericValue(key);
  displayCapitals(key);
  findName(db, key);
  findName(db, upperName(trimName(key)));
  attempt([&] { highestRin(db); });
  exercisePerson(db, Rin(rin));
  exercisePerson(db, rinOfText(key));
  const auto people = static_cast<int>(std::min<uint64_t>(individualRecordCount(db), 100));
  for (int person = 0; person <= people; ++person) {
    exercisePerson(db, Rin(static_cast<float>(person)));
    exerciseStore(store, Rin(static_cast<float>(person)));
  }
  attempt([&] {
    if (const auto bearers = store.findBearers({key, NameMatch::kPrefix, key, NameMatch::kWhole, key})) {
      bearers->forEach([](Rin) { return true; });
    }
  });
  const auto names = static_cast<int>(std::min<uint64_t>(nameRecordCount(db), 400));
  for (int link = 0; link <= names; ++link) {
    attempt([&] { findName(db, upperName(trimName(readName(db, link).nameText))); });
  }
  return 0;
}
