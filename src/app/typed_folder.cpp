#include "app/typed_folder.h"

#include <algorithm>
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

Completion completeFolder(FolderListing& folders, HomeFolder& home, std::string_view beforeCursor) {
  // "~" is a whole folder name already.
  if (beforeCursor == "~") return {home.path().empty() ? "" : "/", {}};
  const size_t slash = beforeCursor.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? "" : beforeCursor.substr(0, slash + 1);
  const std::string_view part = beforeCursor.substr(folder.size());
  std::vector<std::string> names;
  if (!folders.listSubfolders(expandHome(folder, home.path()), &names).ok()) return {};
  std::erase_if(names, [&](const std::string& name) {
    return !name.starts_with(part) || (name.starts_with('.') && !part.starts_with('.'));
  });
  if (names.empty()) return {};
  std::sort(names.begin(), names.end());
  std::string_view shared = names.front();
  for (const std::string& name : names) shared = sharedBeginning(shared, name);
  Completion completion{std::string(shared.substr(part.size())), {}};
  if (names.size() == 1) {
    completion.addition += '/';
  } else {
    for (const std::string& name : names) completion.choices.push_back(name + "/");
  }
  return completion;
}

}  // namespace gorven
