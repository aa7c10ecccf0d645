/*
 * Keeps files as shared byte strings in a map keyed by path and hands out readers, writers and
 * locks that work on them. A record file opened for reading shares the string in the map, while a
 * file being made fills a string of its own and passes it to place() through a callback when it is
 * finished or closed. Until then the old file stays as it was, and a writer dropped earlier leaves
 * no trace. The callbacks hold the file system's address, so it must outlive the writers that are
 * still to be finished or closed.
 */
#include "tests/support/memory_file_system.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace gorven::test {
namespace {

using Bytes = std::shared_ptr<std::string>;

// A file made with Access::kCreate writes into bytes of its own, which finish() puts in the place of the
// file; the others read and write the file's bytes in place.
class MemoryRecordFile : public RecordFile {
 public:
  MemoryRecordFile(Bytes bytes, size_t recordLength, std::function<void(Bytes)> place = nullptr)
      : bytes_(std::move(bytes)), recordLength_(recordLength), place_(std::move(place)) {}

  size_t recordLength() const override { return recordLength_; }
  Status read(uint64_t number, std::span<uint8_t> record) override {
    if (finished_) return closedFailure();
    if (number < 1 || record.size() != recordLength_) return Status::IoError("bad record number");
    std::fill(record.begin(), record.end(), uint8_t{0});
    // A record past the end reads as zeros, not as a failure. Comparing by division keeps a huge
    // number from overflowing the multiplication below.
    if (number - 1 > bytes_->size() / recordLength_) return Status::OK();
    const size_t start = static_cast<size_t>(number - 1) * recordLength_;
    // A last record cut short gives the bytes it has and keeps zeros for the rest: with length 10
    // and 25 bytes, record 3 starts at 20 and gets 5 bytes, and record 4 is all zeros.
    for (size_t i = 0; i < recordLength_ && start + i < bytes_->size(); ++i) {
      record[i] = static_cast<uint8_t>((*bytes_)[start + i]);
    }
    return Status::OK();
  }
  Status write(uint64_t number, std::span<const uint8_t> record) override {
    if (finished_) return closedFailure();
    if (!place_) return Status::IoError("file is open for reading only");
    // The upper bound keeps a wild record number from reaching the resize below.
    if (number < 1 || number > (uint64_t{1} << 32) || record.size() != recordLength_) {
      return Status::IoError("bad record number");
    }
    const size_t start = static_cast<size_t>(number - 1) * recordLength_;
    // Grows the file to the end of this record, with zeros for records skipped: writing record 3
    // of length 10 into an empty file makes it 30 bytes.
    if (bytes_->size() < start + recordLength_) bytes_->resize(start + recordLength_, '\0');
    std::copy(record.begin(), record.end(), bytes_->begin() + static_cast<std::ptrdiff_t>(start));
    return Status::OK();
  }
  Status flush() override { return Status::OK(); }
  Status finish() override {
    // The bytes are shared with the map from here on, not copied, so finished_ must stop later
    // writes from changing the placed file. It also keeps a second finish() from placing the bytes
    // again over a newer file.
    if (place_ && !finished_) place_(bytes_);
    // A file opened for reading has no place_ and so stays readable after finish().
    finished_ = place_ != nullptr;
    return Status::OK();
  }
  Status length(uint64_t* bytes) override {
    if (finished_) return closedFailure();
    *bytes = bytes_->size();
    return Status::OK();
  }

 private:
  static Status closedFailure() { return Status::IoError("file is closed"); }

  Bytes bytes_;
  size_t recordLength_;
  // Null for a file that is not made anew, which cannot be written.
  std::function<void(Bytes)> place_;
  bool finished_ = false;
};

// Writes into bytes of its own, which close() puts in the place of the file.
class MemoryTextWriter : public TextWriter {
 public:
  MemoryTextWriter(std::function<void(std::string)> place, std::string_view lineEnd)
      : place_(std::move(place)), lineEnd_(lineEnd) {}
  Status writeLine(std::string_view line) override {
    bytes_ += line;
    bytes_ += lineEnd_;
    return Status::OK();
  }
  Status close() override {
    if (place_) place_(std::move(bytes_));
    // Dropping the callback makes a second close() do nothing, so the moved-out bytes cannot
    // replace the file.
    place_ = nullptr;
    return Status::OK();
  }

