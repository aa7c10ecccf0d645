#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace gorven {

// Unfinished files: files the program is about to make that must not be left behind unless they are
// finished. From markUnfinished on, a signal that ends the program removes the file once the file system
// has made it, from the moment it is made; never a file that someone else put at that name.
class UnfinishedFileRegistry {
 public:
  virtual ~UnfinishedFileRegistry() = default;

  virtual void markUnfinished(const std::string& path) = 0;
  // The file is finished and stays.
  virtual void markFinished(const std::string& path) = 0;
  // Removes the unfinished file if the file system made it and it is still there. Nothing is reported:
  // this runs while the program unwinds after a failure, when nothing may be asked any more.
  virtual void discardUnfinished(const std::string& path) = 0;
};

// The files an operation makes, unfinished until finish(): the end of the guard's life discards every one
// not finished, whether a failure followed by abort, the end of input or any other exception unwinds the
// operation.
class UnfinishedFiles {
 public:
  UnfinishedFiles(UnfinishedFileRegistry& registry, std::initializer_list<std::string> paths);
  ~UnfinishedFiles();
  UnfinishedFiles(const UnfinishedFiles&) = delete;
  UnfinishedFiles& operator=(const UnfinishedFiles&) = delete;

  // The operation is done with `path`, which it has kept or deleted itself: the guard leaves it alone.
  void finish(const std::string& path);

 private:
  UnfinishedFileRegistry& registry_;
  std::vector<std::string> paths_;
};

}  // namespace gorven
