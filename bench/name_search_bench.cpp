// A name search over a database of 32,000 individuals: the tree lookups and one scan of every record. And
// the look past the tree through a name file as large as links reach, beside its floor: the time to read
// the file's bytes in one go.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "bench/work_folder.h"
#include "db/database.h"
#include "db/names.h"
#include "platform/base/cp437.h"
#include "select/select_individual.h"
#include "tests/support/null_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven::bench {
namespace {

// 32,000 people over 200 surnames; "Lastborn" is borne by the last alone, so a search for it scans every
// record before its one candidate.
constexpr int kPeople = 32000;

// Writes the database of `family` into the folder "data/" of `work`; false, the benchmark skipped, when it
// could not be written.
bool writeData(benchmark::State& state, const test::TempFolder& work, const writer::Family& family) {
  try {
    writeDataFolder(work.path(), family);
    return true;
  } catch (const std::runtime_error& failure) {
    state.SkipWithError(failure.what());
    return false;
  }
}

void BM_NameSearchOverAllIndividuals(benchmark::State& state) {
  test::TempFolder work;
  if (!writeData(state, work, writer::manyNames(kPeople))) return;
  CheckedDisk disk(work.path());
  for (auto _ : state) {
    test::NullConsole console;
    console.type("");
    console.type("lastborn");
    console.type("");
    console.press("Y");
    benchmark::DoNotOptimize(selectIndividual(console, disk.files, "data/", "Ancestor"));
  }
  state.SetItemsProcessed(state.iterations() * kPeople);
}
BENCHMARK(BM_NameSearchOverAllIndividuals)->Unit(benchmark::kMillisecond);

// 16,383 people, each with a surname and a given name of their own: 32,766 texts, which with the header
// and the tree's entry fill 32,768 records, the last one that link 32,767 reaches.
constexpr int kPeopleOfOwnNames = 16383;

std::string numbered(const char* text, int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", number);
  return text + std::string(digits);
}

writer::Family familyOfOwnNames() {
  writer::Family family;
  family.people.resize(kPeopleOfOwnNames);
  for (int i = 0; i < kPeopleOfOwnNames; ++i) {
    writer::FamilyPerson& p = family.people[static_cast<size_t>(i)];
    p.surname = numbered("Hübenthal", i);
    p.given1 =
        numbered("Hubenthal", i + kPeopleOfOwnNames);  // as long as a surname: compared up to its digits
  }
  return family;
}

// The floor: the name file's bytes, read in one go. Returns the seconds that took.
double readWholeFileSeconds(const std::string& path) {
  const Clock::time_point start = Clock::now();
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes(std::filesystem::file_size(path));
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  benchmark::DoNotOptimize(bytes.data());
  return secondsSince(start);
}

// The look for the last surname, typed in capitals with its accent, which the name tree does not find;
// x_floor is its time over the floor's, pair by pair.
void BM_FoldedNameLookOverAFullNameFile(benchmark::State& state) {
  test::TempFolder work;
  if (!writeData(state, work, familyOfOwnNames())) return;
  CheckedDisk disk(work.path());
  const Database db = openDatabase(disk.files, "data/");
  const std::string typed = foldedName(utf8ToCp437(numbered("HÜBENTHAL", kPeopleOfOwnNames - 1)));
  double look = 0;
  double floor = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const std::vector<int> links = findFoldedName(db, typed);
    const double seconds = secondsSince(start);
    if (links.size() != 1) state.SkipWithError("the last surname was not found once");
    look += seconds;
    floor += readWholeFileSeconds(work.path() + "data/name2.dat");
    state.SetIterationTime(seconds);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["name_records"] = static_cast<double>(nameRecordCount(db));
  state.counters["floor_ms"] = floor / runs * 1e3;
  state.counters["x_floor"] = look / floor;
}
BENCHMARK(BM_FoldedNameLookOverAFullNameFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorven::bench

BENCHMARK_MAIN();
