/*
 * Checks the layer between the command line and the commands: splitting arguments by rules,
 * choosing an output format, building usage texts and running help. The first tests call the
 * parser, the format chooser and the usage builder directly with small rules of their own, so they
 * do not depend on the options of the real commands. The later ones go through runCommand by way
 * of CommandRun and read what it wrote. The usage test starts from the list that help prints and
 * asks each command named there for its own text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "commands/arguments.h"
#include "commands/command_failure.h"
#include "commands/commands.h"
#include "commands/picture_options.h"
#include "tests/commands/command_run.h"

namespace gorven::test {
namespace {

// The rules of the arguments' tests: two options that take a value, one that does not.
constexpr OptionRule kRules[] = {
    {"--base", "RIN", "the base"}, {"-o", "FILE", "the file"}, {"--once", "", "once"}};

// A value may follow as the next argument or after "=". A lone "-" is positional, and "--" ends
// the options, so the second "--base" is a plain word and does not replace the 12.
TEST(ArgumentsTest, OptionsTakeTheirValuesEitherWayAndTheRestIsPositional) {
  const Arguments arguments({"sample", "--base", "12", "-o=chart.txt", "--once", "-", "--", "--base"},
                            kRules);
  EXPECT_EQ(arguments.positionals(), (std::vector<std::string>{"sample", "-", "--base"}));
  EXPECT_EQ(arguments.value("--base"), "12");
  EXPECT_EQ(arguments.value("-o"), "chart.txt");
  EXPECT_TRUE(arguments.has("--once"));
  EXPECT_FALSE(arguments.has("--json"));
  // An option outside the rules reads as not given when asked for; it is a failure only when it
  // appears among the arguments.
  EXPECT_EQ(arguments.value("--json"), std::nullopt);
}

TEST(ArgumentsTest, MistakesAreUsageFailuresThatNameThem) {
  static const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"--base"}, "option '--base' needs a value"},
      {{"--base="}, "option '--base' needs a value"},
      {{"--once=yes"}, "option '--once' takes no value"},
  };
  for (const auto& c : cases) {
    try {
      const Arguments arguments(c.arguments, kRules);
      // Reached only if the constructor did not throw; without it a mistake that is accepted would
      // pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const CommandFailure& failure) {
      EXPECT_EQ(failure.exitStatus, kExitCommandUsage) << c.message;
      EXPECT_EQ(failure.message, c.message);
    }
  }
}

TEST(OutputFormatTest, TheEndingOfTheFileChoosesTheFormatInAnyCase) {
  const auto formatOf = [](const char* file) {
    return outputFormat(Arguments({"-o", file}, kRules), {"pdf", "svg", "png"});
  };
  const struct {
    const char* file;
    const char* format;
  } cases[] = {{"fan.pdf", "pdf"}, {"FAN.PDF", "pdf"}, {"a/b.svg", "svg"}, {"x.Png", "png"}, {".pdf", "pdf"}};
  for (const auto& c : cases) EXPECT_EQ(formatOf(c.file), c.format) << c.file;
  // "pdf" has no dot and so no ending, while ".pdf" above is nothing but an ending and counts.
  for (const char* file : {"chart.txt", "pdf", ""}) EXPECT_THROW(formatOf(file), CommandFailure) << file;
}

// The required option stands without brackets. The first line has 68 characters and "
// [--another-flag]" would make it 85, so that option wraps. Help texts start after 23 columns;
// "--long-option-name VALUE" reaches past that, so its help begins on the next line.
TEST(UsageTest, TheSynopsisAndTheListOfOptionsAreBuiltFromTheRules) {
  constexpr OptionRule own[] = {
      {.name = "--who", .value = "WHO", .help = "the one", .required = true},
      {"--long-option-name", "VALUE", "its first line\nits second line"},
  };
  constexpr OptionRule shared[] = {{"--flag", "", "a flag"}, {"--another-flag", "", "another"}};
  const Command command{.name = "x",
                        .operands = "FOLDER",
                        .options = own,
                        .sharedOptions = shared,
                        .about = "What x does.\n",
                        .exitStatuses = "Exit status: 0 done.\n"};
  EXPECT_EQ(usageOf(command),
            "Usage: gorven x FOLDER --who WHO [--long-option-name VALUE] [--flag]\n"
            "               [--another-flag]\n"
            "What x does.\n"
            "\n"
            "  --who WHO            the one\n"
            "  --long-option-name VALUE\n"
            "                       its first line\n"
            "                       its second line\n"
            "  --flag               a flag\n"
            "  --another-flag       another\n"
            "\n"
            "Exit status: 0 done.\n");
}

// Runs a command in a working folder of its own.
CommandRun helpRun(const std::vector<std::string>& arguments) {
  // The temporary folder lives to the end of this statement, which covers the run. The output
  // stays readable afterwards because it lies in the returned object's own folder.
  return CommandRun(TempFolder().path(), arguments);
}

TEST(CommandsTest, HelpListsTheCommandsAndShowsTheUsageOfOne) {
  const CommandRun list = helpRun({"help"});
  EXPECT_EQ(list.status, kExitDone);
  // The newline at the front ties the match to the start of a row.
  EXPECT_NE(list.output().find("\n  help         show the commands, or the usage of one\n"),
            std::string::npos);
  const CommandRun usage = helpRun({"help", "help"});
  EXPECT_EQ(usage.status, kExitDone);
  EXPECT_TRUE(usage.output().starts_with("Usage: gorven help ")) << usage.output();
  EXPECT_EQ(helpRun({"help", "--help"}).output(), usage.output());
}

TEST(CommandsTest, AMistakeSaysWhatItIsAndWhereTheUsageIs) {
  const CommandRun run = helpRun({"help", "nothing"});
  EXPECT_EQ(run.status, kExitCommandUsage);
  EXPECT_EQ(run.output(), "");
  EXPECT_EQ(run.errors(), "gorven: no command 'nothing'\nTry 'gorven help --help' for its usage.\n");
}

// The usage of every command `gorven help` lists, and the list itself, fit a terminal of 80 columns.
TEST(CommandsTest, EveryUsageFitsEightyColumns) {
  const std::string list = helpRun({"help"}).output();
  std::vector<std::string> names;
  // Matches a row by its two spaces and lower-case word; option rows begin with dashes and are
  // passed over.
  const std::regex row("\n  ([a-z]+) ");
  for (auto r = std::sregex_iterator(list.begin(), list.end(), row); r != std::sregex_iterator(); ++r) {
    names.push_back((*r)[1]);
  }
  // Pins the names and their order, so a new command has to be added here. It also keeps the loop
  // below from passing on an empty list.
  EXPECT_EQ(names,
            (std::vector<std::string>{"ahnentafel", "descendant", "descendants", "family", "fan", "pedigree",
                                      "find", "summary", "relate", "inbreeding", "export", "check", "help"}));
  std::vector<std::string> texts = {list};
  for (const std::string& name : names) {
    ASSERT_TRUE(isCommand(name)) << name;
    texts.push_back(helpRun({name, "--help"}).output());
  }
  for (const std::string& text : texts) {
    EXPECT_TRUE(text.ends_with("\n")) << text;
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find('\n', start);
      // The length leaves out the newline, so a line of exactly 80 passes.
      EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
      start = end + 1;
    }
  }
}

// The match is exact: "Help" differs in case alone and is refused.
TEST(CommandsTest, OnlyCommandNamesAreCommands) {
  EXPECT_TRUE(isCommand("help"));
  for (const char* word : {"", "--help", "sample", "Help"}) EXPECT_FALSE(isCommand(word)) << word;
}

}  // namespace
}  // namespace gorven::test
