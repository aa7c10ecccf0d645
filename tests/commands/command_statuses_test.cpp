// Every way a command ends: its exit status and the lines it says on standard error.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "platform/base/cleanup.h"
#include "tests/commands/command_run.h"
#include "tests/support/environment_variable.h"
#include "tests/support/memoryless_files.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

// Two Brants, and a base whose parents are known.
constexpr const char* kFamily = R"(
person 1 M surname="Ashdown" given="Lukas" born="14 Mar 1962"
person 2 M surname="Ashdown" given="Tobias"
person 3 F surname="Kell" given="Ines"
person 4 M surname="Brant" given="Ansel" born="Abt 1870"
person 5 M surname="Brant" given="Jörg"
couple 1 husband=2 wife=3
child 1 of 1
)";

// A working folder with the family in "data", a folder without a database in "empty", an empty
// indiv2.dat in "zero" and one whose header names no RIN in "nobody".
struct StatusFixture : RunFixture {
  // The four folders feed the input failures of the status table: a base out of range in "data", a
  // missing file, an empty file and a header without a usable RIN. The table's messages and the
  // other tests' arguments rely on these names.
  StatusFixture() {
    writeData(kFamily);
    // The file gives the folder something to hold, so that the failure names the absent
    // empty/indiv2.dat and not the folder itself, as it does for "missing".
    work.write("empty/notes.txt", "");
    // The file is there but has no bytes: the status is the same as for a missing one, with a line
    // of its own, "the file is empty".
    work.write("zero/indiv2.dat", "");
    // Individual 1 is written and the header's highest RIN is then damaged to -5. The base 1 that
    // summary takes when none is given is thus refused because of the header, and the message
    // quotes the -5.
    writeData("person 1 M surname=\"Lone\"\ndamage indiv 0 highest=-5\n", "nobody/");
  }
};

// A usage failure says two things, its mistake and then this pointer to the help. The rows add it
// to their own line, so a change in its wording is made once for each command.
const std::string kUsageOfAhnentafel = "Try 'gorven ahnentafel --help' for its usage.\n";
const std::string kUsageOfFan = "Try 'gorven fan --help' for its usage.\n";
const std::string kUsageOfDescendants = "Try 'gorven descendants --help' for its usage.\n";
const std::string kUsageOfFamily = "Try 'gorven family --help' for its usage.\n";

// The arguments start with the command's name. The errors are the whole text of standard error,
// compared to the last newline; an empty text demands a silent end, as for a find that matches
// nobody.
struct StatusCase {
  std::vector<std::string> arguments;
  int status;
  std::string errors;
};

