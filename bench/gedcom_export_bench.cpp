// The GEDCOM export of a database of 32,766 individuals, as many as 16-bit links reach, each with three
// names, a birth and a death with dates and places of three pieces, parents and a marriage: the export to
// a file, line by line as a command writes it, beside its floor, the time to write the same bytes to a
// file in one go; with its memory: the growth of the process's peak resident memory over what it held
// before the export (the database files' maps among it), and the peak of the bytes the export held on
// the heap. With --database=FOLDER, also that database.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "bench/full_pedigree.h"
#include "bench/heap_count.h"
#include "bench/peak_memory.h"
#include "bench/work_folder.h"
#include "db/database.h"
#include "gedcom/gedcom_export.h"
#include "tests/support/temp_folder.h"

namespace gorven::bench {
namespace {

// Exports the database in `folder` into `file` through the file system's text file, whose lines end in
// CR LF; returns the seconds it took.
double exportSeconds(const std::string& folder, const std::string& file) {
  const Clock::time_point start = Clock::now();
  CheckedDisk disk("");
  const std::unique_ptr<CheckedTextWriter> out = disk.files.createTextFile(file);
  writeGedcom(openDatabase(disk.files, folder), GedcomHeader{"1.3", {2025, 3, 5, 10, 0, 0}},
              [&](std::string_view line) { out->writeLine(line); });
  out->close();
  return secondsSince(start);
}

// The floor: the export's bytes written to a file in one go. Returns the seconds that took.
double writeOnceSeconds(const std::vector<char>& bytes, const std::string& file) {
  const Clock::time_point start = Clock::now();
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot create " + file);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return secondsSince(start);
}

std::vector<char> fileBytes(const std::string& path) {
  std::vector<char> bytes(std::filesystem::file_size(path));
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) {
    throw std::runtime_error("cannot read " + path);
  }
  std::fclose(in);
  return bytes;
}

void exportBesideFloor(benchmark::State& state, const std::string& folder, const test::TempFolder& work) {
  const std::string file = work.path() + "export.ged";
  exportSeconds(folder, file);
  const std::vector<char> bytes = fileBytes(file);
  double exported = 0;
  double floor = 0;
  double growth = 0;
  double heap = 0;
  for (auto _ : state) {
    resetPeakMemory();
    const double before = residentMegabytes();
    resetHeapPeak();
    const double heapBefore = heapPeakMegabytes();
    const double seconds = exportSeconds(folder, file);
    growth = std::max(growth, peakMegabytes() - before);
    heap = std::max(heap, heapPeakMegabytes() - heapBefore);
    exported += seconds;
    floor += writeOnceSeconds(bytes, work.path() + "floor.ged");
    state.SetIterationTime(seconds);
  }
  state.counters["rss_growth_MB"] = growth;
  state.counters["heap_MB"] = heap;
  state.counters["export_MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = exported / floor;
}

// The benchmarks' folder; the generated database is written into its "data/" when first asked for, so that
// a filter that leaves its benchmark out never writes it.
class ExportWork {
 public:
  const test::TempFolder& folder() const { return folder_; }
  const std::string& generatedDatabase() {
    if (!written_) {
      std::filesystem::create_directories(generated_);
      writeFullPedigree(generated_);
      written_ = true;
    }
    return generated_;
  }

 private:
  test::TempFolder folder_;
  std::string generated_ = folder_.path() + "data/";
  bool written_ = false;
};

void registerExport(const std::string& name, const std::shared_ptr<ExportWork>& work,
                    const std::function<std::string()>& database) {
  benchmark::RegisterBenchmark(("BM_GedcomExport/" + name).c_str(),
                               [=](benchmark::State& state) {
                                 try {
                                   exportBesideFloor(state, database(), work->folder());
                                 } catch (const std::exception& e) {
                                   state.SkipWithError(e.what());
                                 }
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace gorven::bench

// --database=FOLDER adds the export of that database.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  const auto work = std::make_shared<ExportWork>();
  registerExport("32766_individuals", work, [work] { return work->generatedDatabase(); });
  if (const std::optional<std::string> database = databaseArgument(argc, argv)) {
    registerExport("database", work, [folder = *database + "/"] { return folder; });
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
