#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace gorven {

// A file of fixed-length records numbered from 1. A record beyond the end of the file reads as all zero
// bytes; a record number below 1 is a failure.
class RecordFile {
 public:
  virtual ~RecordFile() = default;

  virtual size_t recordLength() const = 0;
  // Reads record `number` (1 or more) into `record`, whose size is the record length.
  virtual Status read(uint64_t number, std::span<uint8_t> record) = 0;
  // The `length` bytes of record `number` from `offset` on, shown where the file itself holds them, as a
  // memory-mapped file can: a read without a call that copies, for the hot paths that read a field or two.
  // The view holds until the next call on the file. It is empty (no data) where the file cannot show the
  // bytes so, or where they do not all lie within the file; read() then reads them.
  virtual std::span<const uint8_t> view(uint64_t /*number*/, size_t /*offset*/, size_t /*length*/) {
    return {};
  }
  // Writes record `number` (1 or more) from `record`, whose size is the record length. Writes may be
  // buffered until flush() or the file's end of life.
  virtual Status write(uint64_t number, std::span<const uint8_t> record) = 0;
  // Writes records `number`, `number` + 1, ... from `records`, whose size is a whole number of records: one
  // call for a long run of records, such as a file written from its start. A file with no cheaper way
  // writes them one by one.
  virtual Status writeRecords(uint64_t number, std::span<const uint8_t> records) {
    const size_t length = recordLength();
    if (length == 0 || records.size() % length != 0) return Status::IoError("not a whole number of records");
    for (size_t done = 0; done < records.size(); done += length) {
      Status status = write(number++, records.subspan(done, length));
      if (!status.ok()) return status;
    }
    return Status::OK();
  }
  virtual Status flush() = 0;
  // Ends a file made with Access::kCreate: writes out what waits, and only now does the file take its name
  // (see FileSystem::Access); every call but flush() and finish() then fails. A failure leaves the file
  // unfinished, so that finish() can be carried out again. Other files have nothing to finish.
  virtual Status finish() = 0;
  // The file's length in bytes.
  virtual Status length(uint64_t* bytes) = 0;
};

// A text file written line by line; every line ends in CR LF (unless the file is one of bytes, see
// FileSystem::createByteFile).
class TextWriter {
 public:
  virtual ~TextWriter() = default;
  // Writes the bytes of `line` and a CR LF. Writes may be buffered until close(). A failed call has taken
  // nothing of the line, so writing it again is the retry.
  virtual Status writeLine(std::string_view line) = 0;
  // Ends the file: only now does it take its name (see FileSystem::createTextFile).
  virtual Status close() = 0;
};

// A text file read line by line; a line ends in LF or CR LF, which is not part of it.
class TextReader {
 public:
  virtual ~TextReader() = default;
  // Reads the next line into `line`; `*atEnd` is set when there was none.
  virtual Status readLine(std::string* line, bool* atEnd) = 0;
};

// A record file that holds no records: every record reads as zeros, and nothing can be written.
std::unique_ptr<RecordFile> makeEmptyRecordFile(size_t recordLength);

// An exclusive lock, held until the object's end of life.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// The size and modification time of a file, and which file it is: two paths with the same device and inode
// name one file (an inode of 0 tells nothing, as for a file system that has no inodes).
struct FileInfo {
  uint64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
};

// Whether `a` and `b` are the same file, as their FileInfo tells.
inline bool isSameFile(const FileInfo& a, const FileInfo& b) {
  return a.inode != 0 && a.inode == b.inode && a.device == b.device;
}

// Whether the file names `a` and `b` differ at most in the letter case of A to Z, as findInFolder matches
// names.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The program's way to its files. Relative paths are taken from the working directory the file system was
// made with. The home folder, the listing of a folder's folders and the registry of unfinished files are
// interfaces of their own (HomeFolder, FolderListing, UnfinishedFileRegistry).
// Failures name a file by the path the program gave, as the user knows it.
class FileSystem {
 public:
  // kReadOnly fails with NotFound when the file is missing; kReadIfPresent gives a missing file as one that
  // holds no records, creating nothing; kCreate makes a new, empty file for reading and writing, as a fresh
  // file of a name of its own beside `path`, which RecordFile::finish() puts in the place of `path`,
  // replacing a file (or a link, one whose target is gone too) of that name whole; no write ever goes
  // through a link. A file never finished is removed, leaving whatever `path` was as it was, so a file
  // that is there under its name is always whole.
  enum class Access { kReadOnly, kReadIfPresent, kCreate };

