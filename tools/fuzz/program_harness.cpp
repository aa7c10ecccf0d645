#include "tools/fuzz/program_harness.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/run_sequence.h"
#include "commands/commands.h"
#include "db/database.h"
#include "db/paf_store.h"
#include "family/rin.h"
#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "platform/terminal/script_console.h"
#include "tests/support/fake_printer.h"
#include "tests/support/fixed_home_folder.h"

namespace gorven::fuzz {
namespace {

constexpr size_t kDiskBytes = size_t{64} * 1024;

// The most entries an ancestry may have for the commands that may walk one: about as many as the small
// disk lets the dialogue's walk write.
constexpr uint64_t kSmallAncestry = 2048;

// The commands whose work is bounded by the database's people rather than the paths of an ancestry, which
// run on every database: the fan shows at most ten generations, the pedigree draws the parents of each
// person once, kinship counts the lines of each length up to each ancestor, and the descendants report
// gives each person once, as the family sheet does.
constexpr std::string_view kCommandsWithoutAWalk[] = {
    "find", "export", "check", "help", "fan", "pedigree", "relate", "inbreeding", "descendants", "family"};

Status diskFull() { return Status::IoError("No space left on device"); }

// What is left of the disk; every write takes its bytes from it.
class Disk {
 public:
  Status take(size_t bytes) {
    if (bytes > left_) return diskFull();
    left_ -= bytes;
    return Status::OK();
  }

 private:
  size_t left_ = kDiskBytes;
};

class DiskRecordFile : public RecordFile {
 public:
  DiskRecordFile(std::unique_ptr<RecordFile> target, Disk& disk) : target_(std::move(target)), disk_(disk) {}

  size_t recordLength() const override { return target_->recordLength(); }
  Status read(uint64_t number, std::span<uint8_t> record) override { return target_->read(number, record); }
  std::span<const uint8_t> view(uint64_t number, size_t offset, size_t length) override {
    return target_->view(number, offset, length);
  }
  Status write(uint64_t number, std::span<const uint8_t> record) override {
    Status status = disk_.take(record.size());
    return status.ok() ? target_->write(number, record) : status;
  }
  Status writeRecords(uint64_t number, std::span<const uint8_t> records) override {
    Status status = disk_.take(records.size());
    return status.ok() ? target_->writeRecords(number, records) : status;
  }
  Status flush() override { return target_->flush(); }
  Status finish() override { return target_->finish(); }
  Status length(uint64_t* bytes) override { return target_->length(bytes); }

 private:
  std::unique_ptr<RecordFile> target_;
  Disk& disk_;
};

class DiskTextWriter : public TextWriter {
 public:
  DiskTextWriter(std::unique_ptr<TextWriter> target, Disk& disk) : target_(std::move(target)), disk_(disk) {}

  Status writeLine(std::string_view line) override {
    Status status = disk_.take(line.size() + 2);
    return status.ok() ? target_->writeLine(line) : status;
  }
  Status close() override { return target_->close(); }

 private:
  std::unique_ptr<TextWriter> target_;
  Disk& disk_;
};

// The file system on the small disk.
class SmallDiskFileSystem : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override {
    Status status = target().openRecordFile(path, recordLength, access, file);
    if (status.ok() && access == Access::kCreate)
      *file = std::make_unique<DiskRecordFile>(std::move(*file), disk_);
    return status;
  }
  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    Status status = target().createTextFile(path, file);
    if (status.ok()) *file = std::make_unique<DiskTextWriter>(std::move(*file), disk_);
    return status;
  }

 private:
  Disk disk_;
};