// A row passes when four things hold: the status, the exact lines on standard error, an empty
// standard output and an unchanged working folder. A command that fails halfway with the right
// message but leaves part of a file behind therefore fails here too.
TEST(CommandStatusesTest, EachEndHasItsStatusAndItsLine) {
  // The family has RINs 1 to 5, so 0 and 6 lie just outside on either side. Brant is borne by 4
  // and 5, which makes the name ambiguous; the row of 5 ends in a tab because he has no birth
  // date. Individual 2 is the father of 1, so asking for 2 as a descendant of 1 is a proper
  // question whose answer is no. Opening /dev/full succeeds and writing to it fails, which
  // separates kExitIoError from the kExitCannotCreate of a missing folder. Control characters in a
  // file name must come out escaped, keeping the message on one line.
  const StatusCase cases[] = {
      {{"ahnentafel", "missing"}, kExitNoInput, "gorven: missing: No such file or directory.\n"},
      {{"summary", "empty"}, kExitNoInput, "gorven: empty/indiv2.dat: No such file or directory.\n"},
      {{"find", "zero", "Kell"}, kExitNoInput, "gorven: zero/indiv2.dat: the file is empty.\n"},
      {{"ahnentafel", "data", "--base", "6"},
       kExitBadData,
       "gorven: --base 6: no individual has that RIN (the RINs go from 1 to 5)\n"},
      {{"summary", "data", "--base", "0"},
       kExitBadData,
       "gorven: --base 0: no individual has that RIN (the RINs go from 1 to 5)\n"},
      {{"summary", "nobody"},
       kExitBadData,
       "gorven: --base 1: no individual has that RIN (indiv2.dat names no RIN: its highest RIN is -5)\n"},
      {{"descendant", "data", "--ancestor", "Brant", "--descendant", "1"},
       kExitBadData,
       "gorven: --ancestor Brant: 2 individuals bear that name; give the RIN of one:\n"
       "  4\tBRANT, Ansel\tAbt 1870\n"
       "  5\tBRANT, Jörg\t\n"},
      {{"descendant", "data", "--ancestor", "2", "--descendant", "Smith"},
       kExitBadData,
       "gorven: --descendant Smith: nobody bears that name\n"},
      {{"descendant", "data", "--ancestor", "1", "--descendant", "2"},
       kExitAnswerIsNo,
       "gorven: individual 2 is not a descendant of 1 in the ancestor index of base RIN 2\n"},
      {{"descendant", "data", "--ancestor", "4", "--descendant", "1"},
       kExitAnswerIsNo,
       "gorven: individual 1 is not a descendant of 4 in the ancestor index of base RIN 1\n"},
      {{"descendants", "data", "--base", "6"},
       kExitBadData,
       "gorven: --base 6: no individual has that RIN (the RINs go from 1 to 5)\n"},
      {{"descendants", "data"},
       kExitCommandUsage,
       "gorven: option '--base' is missing\n" + kUsageOfDescendants},
      {{"descendants", "data", "--base", "1", "--generations", "101"},
       kExitCommandUsage,
       "gorven: option '--generations' takes a number from 1 to 100, not '101'\n" + kUsageOfDescendants},
      {{"descendants", "data", "--base", "1", "--generations", "0"},
       kExitCommandUsage,
       "gorven: option '--generations' takes a number from 1 to 100, not '0'\n" + kUsageOfDescendants},
      {{"descendants", "data", "--base", "1", "--numbering", "ahnentafel"},
       kExitCommandUsage,
       "gorven: option '--numbering' takes register, daboville or henry, not 'ahnentafel'\n" +
           kUsageOfDescendants},
      {{"descendants", "data", "--base", "1", "--json", "--print"},
       kExitCommandUsage,
       "gorven: option '--print' does not go with '--json'\n" + kUsageOfDescendants},
      {{"descendants", "data", "--base", "1", "-o", "missing/report.pdf"},
       kExitCannotCreate,
       "gorven: missing/report.pdf: No such file or directory.\n"},
      {{"family", "data", "--rin", "2", "--marriage", "2"},
       kExitBadData,
       "gorven: individual 2 has 1 marriage, not 2\n"},
      {{"family", "data", "--rin", "6"},
       kExitBadData,
       "gorven: --rin 6: no individual has that RIN (the RINs go from 1 to 5)\n"},
      {{"family", "data", "--rin", "2", "--marriage", "0"},
       kExitCommandUsage,
       "gorven: option '--marriage' takes a number of 1 or more, not '0'\n" + kUsageOfFamily},
      {{"family", "data", "--rin", "2", "--json", "-o", "sheet.pdf"},
       kExitCommandUsage,
       "gorven: option '--json' does not go with a PDF\n" + kUsageOfFamily},
      {{"family", "data"}, kExitCommandUsage, "gorven: option '--rin' is missing\n" + kUsageOfFamily},
      {{"find", "data", "Smith"}, kExitAnswerIsNo, ""},
      {{"ahnentafel", "data", "-o", "missing/chart.txt"},
       kExitCannotCreate,
       "gorven: missing/chart.txt: No such file or directory.\n"},
      {{"ahnentafel", "data", "-o", "missing\n\x1b[2J\u009b/chart.txt"},
       kExitCannotCreate,
       "gorven: missing\\n\\x1b[2J\\u009b/chart.txt: No such file or directory.\n"},
      {{"ahnentafel", "data", "-o", "/dev/full"},
       kExitIoError,
       "gorven: /dev/full: No space left on device.\n"},
      {{"ahnentafel", "data", "-o", "/dev/full", "--format", "pdf"},
       kExitIoError,
       "gorven: /dev/full: No space left on device.\n"},
      {{"ahnentafel", "data", "--base", "one"},
       kExitCommandUsage,
       "gorven: option '--base' takes a RIN (digits), not 'one'\n" + kUsageOfAhnentafel},
      {{"ahnentafel"}, kExitCommandUsage, "gorven: the data folder is missing\n" + kUsageOfAhnentafel},
      {{"ahnentafel", "data", "more"},
       kExitCommandUsage,
       "gorven: unexpected argument 'more'\n" + kUsageOfAhnentafel},
      {{"ahnentafel", "data", "--printer", "attic"},
       kExitCommandUsage,
       "gorven: options '--printer' and '--print-as' go with '--print'\n" + kUsageOfAhnentafel},
      {{"ahnentafel", "data", "--print", "--printer", "-d"},
       kExitCommandUsage,
       "gorven: option '--printer' takes the name of a printer (lpstat -a lists them)\n" +
           kUsageOfAhnentafel},
      {{"ahnentafel", "data", "--print", "--print-as", "pdf"},
       kExitCommandUsage,
       "gorven: option '--print-as' takes raw or text, not 'pdf'\n" + kUsageOfAhnentafel},
      {{"descendant", "data", "--descendant", "1"},
       kExitCommandUsage,
       "gorven: option '--ancestor' is missing\nTry 'gorven descendant --help' for its usage.\n"},
      {{"find", "data", "A*sh"},
       kExitCommandUsage,
       "gorven: a '*' stands only at the end of a name\nTry 'gorven find --help' for its usage.\n"},
      {{"find", "data"},
       kExitCommandUsage,
       "gorven: the name is missing\nTry 'gorven find --help' for its usage.\n"},
      // The charts as PDF pages and the pictures.
      {{"ahnentafel", "data", "--format", "dvi"},
       kExitCommandUsage,
       "gorven: option '--format' takes txt|pdf, not 'dvi'\n" + kUsageOfAhnentafel},
      {{"ahnentafel", "data", "-o", "chart.txt", "--paper", "a4"},
       kExitCommandUsage,
       "gorven: option '--paper' goes with a PDF (--format pdf, or -o FILE.pdf)\n" + kUsageOfAhnentafel},
      {{"ahnentafel", "data", "-o", "chart.pdf", "--paper", "napkin"},
       kExitCommandUsage,
       "gorven: option '--paper' takes a paper, such as a4 or letter, not 'napkin'\n" + kUsageOfAhnentafel},
      {{"descendant", "data", "--ancestor", "2", "--descendant", "1", "-o", "missing/line.pdf"},
       kExitCannotCreate,
       "gorven: missing/line.pdf: No such file or directory.\n"},
      {{"fan", "data", "-o", "fan.gif"},
       kExitCommandUsage,
       "gorven: 'fan.gif' ends in none of .pdf, .svg, .png: give --format pdf|svg|png\n" + kUsageOfFan},
      {{"fan", "data"},
       kExitCommandUsage,
       "gorven: the format is missing: give --format pdf|svg|png\n" + kUsageOfFan},
      {{"fan", "data", "--generations", "11", "-o", "fan.pdf"},
       kExitCommandUsage,
       "gorven: option '--generations' takes a number from 1 to 10, not '11'\n" + kUsageOfFan},
      {{"fan", "data", "--generations", "0", "-o", "fan.pdf"},
       kExitCommandUsage,
       "gorven: option '--generations' takes a number from 1 to 10, not '0'\n" + kUsageOfFan},
      {{"fan", "data", "-o", "missing/fan.png"},
       kExitCannotCreate,
       "gorven: missing/fan.png: No such file or directory.\n"},
      {{"fan", "data", "-o", "/dev/full", "--format", "svg"},
       kExitIoError,
       "gorven: /dev/full: No space left on device.\n"},
      {{"pedigree", "data", "-o", "pedigree.png"},
       kExitCommandUsage,
       "gorven: 'pedigree.png' ends in none of .pdf, .svg: give --format pdf|svg\n"
       "Try 'gorven pedigree --help' for its usage.\n"},
      {{"pedigree", "data", "--generations", "-1", "-o", "pedigree.pdf"},
       kExitCommandUsage,
       "gorven: option '--generations' takes a number of 1 or more, not '-1'\n"
       "Try 'gorven pedigree --help' for its usage.\n"},
      {{"pedigree", "data", "--base", "6", "-o", "pedigree.pdf"},
       kExitBadData,
       "gorven: --base 6: no individual has that RIN (the RINs go from 1 to 5)\n"},
      {{"pedigree", "missing", "-o", "pedigree.pdf"},
       kExitNoInput,
       "gorven: missing: No such file or directory.\n"},
      {{"export", "empty"}, kExitNoInput, "gorven: empty/indiv2.dat: No such file or directory.\n"},
      {{"check", "missing"}, kExitNoInput, "gorven: missing: No such file or directory.\n"},
      {{"export", "data", "-o", "missing/family.ged"},
       kExitCannotCreate,
       "gorven: missing/family.ged: No such file or directory.\n"},
      {{"export", "data", "-o", "/dev/full"}, kExitIoError, "gorven: /dev/full: No space left on device.\n"},
      {{"export", "data", "family.ged"},
       kExitCommandUsage,
       "gorven: unexpected argument 'family.ged'\nTry 'gorven export --help' for its usage.\n"},
      {{"check", "data", "-o", "problems.txt"},
       kExitCommandUsage,
       "gorven: unknown option '-o'\nTry 'gorven check --help' for its usage.\n"},
  };
  for (const StatusCase& c : cases) {
    // The row of "ahnentafel" alone has no second argument, hence the test of the size before
    // arguments[1] is read.
    const std::string name = c.arguments.size() > 1 ? c.arguments[0] + " " + c.arguments[1] : c.arguments[0];
    SCOPED_TRACE(name + (c.arguments.size() > 2 ? " " + c.arguments[2] : ""));
    // A fixture for each row keeps a file left by one command from being in the listing of the
    // next.
    StatusFixture fixture;
    // Taken after the fixture has filled the folder and before the run. The files that catch
    // standard output and error are in a folder of CommandRun's own and never show up here.
    const std::vector<std::string> before = fixture.work.listing();
    // No printer is passed, and CommandRun's factory dereferences the pointer when a command asks
    // for one. The rows with --print must therefore end as usage failures before that; a row that
    // gets as far as printing needs a printer.
    const CommandRun run(fixture.work.path(), c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.errors(), c.errors);
    EXPECT_EQ(run.output(), "");
    // Refused arguments must not create the file they name: after the row of fan.gif, for
    // instance, no such file may exist.
    EXPECT_EQ(fixture.work.listing(), before);
  }
}