 private:
  std::function<void(std::string)> place_;
  std::string_view lineEnd_;
  std::string bytes_;
};

class MemoryFileLock : public FileLock {
 public:
  MemoryFileLock(std::shared_ptr<std::set<std::string>> locks, std::string path)
      : locks_(std::move(locks)), path_(std::move(path)) {}
  ~MemoryFileLock() override { locks_->erase(path_); }

 private:
  // Shared with the file system, so the destructor still has a set to erase from when the lock
  // outlives it.
  std::shared_ptr<std::set<std::string>> locks_;
  std::string path_;
};

// Reads a copy of the bytes taken at opening, so later changes to the file do not show in it.
class MemoryTextReader : public TextReader {
 public:
  explicit MemoryTextReader(std::string bytes) : bytes_(std::move(bytes)) {}
  Status readLine(std::string* line, bool* atEnd) override {
    *atEnd = position_ >= bytes_.size();
    if (*atEnd) return Status::OK();
    size_t end = bytes_.find('\n', position_);
    if (end == std::string::npos) end = bytes_.size();
    line->assign(bytes_, position_, end - position_);
    // Takes off the CR of a CR LF end, so lines ended by LF alone read the same.
    if (!line->empty() && line->back() == '\r') line->pop_back();
    // Steps over the LF, or past the end when the last line has none. "a\r\nb" gives "a", then
    // "b", then the end; "a\n" gives one line and no empty one after it.
    position_ = end + 1;
    return Status::OK();
  }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace

void MemoryFileSystem::writeFile(const std::string& path, std::string bytes) {
  // A new string replaces the old one instead of changing it, so record files already open keep
  // reading the old bytes. An unfinished mark is not updated, which lets discardUnfinished() tell
  // this file from one made by a writer.
  files_[path] = std::make_shared<std::string>(std::move(bytes));
  modified_[path] = ++changes_;
}

std::string MemoryFileSystem::fileBytes(const std::string& path) const {
  auto found = files_.find(path);
  return found == files_.end() ? "" : *found->second;
}

std::set<std::string> MemoryFileSystem::paths() const {
  std::set<std::string> paths;
  for (const auto& [path, bytes] : files_) paths.insert(path);
  return paths;
}

Status MemoryFileSystem::openRecordFile(const std::string& path, size_t recordLength, Access access,
                                        std::unique_ptr<RecordFile>* file) {
  // Reading divides by the record length, so 0 is refused before any file object exists.
  if (recordLength == 0) return Status::IoError(path + ": record length 0");
  if (access == Access::kCreate) {
    *file = std::make_unique<MemoryRecordFile>(std::make_shared<std::string>(), recordLength,
                                               [this, path](Bytes bytes) { place(path, std::move(bytes)); });
    return Status::OK();
  }
  auto found = files_.find(path);
  if (found == files_.end()) {
    // Only read-only access needs the file to exist; otherwise a missing file opens as an empty
    // one.
    if (access == Access::kReadOnly) return Status::NotFound(path + ": No such file or directory.");
    *file = makeEmptyRecordFile(recordLength);
    return Status::OK();
  }
  *file = std::make_unique<MemoryRecordFile>(found->second, recordLength);
  return Status::OK();
}

Status MemoryFileSystem::createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) {
  return createWriter(path, "\r\n", file);
}

Status MemoryFileSystem::createByteFile(const std::string& path, std::unique_ptr<TextWriter>* file) {
  return createWriter(path, "", file);
}

Status MemoryFileSystem::createWriter(const std::string& path, std::string_view lineEnd,
                                      std::unique_ptr<TextWriter>* file) {
  *file = std::make_unique<MemoryTextWriter>(
      [this, path](std::string bytes) { place(path, std::make_shared<std::string>(std::move(bytes))); },
      lineEnd);
  return Status::OK();
}

Status MemoryFileSystem::openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) {
  auto found = files_.find(path);
  if (found == files_.end()) return Status::NotFound(path + ": No such file or directory.");
  *file = std::make_unique<MemoryTextReader>(*found->second);
  return Status::OK();
}