// A file in memory holding `bytes`, read from its start.
int memoryFile(const std::string& bytes) {
  const int fd = memfd_create("fuzz", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// What the file in memory `fd` holds; the file is closed.
std::string memoryFileBytes(int fd) {
  std::string bytes;
  lseek(fd, 0, SEEK_SET);
  char chunk[4096];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<size_t>(n));
  close(fd);
  return bytes;
}

void placeInput(const ProgramInput& input, test::MemoryFileSystem& memory) {
  for (size_t i = 0; i < std::size(kDatabaseFileNames); ++i) {
    memory.writeFile(std::string(kDataFolder) + kDatabaseFileNames[i], input.files[i]);
  }
  if (!input.files[3].empty()) memory.writeFile(kIndexFileName, input.files[3]);
}

// A failed read, which ends the count of an ancestry.
struct Unreadable {};

class ThrowingPolicy final : public FailurePolicy {
 public:
  void failed(const Status&) override { throw Unreadable{}; }
};

// Whether no individual of the database in `memory` has an ancestry of more than kSmallAncestry entries,
// as an upper bound: generation by generation, an individual's entries are at most its own and those of
// its parents' ancestries a generation shorter. The commands take their bases among the RINs the database
// holds records of; an individual beyond them has no parents.
bool ancestriesAreSmall(test::MemoryFileSystem& memory) {
  ThrowingPolicy policy;
  CheckedFileSystem files(memory, policy);
  const PafStore store(openDatabase(files, kDataFolder));
  const Database& db = store.database();
  const auto records = static_cast<size_t>(individualRecordCount(db));
  std::vector<Parents> parents(records);
  for (size_t rin = 1; rin < records; ++rin) {
    try {
      parents[rin] = store.parents(Rin(static_cast<float>(rin)));
    } catch (const Unreadable&) {
      // The walk fails at the same read, at once.
    }
  }
  std::vector<uint64_t> entries(records, 1);
  std::vector<uint64_t> longer(records, 1);
  const auto entriesOf = [&](Rin parent) -> uint64_t {
    if (!parent.isSomeone()) return 0;
    const int slot = wholeRin(parent, static_cast<int>(std::min<size_t>(records, kHighestLink + 1)) - 1);
    return slot > 0 ? entries[static_cast<size_t>(slot)] : 1;
  };
  for (size_t generation = 1; generation < kRecordedGenerations; ++generation) {
    for (size_t rin = 1; rin < records; ++rin) {
      longer[rin] =
          std::min(kSmallAncestry + 1, 1 + entriesOf(parents[rin].father) + entriesOf(parents[rin].mother));
    }
    std::swap(entries, longer);
  }
  const double highest = highestRin(db);
  for (size_t rin = 1; rin < records && static_cast<double>(rin) <= highest; ++rin) {
    if (entries[rin] > kSmallAncestry) return false;
  }
  return true;
}

bool walksNoAncestry(const std::string& command) {
  return std::find(std::begin(kCommandsWithoutAWalk), std::end(kCommandsWithoutAWalk), command) !=
         std::end(kCommandsWithoutAWalk);
}

}  // namespace

std::set<std::string> inputPaths(const ProgramInput& input) {
  std::set<std::string> paths;
  for (const char* name : kDatabaseFileNames) paths.insert(std::string(kDataFolder) + name);
  if (!input.files[3].empty()) paths.insert(kIndexFileName);
  return paths;
}

void runWholeProgram(const ProgramInput& input, test::MemoryFileSystem& memory) {
  placeInput(input, memory);
  SmallDiskFileSystem files(memory);
  test::FixedHomeFolder home;
  test::FakePrinter printer;
  if (input.printerFaultAt != 0) printer.goOffLineAt(input.printerFaultAt);
  static std::FILE* const transcript = std::fopen("/dev/null", "w");
  const int script = memoryFile(input.script);
  {
    std::unique_ptr<Console> console = makeScriptConsole(script, transcript);
    try {
      runDialogue(*console, {files, memory, home, memory}, printer);
      console->flush();
    } catch (const InputEnded&) {
    }
  }
  close(script);
}

std::vector<std::string> commandLineOf(const ProgramInput& input) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < input.script.size();) {
    const size_t end = std::min(input.script.find('\n', start), input.script.size());
    lines.push_back(input.script.substr(start, end - start));
    start = end + 1;
  }
  if (lines.empty() || !isCommand(lines.front())) return {};
  return lines;
}

std::optional<CommandRun> runCommandLine(const ProgramInput& input, const std::vector<std::string>& arguments,
                                         test::MemoryFileSystem& memory) {
  placeInput(input, memory);
  if (!walksNoAncestry(arguments.front()) && !ancestriesAreSmall(memory)) return std::nullopt;
  SmallDiskFileSystem files(memory);
  test::FixedHomeFolder home;
  const int output = memoryFile("");
  const int errors = memoryFile("");
  CommandContext context{files, output, errors,
                         [&](const SpoolerSettings&) {
                           auto printer = std::make_unique<test::FakePrinter>();
                           if (input.printerFaultAt != 0) printer->goOffLineAt(input.printerFaultAt);
                           return std::unique_ptr<Printer>(std::move(printer));
                         },
                         "1.3"};
  CommandRun run;
  run.exitStatus = runCommand(arguments, context);
  run.output = memoryFileBytes(output);
  run.errors = memoryFileBytes(errors);
  return run;
}

}  // namespace gorven::fuzz
