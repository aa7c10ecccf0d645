// The bash completion of data/gorven.bash, run by bash as it completes a typed line.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/program_run.h"

namespace gorven::test {
namespace {

// The words bash offers for the last of `words` after the program, in the working folder `folder`.
std::string completionsOf(const RunFolder& folder, const std::vector<std::string>& words) {
  // The steps are chained with && so that a failed cd or source leaves the output empty, which
  // differs from the lone newline of an empty offer. Single quotes keep bash from expanding a path
  // or word, so none may hold a single quote itself.
  std::string script = "cd '" + folder.path() +
                       "' && source '" GORVEN_SOURCE_DIR "/data/gorven.bash' && COMP_WORDS=('" GORVEN_BINARY
                       "'";
  for (const std::string& word : words) script += " '" + word + "'";
  // The program is word 0, so the number of words is the index of the last one: for fan and -- the
  // array has three entries and COMP_CWORD is 2. The offers are joined with spaces on one line.
  script += ") && COMP_CWORD=" + std::to_string(words.size()) + " && _gorven && echo \"${COMPREPLY[*]}\"";
  // The script lies outside the working folder, where its name could turn up among the files
  // offered.
  TempFolder scriptFolder;
  scriptFolder.write("complete.sh", script);
  std::FILE* bash = popen(("bash '" + scriptFolder.path() + "complete.sh'").c_str(), "r");
  std::string offered;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, bash) != nullptr) offered += chunk;
  pclose(bash);
  return offered;
}

TEST(CompletionTest, OffersTheCommandsTheirOptionsFoldersAndFiles) {
  static const struct {
    std::vector<std::string> words;
    const char* offered;
  } cases[] = {
      {{""},
       "ahnentafel descendant descendants family fan pedigree find summary relate inbreeding export check "
       "help\n"},
      {{"de"}, "descendant descendants\n"},
      {{"--pr"}, "--printer --print-as\n"},
      {{"ahnentafel", "--"}, "--base --format --help --once --paper --print --print-as --printer --quiet\n"},
      {{"fan", "--"}, "--base --format --generations --help --paper\n"},
      {{"fan", "sample", "--format", ""}, "pdf svg png\n"},
      {{"pedigree", "sample", "--format", ""}, "pdf svg\n"},
      {{"ahnentafel", "sample", "--format", "p"}, "pdf\n"},
      {{"descendant", "sample", "--paper", ""}, "a4 letter\n"},
      {{"fan", "--paper", "a4", "s"}, "sample\n"},
      {{"pedigree", "--generations", ""}, "\n"},
      {{"find", "-"}, "--given --help --json\n"},
      {{"export", "-"}, "--help -o\n"},
      {{"check", "sample", "-"}, "--help --json\n"},
      {{"export", "sample", "-o", "ch"}, "chart.txt\n"},
      {{"export", "-o", "family.ged", "sa"}, "sample\n"},
      {{"ahnentafel", "sa"}, "sample\n"},
      {{"descendant", "--ancestor", "37", "s"}, "sample\n"},
      {{"ahnentafel", "sample", "-o", "ch"}, "chart.txt\n"},
      {{"ahnentafel", "sample", "--print-as", ""}, "raw text\n"},
      {{"find", "sample", ""}, "\n"},
      {{"summary", "--base", ""}, "\n"},
      {{"help", "s"}, "summary\n"},
  };
  RunFolder folder;
  // Gives the cases ending in ch a plain file to complete, beside the folder sample.
  Folder(folder.path()).write("chart.txt", "");
  // The last word labels a failure, so a case needs at least one word; an empty one stands for
  // nothing typed yet.
  for (const auto& c : cases) EXPECT_EQ(completionsOf(folder, c.words), c.offered) << c.words.back();
}

}  // namespace
}  // namespace gorven::test