  virtual ~FileSystem() = default;

  virtual Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                                std::unique_ptr<RecordFile>* file) = 0;
  // Creates the text file `path` anew. Its lines go to a fresh file of a name of its own beside it, which
  // TextWriter::close() puts in the place of `path`, replacing a file (or a link) of that name whole; no
  // write ever goes through a link. A file never closed is removed, leaving whatever `path` was as it was.
  virtual Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) = 0;
  // Creates the file `path` anew as createTextFile does, for bytes that are not lines (a picture): its
  // writer adds no line end, so that writeLine() writes the bytes as they are.
  virtual Status createByteFile(const std::string& path, std::unique_ptr<TextWriter>* file) = 0;
  virtual Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) = 0;
  // Opens `path` to be written in place when it names a character device or a pipe (/dev/null, /dev/full,
  // a named pipe), which take bytes as they come and cannot be replaced whole, or an open descriptor of the
  // process (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a link to one), whose lines go where
  // the descriptor's go, as standard output's go for "-"; each line is followed by `lineEnd`. Leaves
  // `*file` empty when `path` names no such thing (nothing, a regular file, a folder): it is then a file to
  // create. A block device or a socket is a failure: neither can be written nor replaced. Nothing in /dev or
  // /proc is ever made, replaced or removed as a file, by this call or any other.
  virtual Status openDeviceForWriting(const std::string& /*path*/, const std::string& /*lineEnd*/,
                                      std::unique_ptr<TextWriter>* file) {
    file->reset();
    return Status::OK();
  }
  // Fails with the cause ("Permission denied") when `path` names a file, itself and not a link, that this
  // process may not write, as the system's permissions say; a command that replaces its output file then
  // refuses to, as cp does. A link, a missing file or a file that may be written passes.
  virtual Status checkWritable(const std::string& /*path*/) { return Status::OK(); }
  virtual Status deleteFile(const std::string& path) = 0;
  virtual bool fileExists(const std::string& path) = 0;
  // Checks that `folder` is a folder that can be read; NotFound or IoError otherwise.
  virtual Status checkFolder(const std::string& folder) = 0;
  virtual Status fileInfo(const std::string& path, FileInfo* info) = 0;
  // The absolute form of `folder` (ending in "/"), its links resolved where it exists.
  virtual std::string absoluteFolder(const std::string& folder) = 0;
  // Takes an exclusive lock named `path` (a file of that name holds it), which other processes' calls can
  // not take until it is released. When another process holds it: InUse, with the process's id in
  // `*holder`.
  virtual Status lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, int64_t* holder) = 0;
  // The path of the file `name` in `folder` (which ends in "/"), its letter case matched: a file of
  // exactly that name wins, otherwise the first whose name differs only in case; with none, the exact
  // name.
  virtual std::string findInFolder(const std::string& folder, std::string_view name) = 0;
};

// A file system that hands every call on to another one; a subclass changes the calls it is for.
class FileSystemWrapper : public FileSystem {
 public:
  explicit FileSystemWrapper(FileSystem& target) : target_(target) {}

  FileSystem& target() const { return target_; }

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override {
    return target_.openRecordFile(path, recordLength, access, file);
  }
  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    return target_.createTextFile(path, file);
  }
  Status createByteFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    return target_.createByteFile(path, file);
  }
  Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) override {
    return target_.openTextFile(path, file);
  }
  Status openDeviceForWriting(const std::string& path, const std::string& lineEnd,
                              std::unique_ptr<TextWriter>* file) override {
    return target_.openDeviceForWriting(path, lineEnd, file);
  }
  Status checkWritable(const std::string& path) override { return target_.checkWritable(path); }
  Status deleteFile(const std::string& path) override { return target_.deleteFile(path); }
  bool fileExists(const std::string& path) override { return target_.fileExists(path); }
  Status checkFolder(const std::string& folder) override { return target_.checkFolder(folder); }
  Status fileInfo(const std::string& path, FileInfo* info) override { return target_.fileInfo(path, info); }
  std::string absoluteFolder(const std::string& folder) override { return target_.absoluteFolder(folder); }
  Status lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, int64_t* holder) override {
    return target_.lockFile(path, lock, holder);
  }
  std::string findInFolder(const std::string& folder, std::string_view name) override {
    return target_.findInFolder(folder, name);
  }

 private:
  FileSystem& target_;
};

}  // namespace gorven
