// The reading of a GEDCOM file of 100,000 individuals in a full pedigree (writeLargeGedcom), each with a
// name, a sex, a birth and a death with dates of several forms and places of four levels, every couple
// with a marriage: the read of its records in memory beside its floor, one pass over the same bytes that
// finds their line ends; with the growth of the process's peak resident memory. With --gedcom=FILE, also
// that file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/clock.h"
#include "bench/large_gedcom.h"
#include "bench/peak_memory.h"
#include "gedcom_source/gedcom_records.h"
#include "tests/support/temp_folder.h"

namespace gorven::bench {
namespace {

std::string fileText(const std::string& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) {
    throw std::runtime_error("cannot read " + path);
  }
  std::fclose(in);
  return bytes;
}

// The floor: the line ends of the bytes found, as any reading of lines must find them.
double lineEndsSeconds(const std::string& bytes, size_t* lines) {
  const Clock::time_point start = Clock::now();
  size_t count = 0;
  for (size_t pos = bytes.find('\n'); pos != std::string::npos; pos = bytes.find('\n', pos + 1)) ++count;
  benchmark::DoNotOptimize(count);
  *lines = count;
  return secondsSince(start);
}

void readBesideFloor(benchmark::State& state, const std::string& path) {
  const std::string bytes = fileText(path);
  double read = 0;
  double floor = 0;
  double growth = 0;
  size_t lines = 0;
  size_t people = 0;
  for (auto _ : state) {
    resetPeakMemory();
    const double before = residentMegabytes();
    const Clock::time_point start = Clock::now();
    {
      const GedcomRecords records = readGedcomRecords(bytes);
      if (!records.failure.empty()) throw std::runtime_error(path + ": " + records.failure);
      people = records.people.size();
    }
    const double seconds = secondsSince(start);
    growth = std::max(growth, peakMegabytes() - before);
    read += seconds;
    floor += lineEndsSeconds(bytes, &lines);
    state.SetIterationTime(seconds);
  }
  state.counters["people"] = static_cast<double>(people);
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["rss_growth_MB"] = growth;
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = read / floor;
}

void registerRead(const std::string& name, const std::function<std::string()>& path) {
  benchmark::RegisterBenchmark(("BM_GedcomRead/" + name).c_str(),
                               [=](benchmark::State& state) {
                                 try {
                                   readBesideFloor(state, path());
                                 } catch (const std::exception& e) {
                                   state.SkipWithError(e.what());
                                 }
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace gorven::bench

// --gedcom=FILE adds the reading of that file.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  const auto work = std::make_shared<gorven::test::TempFolder>();
  const std::string large = work->path() + "large.ged";
  registerRead("100000_individuals", [work, large] {
    if (!std::filesystem::exists(large)) writeLargeGedcom(large, 100000);
    return std::string(large);
  });
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.starts_with("--gedcom=")) registerRead("file", [file = argument.substr(9)] { return file; });
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
