#pragma once

#include <string>
#include <vector>

namespace gorven::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of its
// life.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in "/".
  const std::string& path() const { return path_; }
  // The names of the files in the folder (and below, as "sub/name"), sorted.
  std::vector<std::string> listing() const;
  std::string read(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace gorven::testing
