#include "tools/fuzz/program_harness.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/run_sequence.h"
#include "index/ancestor_index.h"
#include "platform/terminal/script_console.h"
#include "tests/support/fake_printer.h"

namespace gorven::fuzz {
namespace {

constexpr size_t kDiskBytes = size_t{64} * 1024;

const char* const kFileNames[] = {"indiv2.dat", "marr2.dat", "name2.dat"};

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

// The script as the standard input of script mode: a file in memory.
int scriptFile(const std::string& script) {
  const int fd = memfd_create("answers", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  for (size_t done = 0; done < script.size();) {
    const ssize_t n = write(fd, script.data() + done, script.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

}  // namespace

void runWholeProgram(const ProgramInput& input, test::MemoryFileSystem& memory) {
  for (size_t i = 0; i < std::size(kFileNames); ++i) {
    memory.writeFile(std::string(kDataFolder) + kFileNames[i], input.files[i]);
  }
  if (!input.files[3].empty()) memory.writeFile(kIndexFileName, input.files[3]);
  SmallDiskFileSystem files(memory);
  test::FakePrinter printer;
  if (input.printerFaultAt != 0) printer.goOffLineAt(input.printerFaultAt);
  static std::FILE* const transcript = std::fopen("/dev/null", "w");
  const int script = scriptFile(input.script);
  {
    std::unique_ptr<Console> console = makeScriptConsole(script, transcript);
    try {
      runProgram(*console, files, printer);
      console->flush();
    } catch (const InputEnded&) {
    }
  }
  close(script);
}

}  // namespace gorven::fuzz
