#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace gorven::test {

// The calls a RecordingFileSystem can make fail: those of the file system and of the files it opens.
enum class FileCall {
  kOpenRecordFile,
  kCreateTextFile,
  kOpenTextFile,
  kDeleteFile,
  kRead,
  kWrite,
  kFlush,
  kFinish,
  kLength,
  kWriteLine,
  kClose,
};

// Hands every call on to another file system, records the files created and removed, and fails on
// demand, as a disk that is full or a file that cannot be deleted would.
class RecordingFileSystem : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;

  // Makes the next `times` calls of `call` on the file `path` (as the program names it) fail with
  // `failure` instead of reaching the file system; a negative `times` makes every such call fail.
  void failNext(FileCall call, const std::string& path, Status failure, int times = 1);

  // The files created (text files, and record files opened for writing) and deleted, in order, by the
  // paths the program gave.
  const std::vector<std::string>& created() const { return created_; }
  const std::vector<std::string>& deleted() const { return deleted_; }
  // The highest record number read from the record file `path`; 0 when none was read.
  uint64_t highestRecordRead(const std::string& path) const;
  // Everything written to the text file `path` since it was last created, each line with its CR LF: what
  // the file held before it was closed, even once it is deleted.
  std::string textWritten(const std::string& path) const;

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override;
  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override;
  Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) override;
  Status deleteFile(const std::string& path) override;

  // The failure due now for `call` on `path`, or OK; counts the failure as given.
  Status failureFor(FileCall call, const std::string& path);
  // Whether a failure of `call` on `path` is still to come.
  bool failureDue(FileCall call, const std::string& path) const;
  void noteRead(const std::string& path, uint64_t number);
  void noteLine(const std::string& path, std::string_view line);

 private:
  struct Failure {
    Status status;
    int times;
  };

  std::map<std::pair<FileCall, std::string>, Failure> failures_;
  std::vector<std::string> created_;
  std::vector<std::string> deleted_;
  std::map<std::string, uint64_t> highestRead_;
  std::map<std::string, std::string> textWritten_;
};

}  // namespace gorven::test
