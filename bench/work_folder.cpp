/*
 * Prepares the folders the benchmarks work in and the floor they compare file output with. Both
 * constructors fill `data/` under path(), one with a written family and one with a copied
 * database, then walk the ancestors to set baseRin_ and entries_. buildIndexApart() depends on
 * that baseRin_. Folder names are joined without a separator, so a folder passed on must end in a
 * slash.
 */
#include "bench/work_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "db/paf_store.h"
#include "dialogue/index_build.h"
#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "tests/support/null_console.h"
#include "tools/writer/family_builders.h"

namespace gorven::bench {
namespace {

struct Base {
  int rin = 1;
  uint64_t entries = 0;
};

// The visitor does nothing, as only the walk's count is wanted. The RIN passes through a float,
// which holds whole numbers exactly up to 16,777,216.
uint64_t indexEntriesOf(const FamilyStore& store, int rin) {
  return walkAncestors(store, Rin(static_cast<float>(rin)), kIndexEntryBound, [](const IndexEntry&) {})
      .entries;
}

// The RIN from 1 to the highest RIN whose ancestor index has the most entries (the first of equals), or
// only `rin` when it is given.
Base largestBase(const std::string& folder, int rin = 0) {
  CheckedDisk disk(folder);
  const PafStore store(openDatabase(disk.files, "data/"));
  if (rin > 0) return Base{rin, indexEntriesOf(store, rin)};
  Base largest;
  for (int each = 1; each <= store.highestRin(); ++each) {
    const uint64_t entries = indexEntriesOf(store, each);
    // When no RIN has an entry, the default stands: RIN 1 with 0 entries.
    if (entries > largest.entries) largest = Base{each, entries};
  }
  return largest;
}

void copyFile(const std::string& from, const std::string& to, std::vector<char>& block) {
  const int in = ::open(from.c_str(), O_RDONLY);
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0) throw std::runtime_error("cannot copy " + from);
  for (ssize_t n; (n = ::read(in, block.data(), block.size())) > 0;) {
    if (::write(out, block.data(), static_cast<size_t>(n)) != n)
      throw std::runtime_error("cannot write " + to);
  }
  ::close(in);
  ::close(out);
}

}  // namespace

void writeDataFolder(const std::string& folder, const writer::Family& family) {
  std::filesystem::create_directories(folder + "data");
  if (!writer::writeDatabase(family, folder + "data/").ok())
    throw std::runtime_error("cannot write the database");
}

WorkFolder::WorkFolder(int generations) {
  writeDataFolder(path(), writer::collapsingAncestry(generations));
  // Naming RIN 1 costs a single walk instead of one for each person.
  const Base base = largestBase(path(), 1);
  baseRin_ = base.rin;
  entries_ = base.entries;
}

WorkFolder::WorkFolder(const std::string& databaseFolder) {
  std::filesystem::create_directories(path() + "data");
  for (const auto& file : std::filesystem::directory_iterator(databaseFolder)) {
    // Subfolders are passed over, and the source database is only read.
    if (!file.is_regular_file()) continue;
    std::filesystem::copy_file(file.path(), path() + "data/" + file.path().filename().string());
  }
  const Base base = largestBase(path());
  baseRin_ = base.rin;
  entries_ = base.entries;
}

// The build runs in a child, so its memory does not count towards this process's peak. The base
// RIN is typed ahead.
void WorkFolder::buildIndexApart() {
  const pid_t child = fork();
  if (child == 0) {
    test::NullConsole console;
    console.type(std::to_string(baseRin_));
    CheckedDisk disk(path());
    buildAncestorIndex(console, disk.files, disk.unfinished, "data/");
    // Skips the exit handlers and stdio buffers inherited from the parent.
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the index build failed");
  }
}

// `option` includes its equals sign. The first match wins, and "--database=" alone gives an empty
// string, not nullopt.
std::optional<std::string> argumentValue(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(option)) return std::string(argument.substr(option.size()));
  }
  return std::nullopt;
}

std::optional<std::string> databaseArgument(int argc, char** argv) {
  return argumentValue(argc, argv, "--database=");
}

double copyTwiceSeconds(const std::string& path) {
  // Allocated before the clock starts and shared by both copies; a file of 300 KiB goes in blocks
  // of 128, 128 and 44 KiB. The copies are removed after the time is taken.
  std::vector<char> block(size_t{128} * 1024);
  const Clock::time_point start = Clock::now();
  for (const char* suffix : {".copy1", ".copy2"}) copyFile(path, path + suffix, block);
  const double seconds = secondsSince(start);
  for (const char* suffix : {".copy1", ".copy2"}) std::filesystem::remove(path + suffix);
  return seconds;
}

}  // namespace gorven::bench