Status MemoryFileSystem::deleteFile(const std::string& path) {
  // Takes the path out of the map; a record file still open on it keeps its bytes through the
  // shared pointer.
  if (files_.erase(path) == 0) return Status::NotFound(path + ": No such file or directory.");
  return Status::OK();
}

Status MemoryFileSystem::checkFolder(const std::string& folder) {
  if (folder.empty() || folder == "/" || folders_.count(folder) != 0) return Status::OK();
  for (const auto& [path, bytes] : files_) {
    if (path.starts_with(folder)) return Status::OK();
  }
  return Status::NotFound(folder + ": No such file or directory.");
}

std::string MemoryFileSystem::findInFolder(const std::string& folder, std::string_view name) {
  const std::string exact = folder + std::string(name);
  if (files_.count(exact) != 0) return exact;
  for (const auto& [path, bytes] : files_) {
    // Equal length rules out longer paths that merely begin alike. With several matches the first
    // in map order wins: asked for "a.DAT" with "A.DAT" and "a.dat" there, it gives "A.DAT". With
    // none, the path comes back as asked.
    if (path.size() == exact.size() && path.starts_with(folder) &&
        sameNameIgnoringCase(std::string_view(path).substr(folder.size()), name)) {
      return path;
    }
  }
  return exact;
}

// The folders in `folder` are the first parts after it of the paths of the files and of the folders made.
Status MemoryFileSystem::listSubfolders(const std::string& folder, std::vector<std::string>* names) {
  names->clear();
  Status status = checkFolder(folder);
  if (!status.ok()) return status;
  std::set<std::string> found;
  auto notePath = [&](const std::string& path) {
    if (!path.starts_with(folder)) return;
    const size_t slash = path.find('/', folder.size());
    // For folder "data/", "data/old/a.dat" has its next slash at 8 and gives "old", while
    // "data/a.dat" has none and is a file of the folder itself. A slash right at the start of the
    // rest would give an empty name and is passed over.
    if (slash != std::string::npos && slash > folder.size()) {
      found.insert(path.substr(folder.size(), slash - folder.size()));
    }
  };
  for (const auto& [path, bytes] : files_) notePath(path);
  // The added slash closes the last part of the path, so that a made folder without files is found
  // too.
  for (const std::string& made : folders_) notePath(made.ends_with('/') ? made : made + "/");
  names->assign(found.begin(), found.end());
  return Status::OK();
}

Status MemoryFileSystem::fileInfo(const std::string& path, FileInfo* info) {
  auto found = files_.find(path);
  if (found == files_.end()) return Status::NotFound(path + ": No such file or directory.");
  info->size = found->second->size();
  // writeFile() and place() set this count whenever they put a file in the map, so a file found
  // above has one.
  info->modifiedNanoseconds = modified_[path];
  return Status::OK();
}

std::string MemoryFileSystem::absoluteFolder(const std::string& folder) {
  return folder.starts_with("/") ? folder : "/memory/" + folder;
}

Status MemoryFileSystem::lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, int64_t* holder) {
  // The set holds a path once, so a second lock on it is refused even within the same process. The
  // file itself need not exist.
  if (!locks_->insert(path).second) {
    *holder = 1;
    return Status::InUse(path + ": held by process 1.");
  }
  *lock = std::make_unique<MemoryFileLock>(locks_, path);
  return Status::OK();
}

void MemoryFileSystem::place(const std::string& path, std::shared_ptr<std::string> bytes) {
  // The address must be noted before the move below empties the pointer. A path not marked
  // unfinished gets no entry here.
  if (auto unfinished = unfinished_.find(path); unfinished != unfinished_.end())
    unfinished->second = bytes.get();
  files_[path] = std::move(bytes);
  modified_[path] = ++changes_;
}

void MemoryFileSystem::discardUnfinished(const std::string& path) {
  const auto unfinished = unfinished_.find(path);
  if (unfinished == unfinished_.end()) return;
  const auto file = files_.find(path);
  // Compares addresses, not contents: a file put there by writeFile() after the marking stays even
  // with equal bytes, and a null entry means that nothing was made, so an older file stays. The
  // mark goes in either case.
  if (file != files_.end() && unfinished->second != nullptr && file->second.get() == unfinished->second) {
    files_.erase(file);
  }
  unfinished_.erase(unfinished);
}

}  // namespace gorven::test
