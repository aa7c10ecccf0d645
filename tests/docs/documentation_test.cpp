// The manual page is the users' one reference, and the README names what the build installs: both are
// held here to what the program and .ci/install-packages say, so that a new command, option or package
// cannot go undocumented.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "tests/commands/command_run.h"

namespace gorven::test {
namespace {

std::string sourceFile(const std::string& path) {
  std::ifstream file(std::string(GORVEN_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The manual page's text with its escaped hyphens plain.
std::string manualPage() {
  return std::regex_replace(sourceFile("doc/gorven.1.in"), std::regex(R"(\\-)"), "-");
}

// The part of `manual` from the line `heading` to the next heading of a section or subsection.
std::string manualPart(const std::string& manual, const std::string& heading) {
  const size_t start = manual.find("\n" + heading + "\n");
  if (start == std::string::npos) return "";
  const size_t end = manual.find("\n.S", start + heading.size() + 2);
  return manual.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The options a usage text shows, as "--base" and "-o".
std::set<std::string> optionsIn(const std::string& usage) {
  std::set<std::string> options;
  const std::regex option(R"((?:^|[ \[])(--?[a-z][a-z-]*))");
  for (auto o = std::sregex_iterator(usage.begin(), usage.end(), option); o != std::sregex_iterator(); ++o) {
    options.insert((*o)[1]);
  }
  return options;
}

bool namesOption(const std::string& text, const std::string& option) {
  return std::regex_search(text, std::regex("(^|[^a-z-])" + option + "([^a-z-]|$)"));
}

// The commands `gorven help` lists.
std::vector<std::string> commandNames() {
  const std::string list = CommandRun(TempFolder().path(), {"help"}).output();
  std::vector<std::string> names;
  const std::regex row("\n  ([a-z]+) ");
  for (auto r = std::sregex_iterator(list.begin(), list.end(), row); r != std::sregex_iterator(); ++r) {
    names.push_back((*r)[1]);
  }
  return names;
}

TEST(ManualPageTest, EveryCommandHasItsSynopsisAndASectionThatNamesEveryOptionOfItsHelp) {
  const std::string manual = manualPage();
  const std::vector<std::string> names = commandNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_NE(manualPart(manual, ".SH SYNOPSIS").find("\n.B gorven " + name + "\n"), std::string::npos)
        << name;
    const std::string section = manualPart(manual, ".SS " + name);
    EXPECT_NE(section, "") << name;
    for (const std::string& option : optionsIn(CommandRun(TempFolder().path(), {name, "--help"}).output())) {
      EXPECT_TRUE(namesOption(section, option)) << name << " " << option;
    }
  }
}

// The options of the synopsis lines `.B gorven NAME` (NAME empty for the dialogue's), each up to its `.br`:
// a command may have a line for each form it takes.
std::set<std::string> synopsisOptions(const std::string& manual, const std::string& name) {
  const std::string synopsis = manualPart(manual, ".SH SYNOPSIS");
  const std::string start = "\n.B gorven" + (name.empty() ? "" : " " + name) + "\n";
  std::set<std::string> options;
  for (size_t line = synopsis.find(start); line != std::string::npos; line = synopsis.find(start, line + 1)) {
    const size_t from = line + start.size() - 1;
    const size_t end = synopsis.find("\n.br\n", from);
    options.merge(optionsIn(synopsis.substr(from, end == std::string::npos ? end : end - from)));
  }
  return options;
}

// Both ways: an option the synopsis shows and the help does not is one the command does not take.
TEST(ManualPageTest, EachSynopsisShowsTheOptionsOfItsHelpAndNoOthers) {
  const std::string manual = manualPage();
  for (const std::string& name : commandNames()) {
    std::set<std::string> help = optionsIn(CommandRun(TempFolder().path(), {name, "--help"}).output());
    help.erase("--help");
    help.erase("-h");
    EXPECT_EQ(synopsisOptions(manual, name), help) << name;
  }
  // The dialogue's --help and --version have synopsis lines of their own.
  std::set<std::string> dialogue = synopsisOptions(manual, "");
  for (const char* own : {"--help", "--version"}) {
    EXPECT_NE(manual.find("\n.B gorven " + std::string(own) + "\n"), std::string::npos) << own;
    dialogue.insert(own);
  }
  std::set<std::string> help = optionsIn(usageText());
  help.erase("-h");
  EXPECT_EQ(dialogue, help);
}

TEST(ManualPageTest, TheOptionsSectionNamesEveryOptionOfTheDialoguesHelp) {
  const std::string options = manualPart(manualPage(), ".SH OPTIONS");
  const std::set<std::string> shown = optionsIn(usageText());
  EXPECT_TRUE(shown.count("--printer")) << usageText();
  for (const std::string& option : shown) EXPECT_TRUE(namesOption(options, option)) << option;
}

TEST(ReadmeTest, NamesEveryPackageTheBuildInstalls) {
  const std::string script = sourceFile(".ci/install-packages");
  const std::string readme = sourceFile("README.md");
  const std::regex list(R"(\n(?:program|checks)=\(([^)]*)\))");
  int packages = 0;
  for (auto l = std::sregex_iterator(script.begin(), script.end(), list); l != std::sregex_iterator(); ++l) {
    std::istringstream names((*l)[1]);
    for (std::string name; names >> name; ++packages) {
      EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
    }
  }
  EXPECT_GT(packages, 20);
}

}  // namespace
}  // namespace gorven::test
