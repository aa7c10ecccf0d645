#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace gorven::test {

// A folder on disk, known by its path ending in "/"; the names given to it are relative to that path.
class Folder {
 public:
  explicit Folder(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The names of the files in the folder (and below, as "sub/name"), sorted.
  std::vector<std::string> listing() const;
  std::string read(const std::string& name) const;
  // Makes the folders on the way to the file.
  void write(const std::string& name, const std::string& bytes) const;
  // Overwrites bytes of a file in place, zero bytes filling any gap beyond its end: damage no writer would
  // make.
  void patch(const std::string& name, size_t offset, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace gorven::test