// A picture as SVG without the numbers cairo gives its surfaces, which count the surfaces of the process.
std::string withoutSurfaceNumbers(const std::string& svg) {
  // For example id="surface12" becomes id="surface". Text without such an id comes back unchanged,
  // so the outputs of the other commands can go through here as well.
  return std::regex_replace(svg, std::regex("id=\"surface[0-9]+\""), "id=\"surface\"");
}

// A name or place link that leads nowhere, below 0 or beyond the end of name2.dat, reads as an empty text,
// as a link of 0 does: every command ends and writes as it does on the database whose links are 0.
TEST(CommandStatusesTest, ANameLinkThatLeadsNowhereReadsAsAnEmptyTextInEveryCommand) {
  // Pins the time for outputs that carry one, so that two runs a moment apart can be compared byte
  // for byte. It is declared first and so holds for all the runs below.
  const EnvironmentVariable moment("SOURCE_DATE_EPOCH", "0");
  // Writes a sound family and then overwrites chosen links with `link`: the surname and birth
  // place of 1, the death place of 2, the given name of 3 and the place of the marriage. With "-1"
  // the first of these lines reads "damage indiv 1 surname=-1 bplace=-1". The reference database
  // goes through the same damage with "0", so the two differ in nothing but the value of the
  // links.
  const auto family = [](const std::string& link) {
    return R"(
person 1 M surname="Ashdown" given="Lukas" bplace="York|Yorks|England"
person 2 M surname="Ashdown" given="Tobias" died="1990" dplace="Leeds"
person 3 F surname="Kell" given="Ines"
couple 1 husband=2 wife=3 date="1950" place="Leeds|Yorks"
child 1 of 1
damage indiv 1 surname=)" +
           link + " bplace=" + link + "\ndamage indiv 2 dplace=" + link + "\ndamage indiv 3 given=" + link +
           "\ndamage marr 1 place=" + link + "\n";
  };
  // Searching for Ashdown still succeeds because individual 2 keeps his surname; if both lost it,
  // the search would end with another status than the 0 expected below. The two pictures are asked
  // for as SVG, whose text can be compared once the surface numbers are gone.
  const std::vector<std::vector<std::string>> commands = {
      {"ahnentafel", "data"},
      {"descendant", "data", "--ancestor", "2", "--descendant", "1"},
      {"find", "data", "Ashdown"},
      {"find", "data", "1"},
      {"summary", "data"},
      {"relate", "data", "1", "3"},
      {"export", "data"},
      {"fan", "data", "--format", "svg"},
      {"pedigree", "data", "--format", "svg"},
  };
  // One value just below 0, the lowest a signed 16-bit number can hold, and one past the end of
  // the names this small family needs.
  for (const char* link : {"-1", "-32768", "30000"}) {
    RunFixture damaged;
    damaged.writeData(family(link));
    RunFixture none;
    none.writeData(family("0"));
    for (const std::vector<std::string>& arguments : commands) {
      // The last argument tells the two searches apart, and the command's name the two pictures.
      SCOPED_TRACE(std::string(link) + ": " + arguments[0] + " " + arguments.back());
      const CommandRun run(damaged.work.path(), arguments);
      // Both runs happen in this one process, the damaged one first, so cairo's count has moved on
      // by the second and the SVG ids differ even when the pictures are the same.
      const CommandRun expected(none.work.path(), arguments);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.errors(), "");
      EXPECT_EQ(withoutSurfaceNumbers(run.output()), withoutSurfaceNumbers(expected.output()));
    }
  }
}

