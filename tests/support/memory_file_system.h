#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/folder_listing.h"
#include "platform/files/unfinished_files.h"

namespace gorven::test {

// A file system held in memory: each file is a string of bytes, known by its path. A folder is there when
// a file lies in it or it was made with makeFolder(); the empty folder and "/" are always there. Record
// files read the bytes in place, so every read sees the file as it is now; a record file made anew takes
// its place when it is finished, a text file when it is closed. Locks are held against the other locks of the
// same file system, by the process id 1. It lists its own folders, and its registry of unfinished files
// removes only the files it made. Nothing of it is ever written to disk.
class MemoryFileSystem : public FileSystem, public FolderListing, public UnfinishedFileRegistry {
 public:
  void makeFolder(const std::string& folder) { folders_.insert(folder); }
  void writeFile(const std::string& path, std::string bytes);
  // The bytes of `path`; empty when there is no such file.
  std::string fileBytes(const std::string& path) const;
  // The paths of every file, in order.
  std::set<std::string> paths() const;

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override;
  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override;
  Status createByteFile(const std::string& path, std::unique_ptr<TextWriter>* file) override;
  Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) override;
  Status deleteFile(const std::string& path) override;
  bool fileExists(const std::string& path) override { return files_.count(path) != 0; }
  Status checkFolder(const std::string& folder) override;
  std::string findInFolder(const std::string& folder, std::string_view name) override;
  Status listSubfolders(const std::string& folder, std::vector<std::string>* names) override;
  Status fileInfo(const std::string& path, FileInfo* info) override;
  std::string absoluteFolder(const std::string& folder) override;
  Status lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, int64_t* holder) override;
  void markUnfinished(const std::string& path) override { unfinished_[path] = nullptr; }
  void markFinished(const std::string& path) override { unfinished_.erase(path); }
  // Removes the file only when it is still the one this file system made there since it was marked.
  void discardUnfinished(const std::string& path) override;

 private:
  // Shared with the files open on them, which thus never outlive their bytes.
  std::map<std::string, std::shared_ptr<std::string>> files_;
  std::set<std::string> folders_;
  // Each unfinished path with the bytes made there since it was marked; null until they are made.
  std::map<std::string, const std::string*> unfinished_;

  // A writer whose lines, each followed by `lineEnd` (a literal), take the place of `path` when it closes.
  Status createWriter(const std::string& path, std::string_view lineEnd, std::unique_ptr<TextWriter>* file);
  // Puts `bytes` at `path`, noting them as made for an unfinished path.
  void place(const std::string& path, std::shared_ptr<std::string> bytes);
  // The locks held; a lock takes its name out again at its end of life.
  std::shared_ptr<std::set<std::string>> locks_ = std::make_shared<std::set<std::string>>();
  // Counts the changes of the files; the count at a file's last change stands in for its modification time.
  int64_t changes_ = 0;
  std::map<std::string, int64_t> modified_;
};

}  // namespace gorven::test
