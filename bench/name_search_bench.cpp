// A name search over a database of 32,000 individuals: the tree lookups and one scan of every record.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/posix_file_system.h"
#include "select/select_individual.h"
#include "tests/support/null_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven {
namespace {

constexpr int kPeople = 32000;

// 32,000 people over 200 surnames and 300 given names; the surname "Lastborn" is borne only by the last
// of them, so a search for it scans every record before its one candidate.
writer::Family largeFamily() {
  writer::Family family;
  family.people.resize(kPeople);
  for (int i = 0; i < kPeople; ++i) {
    writer::FamilyPerson& p = family.people[static_cast<size_t>(i)];
    p.surname = "Surname" + std::to_string(i % 200);
    p.given1 = "Given" + std::to_string(i % 300);
    p.sex = i % 2 == 0 ? 'M' : 'F';
    p.birth = writer::FamilyDate{1800 + i % 190, i % 12 + 1, i % 28 + 1};
  }
  family.people.back().surname = "Lastborn";
  return family;
}

void BM_NameSearchOverAllIndividuals(benchmark::State& state) {
  testing::TempFolder work;
  std::filesystem::create_directories(work.path() + "data");
  if (!writer::writeDatabase(largeFamily(), work.path() + "data/").ok()) {
    state.SkipWithError("the database could not be written");
    return;
  }
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
  for (auto _ : state) {
    testing::NullConsole console;
    console.type("");
    console.type("lastborn");
    console.type("");
    console.press("Y");
    benchmark::DoNotOptimize(selectIndividual(console, *files, "data/", "Ancestor"));
  }
  state.SetItemsProcessed(state.iterations() * kPeople);
}
BENCHMARK(BM_NameSearchOverAllIndividuals)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorven

BENCHMARK_MAIN();