// The output is named in many ways: plainly, with "./" or "..", through a symbolic link, through a
// hard link and in other letter case. Whichever is used, the command must refuse it, and the
// database file must keep its bytes.
TEST(CommandStatusesTest, AnOutputThatNamesAFileOfTheDatabaseIsRefusedAndTheFileKept) {
  // `file` is the database file the output stands for, by its plain name in data/, whatever path
  // the arguments use; its contents are compared before and after.
  struct Refusal {
    std::vector<std::string> arguments;
    std::string file;
    std::string errors;
  };
  const std::string kRead = ", which is only ever read\n";
  // The message repeats the output path as it was typed, and the data folder as it was typed with
  // one slash at its end: "data" and "data/" both give "data/", "./data" gives "./data/" and
  // "alias" gives "alias/".
  const Refusal cases[] = {
      {{"ahnentafel", "data", "-o", "data/indiv2.dat"},
       "indiv2.dat",
       "gorven: data/indiv2.dat: a file of the database in data/" + kRead},
      {{"descendant", "data", "--ancestor", "2", "--descendant", "1", "-o", "./data/marr2.dat"},
       "marr2.dat",
       "gorven: ./data/marr2.dat: a file of the database in data/" + kRead},
      {{"descendants", "data", "--base", "1", "--json", "-o", "data/name2.dat"},
       "name2.dat",
       "gorven: data/name2.dat: a file of the database in data/" + kRead},
      {{"export", "data/", "-o", "alias/name2.dat"},
       "name2.dat",
       "gorven: alias/name2.dat: a file of the database in data/" + kRead},
      {{"fan", "./data", "-o", "data/../data/indiv2.dat", "--format", "png"},
       "indiv2.dat",
       "gorven: data/../data/indiv2.dat: a file of the database in ./data/" + kRead},
      {{"pedigree", "alias", "-o", "data/marr2.dat", "--format", "pdf"},
       "marr2.dat",
       "gorven: data/marr2.dat: a file of the database in alias/" + kRead},
      // The same file by another name, and a name the next run would read as the database's.
      {{"ahnentafel", "data", "-o", "hard.txt"},
       "indiv2.dat",
       "gorven: hard.txt: a file of the database in data/" + kRead},
      {{"export", "data", "-o", "data/INDIV2.DAT"},
       "indiv2.dat",
       "gorven: data/INDIV2.DAT: a file of the database in data/" + kRead},
      {{"export", "data", "-o", "alias/Marr2.Dat"},
       "marr2.dat",
       "gorven: alias/Marr2.Dat: a file of the database in data/" + kRead},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    StatusFixture fixture;
    // The target is relative, and a symbolic link is resolved from the folder that holds it, so
    // "alias" leads to this fixture's data whatever the working folder of the test process.
    ASSERT_EQ(symlink("data", (fixture.work.path() + "alias").c_str()), 0);
    // A hard link is the same file under a second name. Nothing in the path "hard.txt" points to
    // the database, so comparing paths cannot find the match.
    ASSERT_EQ(
        link((fixture.work.path() + "data/indiv2.dat").c_str(), (fixture.work.path() + "hard.txt").c_str()),
        0);
    const std::string before = fixture.work.read("data/" + c.file);
    // Listed after both links are made, so that they count as part of the folder and not as
    // something the command left.
    const std::vector<std::string> listed = fixture.work.listing();
    const CommandRun run(fixture.work.path(), c.arguments);
    EXPECT_EQ(run.status, kExitCannotCreate);
    EXPECT_EQ(run.errors(), c.errors);
    // Shows that the file was not even emptied, which opening it for writing with truncation would
    // do before any failure.
    EXPECT_EQ(fixture.work.read("data/" + c.file), before);
    // Where letter case matters, INDIV2.DAT would be a new file beside indiv2.dat: the bytes would
    // be intact and the listing alone would show it.
    EXPECT_EQ(fixture.work.listing(), listed);
  }
}

