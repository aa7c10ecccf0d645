#include "app/typed_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/posix_folder_listing.h"
#include "tests/support/fixed_home_folder.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::TempFolder;

TEST(TypedFolderTest, ALeadingTildeIsTheHomeFolder) {
  static const struct {
    const char* typed;
    const char* home;
    const char* expanded;
  } cases[] = {
      {"~", "/home/anna", "/home/anna"},
      {"~/", "/home/anna", "/home/anna/"},
      {"~/paf", "/home/anna", "/home/anna/paf"},
      {"~/paf", "/", "/paf"},
      {"~", "/", "/"},
      {"~anna/paf", "/home/anna", "~anna/paf"},
      {"~~", "/home/anna", "~~"},
      {"paf/~", "/home/anna", "paf/~"},
      {" ~/paf", "/home/anna", " ~/paf"},
      {"~/paf", "", "~/paf"},
      {"", "/home/anna", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expandHome(c.typed, c.home), c.expanded) << c.typed << " " << c.home;
  }
}

TEST(TypedFolderTest, TabCompletesAFolderNameAsFarAsItIsUnique) {
  TempFolder root;
  for (const char* folder : {"work/sample", "work/samples", "work/family/deep", "work/.hidden", "work/Müller",
                             "work/Möller", "home/paf"}) {
    std::filesystem::create_directories(root.path() + folder);
  }
  root.write("work/notes.txt", "");
  std::filesystem::create_directory_symlink(root.path() + "work/family", root.path() + "work/link");
  PosixFolderListing folders(root.path() + "work/");
  FixedHomeFolder home(root.path() + "home");
  const std::string absolute = root.path() + "home/p";
  const struct {
    std::string typed;
    const char* added;
  } cases[] = {
      {"fa", "mily/"},       // one folder
      {"family/d", "eep/"},  // in a folder below
      {"sam", "ple"},        // two, up to where they differ
      {"sample", ""},        // sample and samples
      {"M", ""},             // Müller and Möller share no whole character after M
      {"x", ""},             // none
      {"no", ""},            // a file is no folder
      {"li", "nk/"},         // a link to a folder is one
      {"", ""},              // all the folders that are not hidden
      {".", "hidden/"},      // a hidden one, asked for
      {"nowhere/s", ""},     // a folder that is not there
      {"~/p", "af/"},        // in the home folder
      {"~", "/"},            // the home folder itself
      {"~/", "paf/"},        // what the home folder holds
      {"~p", ""},            // no other user's home folder
      {absolute, "af/"},     // an absolute path
  };
  for (const auto& c : cases) EXPECT_EQ(completeFolder(folders, home, c.typed).addition, c.added) << c.typed;
  const struct {
    const char* typed;
    std::vector<std::string> choices;
  } several[] = {
      {"sam", {"sample/", "samples/"}},
      {"M", {"M\xC3\xB6ller/", "M\xC3\xBCller/"}},  // Möller, Müller
      {"", {"M\xC3\xB6ller/", "M\xC3\xBCller/", "family/", "link/", "sample/", "samples/"}},
      {"fa", {}},
      {"x", {}},
  };
  for (const auto& c : several)
    EXPECT_EQ(completeFolder(folders, home, c.typed).choices, c.choices) << c.typed;
}

}  // namespace
}  // namespace gorven::test
