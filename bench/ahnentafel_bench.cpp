// The Ahnentafel chart of an index of about a million entries, written to the chart file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "charts/ahnentafel_chart.h"
#include "index/ancestor_index.h"
#include "platform/posix_file_system.h"
#include "tests/support/fake_printer.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven {
namespace {

constexpr int kGenerations = 20;

// Each generation above the base individual is one man and one woman, brother and sister, whose parents
// are the couple of the generation above: every ancestor of generation g is one of those two.
double rinOfGeneration(int generation, bool woman) {
  return generation == 1 ? 1 : 2 * (generation - 1) + (woman ? 1 : 0);
}

writer::Family collapsedFamily() {
  writer::Family family;
  family.people.resize(2 * kGenerations);
  for (int rin = 1; rin < 2 * kGenerations; ++rin) {
    writer::FamilyPerson& p = family.people[static_cast<size_t>(rin - 1)];
    const int generation = rin == 1 ? 1 : rin / 2 + 1;
    p.surname = "Surname" + std::to_string(generation);
    p.given1 = "Given" + std::to_string(rin);
    p.given2 = "Middle";
    p.sex = rin % 2 == 0 ? 'M' : 'F';
    p.birth = writer::FamilyDate{1980 - 25 * generation, rin % 12 + 1, rin % 28 + 1};
    p.birthPlace = {"Town", "County", "Country"};
    p.death = writer::FamilyDate{2040 - 25 * generation, rin % 12 + 1, 1};
    p.deathPlace = {"Town", "County", ""};
    if (generation < kGenerations) p.parents = generation;
  }
  for (int generation = 1; generation < kGenerations; ++generation) {
    family.couples.push_back({2 * generation, 2 * generation + 1, {}, {}});
  }
  return family;
}

// Every number from 1 to 2^20 - 1, in order.
void writeCollapsedIndex(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  int generation = 1;
  for (uint64_t n = 1; n < (uint64_t{1} << kGenerations); ++n) {
    if (n >= (uint64_t{1} << generation)) ++generation;
    const IndexEntry entry{static_cast<double>(n),
                           static_cast<float>(rinOfGeneration(generation, n % 2 == 1))};
    const auto bytes = encodeIndexEntry(entry);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

void BM_AhnentafelChartToFile(benchmark::State& state) {
  testing::TempFolder work;
  std::filesystem::create_directories(work.path() + "data");
  if (!writer::writeDatabase(collapsedFamily(), work.path() + "data/").ok()) {
    state.SkipWithError("cannot write the database");
    return;
  }
  writeCollapsedIndex(work.path() + kIndexFileName);
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
  for (auto _ : state) {
    testing::MemoryConsole console;
    testing::FakePrinter printer;
    console.press("D");
    runAhnentafelChart(console, *files, printer, "data/");
  }
  const auto entries = static_cast<double>((uint64_t{1} << kGenerations) - 1);
  state.counters["entries"] = entries;
  state.counters["entries_per_second"] =
      benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["chart_file_MB"] =
      static_cast<double>(std::filesystem::file_size(work.path() + "data/AHNENTAF.TXT")) / 1e6;
}
BENCHMARK(BM_AhnentafelChartToFile)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
}  // namespace gorven

BENCHMARK_MAIN();