// Memory exhausted ends a command with its one line, and the unfinished output goes.
TEST(CommandStatusesTest, MemoryExhaustedEndsTheCommandAndLeavesNoUnfinishedOutput) {
  // The context is put together by hand because CommandRun makes its own file system and leaves no
  // way to pass another.
  StatusFixture fixture;
  const std::vector<std::string> before = fixture.work.listing();
  const std::unique_ptr<FileSystem> files = makePosixFileSystem(fixture.work.path());
  // Wraps the real files of the fixture's folder, so whatever the command creates before memory
  // runs out would be seen in the listing. `files` is declared first and so outlives the wrapper
  // that refers to it.
  MemorylessFiles memoryless(*files);
  const TempFolder streams;
  const int errors = ::open((streams.path() + "errors").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(errors, 0);
  // The export writes to a file and prints nothing, so it gets no descriptor for standard output
  // and no maker of printers.
  CommandContext context{memoryless, -1, errors, nullptr, kVersionOfTest};
  EXPECT_EQ(runCommand({"export", "data", "-o", "family.ged"}, context), kExitOutOfMemory);
  ::close(errors);
  EXPECT_EQ(streams.read("errors"), "gorven: out of memory\n");
  // family.ged must be absent, whether or not the command had begun it.
  EXPECT_EQ(fixture.work.listing(), before);
}

TEST(CommandStatusesTest, AFullStandardOutputIsAWriteError) {
  // The first list is spelt as a vector because the element type is deduced from it; the bare
  // braces after it could not give one. Each command has something to write for this family,
  // without which the full device would go unnoticed.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"ahnentafel", "data"},
                                                    {"descendants", "data", "--base", "2"},
                                                    {"find", "data", "Brant"},
                                                    {"summary", "data", "--json"},
                                                    {"export", "data"},
                                                    {"check", "data"}}) {
    SCOPED_TRACE(arguments[0]);
    StatusFixture fixture;
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    // CommandRun closes standard output only if it opened it itself, so a descriptor handed in
    // stays the test's to close.
    const CommandRun run(fixture.work.path(), arguments, nullptr, full);
    ::close(full);
    EXPECT_EQ(run.status, kExitIoError);
    // There is no path to quote, so the message says "standard output" where the rows with -o
    // /dev/full name the file.
    EXPECT_EQ(run.errors(), "gorven: standard output: No space left on device.\n");
  }
}

