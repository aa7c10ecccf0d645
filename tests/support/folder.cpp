/*
 * Reads and writes whole files as raw bytes, joining names to the folder's path by plain
 * concatenation. A patch reads the file, changes it in memory and writes it out again.
 */
#include "tests/support/folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gorven::test {

std::vector<std::string> Folder::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
    names.push_back(std::filesystem::relative(entry.path(), path_).string());
  }
  // Directory iteration has no fixed order, so tests can compare the result only once it is
  // sorted.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Folder::read(const std::string& name) const {
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Folder::write(const std::string& name, const std::string& bytes) const {
  std::filesystem::path file(path_ + name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Folder::patch(const std::string& name, size_t offset, const std::string& bytes) const {
  std::string content = read(name);
  // Patching 4 bytes at offset 10 of an 8-byte file makes it 14 bytes long, with zeros at offsets
  // 8 and 9.
  if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
  content.replace(offset, bytes.size(), bytes);
  write(name, content);
}

}  // namespace gorven::test
