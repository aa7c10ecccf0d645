#include "app/typed_folder.h"

#include <optional>
#include <vector>

namespace gorven {
namespace {

// The longest beginning of `a` and `b` that ends between two whole UTF-8 characters.
std::string_view sharedBeginning(std::string_view a, std::string_view b) {
  size_t length = 0;
  while (length < a.size() && length < b.size() && a[length] == b[length]) ++length;
  while (length > 0 && length < a.size() && (static_cast<unsigned char>(a[length]) & 0xC0) == 0x80) --length;
  return a.substr(0, length);
}

}  // namespace

std::string expandHome(std::string_view typed, std::string_view home) {
  if (home.empty() || !typed.starts_with('~') || (typed.size() > 1 && typed[1] != '/')) {
    return std::string(typed);
  }
  std::string_view rest = typed.substr(1);
  // A home folder that ends in "/" (the root folder) takes the rest without a second one.
  if (home.ends_with('/') && !rest.empty()) rest.remove_prefix(1);
  return std::string(home) + std::string(rest);
}

std::string completeFolder(FileSystem& files, std::string_view beforeCursor) {
  // "~" is a whole folder name already.
  if (beforeCursor == "~") return files.homeFolder().empty() ? "" : "/";
  const size_t slash = beforeCursor.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? "" : beforeCursor.substr(0, slash + 1);
  const std::string_view part = beforeCursor.substr(folder.size());
  std::vector<std::string> names;
  if (!files.listSubfolders(expandHome(folder, files.homeFolder()), &names).ok()) return "";
  std::optional<std::string_view> shared;
  int matches = 0;
  for (const std::string& name : names) {
    if (!name.starts_with(part) || (name.starts_with('.') && !part.starts_with('.'))) continue;
    shared = shared ? sharedBeginning(*shared, name) : std::string_view(name);
    ++matches;
  }
  if (!shared) return "";
  std::string addition(shared->substr(part.size()));
  if (matches == 1) addition += '/';
  return addition;
}

}  // namespace gorven