// This is the end of a pipeline such as one into head: the reader has what it wanted. The command
// gets a status of its own and stays silent, whereas a full device earns a line.
TEST(CommandStatusesTest, AReaderOfStandardOutputThatHasGoneEndsTheCommandWithoutAWord) {
  for (const char* command : {"ahnentafel", "export"}) {
    SCOPED_TRACE(command);
    StatusFixture fixture;
    // ends[0] is the reading end and ends[1] the writing one. The reading end is closed before the
    // run, so the first write already finds no reader.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ::close(ends[0]);
    // The write then fails with EPIPE, as in the program, instead of ending the test.
    const sighandler_t kept = signal(SIGPIPE, SIG_IGN);
    const CommandRun run(fixture.work.path(), {command, "data"}, nullptr, ends[1]);
    // Signal handling belongs to the whole process, so the former handler is put back at once for
    // the tests that follow.
    signal(SIGPIPE, kept);
    ::close(ends[1]);
    EXPECT_EQ(run.status, kExitReaderGone);
    EXPECT_EQ(run.errors(), "");
  }
}

// The chart is asked for both on the printer and in chart.txt. The printer's refusal must end the
// whole command, and chart.txt must not be left as if half of the work had been done.
TEST(CommandStatusesTest, APrinterThatCannotTakeTheJobEndsTheChartUnwritten) {
  StatusFixture fixture;
  const std::vector<std::string> before = fixture.work.listing();
  FakePrinter printer;
  printer.notReady(1);
  // The command gets a PrinterOfTest that passes its calls on to `printer`; the test keeps the
  // printer itself, which must outlive the run.
  const CommandRun run(fixture.work.path(), {"ahnentafel", "data", "--print", "-o", "chart.txt"}, &printer);
  EXPECT_EQ(run.status, kExitUnavailable);
  EXPECT_EQ(run.errors(), "gorven: printer off line\n");
  EXPECT_EQ(fixture.work.listing(), before);
}

}  // namespace
}  // namespace gorven::test
