#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/failure_policy.h"
#include "platform/files/file_system.h"

namespace gorven {

// The files as the program's modules use them. Every operation returns only once it has succeeded: a
// failure goes to the FailurePolicy, which has the operation carried out again or throws. So no module
// handles a failure, and the policy alone (the dialogue's or a command's) decides what one becomes.

// A record file whose reads and writes are carried out until they succeed.
class CheckedRecordFile {
 public:
  CheckedRecordFile(std::unique_ptr<RecordFile> target, FailurePolicy& policy)
      : target_(std::move(target)), policy_(policy) {}

  size_t recordLength() const { return target_->recordLength(); }
  void read(uint64_t number, std::span<uint8_t> record) {
    carryOut(policy_, [&] { return target_->read(number, record); });
  }
  // See RecordFile::view.
  std::span<const uint8_t> view(uint64_t number, size_t offset, size_t length) {
    return target_->view(number, offset, length);
  }
  void write(uint64_t number, std::span<const uint8_t> record) {
    carryOut(policy_, [&] { return target_->write(number, record); });
  }
  void writeRecords(uint64_t number, std::span<const uint8_t> records) {
    carryOut(policy_, [&] { return target_->writeRecords(number, records); });
  }
  void flush() {
    carryOut(policy_, [&] { return target_->flush(); });
  }
  // Ends a created file; only now does it take its name (see RecordFile::finish).
  void finish() {
    carryOut(policy_, [&] { return target_->finish(); });
  }
  uint64_t length() {
    uint64_t bytes = 0;
    carryOut(policy_, [&] { return target_->length(&bytes); });
    return bytes;
  }

 private:
  std::unique_ptr<RecordFile> target_;
  FailurePolicy& policy_;
};

// A text file written line by line, each line carried out until it succeeds (a failed line took nothing of
// itself, so carrying it out again writes it once).
class CheckedTextWriter {
 public:
  CheckedTextWriter(std::unique_ptr<TextWriter> target, FailurePolicy& policy)
      : target_(std::move(target)), policy_(policy) {}

  void writeLine(std::string_view line) {
    carryOut(policy_, [&] { return target_->writeLine(line); });
  }
  // Ends the file; only now does it take its name (see FileSystem::createTextFile).
  void close() {
    carryOut(policy_, [&] { return target_->close(); });
  }

 private:
  std::unique_ptr<TextWriter> target_;
  FailurePolicy& policy_;
};

// A text file read line by line.
class CheckedTextReader {
 public:
  CheckedTextReader(std::unique_ptr<TextReader> target, FailurePolicy& policy)
      : target_(std::move(target)), policy_(policy) {}

  // Reads the next line into `line`; false when there was none.
  bool readLine(std::string* line) {
    bool atEnd = false;
    carryOut(policy_, [&] { return target_->readLine(line, &atEnd); });
    return !atEnd;
  }

 private:
  std::unique_ptr<TextReader> target_;
  FailurePolicy& policy_;
};

// The file system, each operation carried out until it succeeds. The questions whose failure is an answer
// (whether a folder can be read, who holds a lock) are asked of target() directly.
class CheckedFileSystem {
 public:
  // `target` and `policy` must outlive this and every file it opens.
  CheckedFileSystem(FileSystem& target, FailurePolicy& policy) : target_(target), policy_(policy) {}

  FileSystem& target() const { return target_; }
  FailurePolicy& policy() const { return policy_; }

  std::unique_ptr<CheckedRecordFile> openRecordFile(const std::string& path, size_t recordLength,
                                                    FileSystem::Access access);
  std::unique_ptr<CheckedTextWriter> createTextFile(const std::string& path);
  std::unique_ptr<CheckedTextReader> openTextFile(const std::string& path);
  void deleteFile(const std::string& path);
  FileInfo fileInfo(const std::string& path);
  bool fileExists(const std::string& path) { return target_.fileExists(path); }
  std::string absoluteFolder(const std::string& folder) { return target_.absoluteFolder(folder); }
  std::string findInFolder(const std::string& folder, std::string_view name) {
    return target_.findInFolder(folder, name);
  }

 private:
  FileSystem& target_;
  FailurePolicy& policy_;
};

}  // namespace gorven
