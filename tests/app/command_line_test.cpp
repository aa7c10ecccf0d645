/*
 * Checks the command line at two levels. The first tests call parseCommandLine with tables of
 * arguments and compare the action, the printer settings or the error text; the help text is
 * measured as a string. The last test starts the real binary and checks that the same texts arrive
 * on the right output stream with the right exit status. usageText and kNotAPrinter serve as the
 * expected text at both levels, so the wording is held in one place.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/e2e/program_run.h"

namespace gorven::test {
namespace {

// Both spellings of a value, "--printer office" and "--printer=office/draft", must give the same
// kind of result. The 127-character name is the longest one accepted; its counterpart of 128 is
// among the mistakes below.
TEST(CommandLineTest, OptionsGiveTheActionAndThePrinter) {
  static const struct {
    std::vector<std::string> arguments;
    CommandLine::Action action;
    std::string destination;
    PrinterMode mode;
  } cases[] = {
      {{}, CommandLine::Action::kRun, "", PrinterMode::kFollowDestination},
      {{"--help"}, CommandLine::Action::kHelp, "", PrinterMode::kFollowDestination},
      {{"-h"}, CommandLine::Action::kHelp, "", PrinterMode::kFollowDestination},
      {{"--version"}, CommandLine::Action::kVersion, "", PrinterMode::kFollowDestination},
      {{"--printer", "office"}, CommandLine::Action::kRun, "office", PrinterMode::kFollowDestination},
      {{"--printer=office/draft"},
       CommandLine::Action::kRun,
       "office/draft",
       PrinterMode::kFollowDestination},
      {{"--printer", "Büro-2.OG_HP@server"},
       CommandLine::Action::kRun,
       "Büro-2.OG_HP@server",
       PrinterMode::kFollowDestination},
      {{"--printer", std::string(127, 'p')},
       CommandLine::Action::kRun,
       std::string(127, 'p'),
       PrinterMode::kFollowDestination},
      {{"--print-as", "raw"}, CommandLine::Action::kRun, "", PrinterMode::kRaw},
      {{"--print-as=text", "--printer", "pdf"}, CommandLine::Action::kRun, "pdf", PrinterMode::kText},
  };
  for (const auto& c : cases) {
    CommandLine commandLine;
    std::string error;
    // Labels a failing case by its first argument; the case without arguments has no element 0 to
    // read.
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    // The assertion ends the test here because the fields compared next mean nothing after a
    // failed parse.
    ASSERT_TRUE(parseCommandLine(c.arguments, &commandLine, &error)) << shown << ": " << error;
    EXPECT_EQ(commandLine.action, c.action) << shown;
    EXPECT_EQ(commandLine.printer.destination, c.destination) << shown;
    EXPECT_EQ(commandLine.printer.mode, c.mode) << shown;
  }
}

// The start of the message for a refused printer name; each case appends the refused value in
// single quotes.
const std::string kNotAPrinter =
    "option '--printer' takes a printer's name (NAME or NAME/INSTANCE, up to 127 characters each, without "
    "blanks, control characters, /, \\, #, ? or quotes, not beginning with -), not ";

TEST(CommandLineTest, MistakesAreNamed) {
  static const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--printers"}, "unknown option '--printers'"},
      {{"--printer"}, "option '--printer' needs a value"},
      {{"--printer="}, "option '--printer' needs a value"},
      {{"--print-as", "pdf"}, "option '--print-as' takes raw or text, not 'pdf'"},
      {{"--printer", "-d"}, kNotAPrinter + "'-d'"},
      {{"--printer=-o raw"}, kNotAPrinter + "'-o raw'"},
      {{"--printer", "my printer"}, kNotAPrinter + "'my printer'"},
      {{"--printer", "office/draft/2"}, kNotAPrinter + "'office/draft/2'"},
      {{"--printer", "office/"}, kNotAPrinter + "'office/'"},
      {{"--printer", "/draft"}, kNotAPrinter + "'/draft'"},
      {{"--printer", "a\\b"}, kNotAPrinter + "'a\\b'"},
      {{"--printer", "#1"}, kNotAPrinter + "'#1'"},
      {{"--printer", "what?"}, kNotAPrinter + "'what?'"},
      {{"--printer", "it's"}, kNotAPrinter + "'it's'"},
      {{"--printer", "\"pdf\""}, kNotAPrinter + "'\"pdf\"'"},
      {{"--printer", "pdf\n\x1b[2J"}, kNotAPrinter + "'pdf??[2J'"},
      {{"--printer", std::string(128, 'p')}, kNotAPrinter + "'" + std::string(128, 'p') + "'"},
      {{"sample"}, "unexpected argument 'sample'"},
  };
  for (const auto& c : cases) {
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.arguments, &commandLine, &error)) << c.error;
    // A refused value must not be left behind in the result, even though the error quotes it.
    EXPECT_EQ(commandLine.printer.destination, "") << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineTest, NoLineOfTheHelpIsWiderThanTheTerminal) {
  std::istringstream help(usageText());
  int lineNumber = 0;
  for (std::string line; std::getline(help, line);) {
    ++lineNumber;
    // Columns are characters: UTF-8 continuation bytes take none.
    const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(columns, 80) << "line " << lineNumber << ": " << line;
  }
  // Guards the loop above: an empty or cut-off help text would pass the width check without
  // testing much.
  EXPECT_GT(lineNumber, 20);
}

// The real binary, started with `arguments` in a folder of its own and no input.
ProgramResult runWithArguments(const std::vector<std::string>& arguments) {
  // The folder object must outlive the run, since the binary works in its path.
  RunFolder folder;
  return runWithInput(folder.path(), "", arguments);
}

TEST(CommandLineTest, HelpAndVersionAnswerWithoutStartingTheDialogue) {
  const ProgramResult help = runWithArguments({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  // Help goes to standard output exactly as usageText returns it, so the parts looked for below
  // are also parts of that string.
  EXPECT_EQ(help.output, usageText());
  for (const char* part : {"--printer NAME", "--print-as raw|text", "gorven.idx", "AHNENTAF.TXT", "LPDEST",
                           "PRINTER", "TERM", "Exit status"}) {
    EXPECT_NE(help.output.find(part), std::string::npos) << part;
  }
  const ProgramResult version = runWithArguments({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.output, "gorven 1.3\n");
  const ProgramResult unknown = runWithArguments({"--colour"});
  EXPECT_EQ(unknown.exitStatus, kExitUsage);
  // A usage mistake leaves standard output empty, so a caller that captures it gets no stray text;
  // the message goes to the error stream.
  EXPECT_EQ(unknown.output, "");
  EXPECT_EQ(unknown.errors, "gorven: unknown option '--colour'\nTry 'gorven --help' for the options.\n");
  const ProgramResult notAPrinter = runWithArguments({"--printer", "-d"});
  EXPECT_EQ(notAPrinter.exitStatus, kExitUsage);
  EXPECT_EQ(notAPrinter.errors, "gorven: " + kNotAPrinter + "'-d'\nTry 'gorven --help' for the options.\n");
}

}  // namespace
}  // namespace gorven::test
