#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "commands/arguments.h"
#include "commands/command_failure.h"
#include "commands/commands.h"
#include "platform/files/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

TEST(ArgumentsTest, OptionsTakeTheirValuesEitherWayAndTheRestIsPositional) {
  const Arguments arguments({"sample", "--base", "12", "-o=chart.txt", "--once", "-", "--", "--base"},
                            {{"--base", true}, {"-o", true}, {"--once"}});
  EXPECT_EQ(arguments.positionals(), (std::vector<std::string>{"sample", "-", "--base"}));
  EXPECT_EQ(arguments.value("--base"), "12");
  EXPECT_EQ(arguments.value("-o"), "chart.txt");
  EXPECT_TRUE(arguments.has("--once"));
  EXPECT_FALSE(arguments.has("--json"));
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
      const Arguments arguments(c.arguments, {{"--base", true}, {"--once"}});
      ADD_FAILURE() << c.message;
    } catch (const CommandFailure& failure) {
      EXPECT_EQ(failure.exitStatus, kExitCommandUsage) << c.message;
      EXPECT_EQ(failure.message, c.message);
    }
  }
}

// A command's run with its standard output and error in files of a temporary folder.
struct CommandRun {
  explicit CommandRun(const std::vector<std::string>& arguments) {
    const int out = ::open((folder.path() + "out").c_str(), O_WRONLY | O_CREAT, 0600);
    const int err = ::open((folder.path() + "err").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::unique_ptr<FileSystem> files = makePosixFileSystem(folder.path());
    CommandContext context{*files, out, err, nullptr};
    status = runCommand(arguments, context);
    ::close(out);
    ::close(err);
  }
  std::string output() const { return folder.read("out"); }
  std::string errors() const { return folder.read("err"); }

  TempFolder folder;
  int status = -1;
};

TEST(CommandsTest, HelpListsTheCommandsAndShowsTheUsageOfOne) {
  const CommandRun list({"help"});
  EXPECT_EQ(list.status, kExitDone);
  EXPECT_NE(list.output().find("\n  help        show the commands, or the usage of one\n"),
            std::string::npos);
  const CommandRun usage({"help", "help"});
  EXPECT_EQ(usage.output(),
            "Usage: gorven help [COMMAND]\nLists the commands, or shows the usage of COMMAND.\n");
  EXPECT_EQ(CommandRun({"help", "--help"}).output(), usage.output());
}

TEST(CommandsTest, AMistakeSaysWhatItIsAndWhereTheUsageIs) {
  const CommandRun run({"help", "nothing"});
  EXPECT_EQ(run.status, kExitCommandUsage);
  EXPECT_EQ(run.output(), "");
  EXPECT_EQ(run.errors(), "gorven: no command 'nothing'\nTry 'gorven help --help' for its usage.\n");
}

TEST(CommandsTest, OnlyCommandNamesAreCommands) {
  EXPECT_TRUE(isCommand("help"));
  for (const char* word : {"", "--help", "sample", "Help"}) EXPECT_FALSE(isCommand(word)) << word;
}

}  // namespace
}  // namespace gorven::test
