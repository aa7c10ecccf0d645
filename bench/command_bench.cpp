// The commands of the real program as a user runs them, each run a process of its own whose time and peak
// memory are the operating system's count for it: ahnentafel on a collapsing ancestry of 4,194,303 entries
// beside its floor, the time to copy the chart file it writes twice; --once and summary on the same
// ancestry, and find over 32,766 individuals, beside their budgets; export of a full pedigree of 32,766
// individuals beside its budget of 1 s (and 16 MB, against its peak_rss_MB) and its floor, the time to copy
// the file it writes twice; descendants of the first couple of 32,766 individuals, as text and as its PDF
// pages, beside their budget of 1 s (and 64 MB) and their floor, and a family sheet in it beside its budget
// of 20 ms. --database=FOLDER adds ahnentafel on that
// database's largest base;
// --program=PATH (or GORVEN_BENCH_BINARY=PATH) runs another build of the program.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/clock.h"
#include "bench/full_pedigree.h"
#include "bench/process_run.h"
#include "bench/work_folder.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven::bench {
namespace {

// The program run: this build's, or the one that --program=PATH or GORVEN_BENCH_BINARY names.
std::string program;

// Runs the command in `folder` with `arguments` once an iteration and sets the counters every command
// has: its peak memory and, with `writtenFile`, the file of the folder the command writes, that file's size
// (under `sizeCounter`) and the floor, the time to copy the file twice after each run; x_floor is the
// command's time over the floor's, pair by pair. Returns the seconds of all the runs.
double runEach(benchmark::State& state, const std::string& folder, const std::vector<std::string>& arguments,
               const std::string& writtenFile, const char* sizeCounter) {
  double seconds = 0, floor = 0, peak = 0;
  for (auto _ : state) {
    const ProcessRun run = runProgram(program, folder, arguments);
    if (!writtenFile.empty()) floor += copyTwiceSeconds(folder + writtenFile);
    seconds += run.seconds;
    peak = std::max(peak, run.peakMegabytes);
    state.SetIterationTime(run.seconds);
  }
  state.counters["peak_rss_MB"] = peak;
  if (writtenFile.empty()) return seconds;
  state.counters[sizeCounter] = static_cast<double>(std::filesystem::file_size(folder + writtenFile)) / 1e6;
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = seconds / floor;
  return seconds;
}

// The Ahnentafel chart to a file beside its floor.
void ahnentafelToFile(benchmark::State& state, const WorkFolder& work) {
  runEach(state, work.path(),
          {"ahnentafel", "data", "--base", std::to_string(work.baseRin()), "-o", "chart.txt"}, "chart.txt",
          "chart_MB");
  state.counters["entries"] = static_cast<double>(work.entries());
}

// A command against its budget: x_budget is its time over the budget. With `writtenFile`, also beside its
// floor (file_MB is the file's size).
void withinBudget(benchmark::State& state, const std::string& folder,
                  const std::vector<std::string>& arguments, double budgetSeconds,
                  const std::string& writtenFile = "") {
  const double seconds = runEach(state, folder, arguments, writtenFile, "file_MB");
  state.counters["budget_ms"] = budgetSeconds * 1e3;
  state.counters["x_budget"] = seconds / static_cast<double>(state.iterations()) / budgetSeconds;
}

// A working folder whose "data/" holds the full pedigree of 32,766 individuals.
std::unique_ptr<test::TempFolder> folderOfFullPedigree() {
  auto folder = std::make_unique<test::TempFolder>();
  std::filesystem::create_directories(folder->path() + "data");
  writeFullPedigree(folder->path() + "data/");
  return folder;
}

// A working folder whose "data/" holds the descendants of RIN 1 and their spouses, 32,766 individuals.
std::unique_ptr<test::TempFolder> folderOfManyDescendants() {
  auto folder = std::make_unique<test::TempFolder>();
  writeDataFolder(folder->path(), writer::manyDescendants(32766));
  return folder;
}

// A working folder whose "data/" holds 32,766 individuals over 200 surnames, as many as a database holds
// (RIN 32,766 is record 32,767).
std::unique_ptr<test::TempFolder> folderOfManyNames() {
  auto folder = std::make_unique<test::TempFolder>();
  writeDataFolder(folder->path(), writer::manyNames(32766));
  return folder;
}

void registerOn(const char* name, const std::function<void(benchmark::State&)>& run, int runs) {
  benchmark::RegisterBenchmark(name, run)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

}  // namespace
}  // namespace gorven::bench

int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  program = programToTime(argc, argv);
  auto collapsing = std::make_shared<LazyWorkFolder>([] { return std::make_unique<WorkFolder>(21); });
  registerOn(
      "BM_AhnentafelCommand/4e6",
      [=](benchmark::State& state) { ahnentafelToFile(state, collapsing->get()); }, 3);
  registerOn(
      "BM_OnceCommand/4e6",
      [=](benchmark::State& state) {
        withinBudget(state, collapsing->get().path(), {"ahnentafel", "data", "--once", "-o", "once.txt"},
                     1.0);
      },
      10);
  registerOn(
      "BM_SummaryCommand/4e6",
      [=](benchmark::State& state) {
        withinBudget(state, collapsing->get().path(), {"summary", "data"}, 1.0);
      },
      10);
  auto names = std::make_shared<std::unique_ptr<gorven::test::TempFolder>>();
  auto namesFolder = [names] {
    if (*names == nullptr) *names = folderOfManyNames();
    return (*names)->path();
  };
  registerOn(
      "BM_FindCommand/one_of_32766",
      [=](benchmark::State& state) {
        withinBudget(state, namesFolder(), {"find", "data", "Lastborn"}, 0.05);
      },
      20);
  registerOn(
      "BM_FindCommand/beginning_of_32766",
      [=](benchmark::State& state) {
        withinBudget(state, namesFolder(), {"find", "data", "Surname1*"}, 0.05);
      },
      20);
  auto pedigree = std::make_shared<std::unique_ptr<gorven::test::TempFolder>>();
  registerOn(
      "BM_ExportCommand/32766_individuals",
      [=](benchmark::State& state) {
        if (*pedigree == nullptr) *pedigree = folderOfFullPedigree();
        withinBudget(state, (*pedigree)->path(), {"export", "data", "-o", "export.ged"}, 1.0, "export.ged");
      },
      10);
  auto descendants = std::make_shared<std::unique_ptr<gorven::test::TempFolder>>();
  const struct {
    const char* name;
    const char* file;
  } descendantsOutputs[] = {{"BM_DescendantsCommand/32766_individuals_txt", "descendants.txt"},
                            {"BM_DescendantsCommand/32766_individuals_pdf", "descendants.pdf"}};
  for (const auto& output : descendantsOutputs) {
    registerOn(
        output.name,
        [=, file = output.file](benchmark::State& state) {
          if (*descendants == nullptr) *descendants = folderOfManyDescendants();
          withinBudget(state, (*descendants)->path(), {"descendants", "data", "--base", "1", "-o", file}, 1.0,
                       file);
        },
        5);
  }
  registerOn(
      "BM_FamilyCommand/32766_individuals",
      [=](benchmark::State& state) {
        if (*descendants == nullptr) *descendants = folderOfManyDescendants();
        withinBudget(state, (*descendants)->path(), {"family", "data", "--rin", "1", "-o", "family.txt"},
                     0.02, "family.txt");
      },
      20);
  if (const std::optional<std::string> database = databaseArgument(argc, argv)) {
    auto largest = std::make_shared<LazyWorkFolder>([=] { return std::make_unique<WorkFolder>(*database); });
    registerOn(
        "BM_AhnentafelCommand/largest_base",
        [=](benchmark::State& state) { ahnentafelToFile(state, largest->get()); }, 30);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
