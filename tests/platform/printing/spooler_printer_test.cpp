/*
 * Checks the spooler printer from outside, by letting it run small shell scripts in place of
 * lpstat, lpoptions and lp. A StandInSpooler writes the scripts to a folder and points PATH there;
 * a test then puts marker files beside them, sends a job, usually through printChart(), and
 * compares the files the scripts leave behind with the expected bytes, arguments and calls. Text
 * jobs pass through TypesetterOfTest first, raw jobs do not. PATH belongs to the whole process, so
 * the StandInSpooler must outlive each use of the printer, and two of them must not be at work in
 * parallel.
 */
#include "platform/printing/spooler_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/support/processes.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::TempFolder;

// Stand-ins for the spooler's programs, alone on PATH, so no test ever reaches a real spooler. Files in
// their folder steer them: "default" holds the default destination and "lpdest.missing" a destination that
// LPDEST names but that does not exist; "queue.NAME" makes a queue, "accepting.NAME" makes it accept jobs,
// "model.NAME" holds its make and model; "lp.fails" makes lp fail with its text on standard error;
// "PROGRAM.hangs" makes that program hang, its process id in "PROGRAM.pid". lp keeps each job's bytes in
// job.1, job.2, ... and its arguments, one a line, in arguments.1, ...; every call is listed in "calls".
constexpr const char* kLpstat = R"sh(#!/bin/sh
here=${0%/*}
[ -f "$0.hangs" ] && { echo $$ > "$0.pid"; exec /bin/sleep 60; }
echo "lpstat $*" >> "$here/calls"
case "$1" in
  -d) if [ -f "$here/lpdest.missing" ]; then read -r name < "$here/lpdest.missing"
        echo "lpstat: error - LPDEST environment variable names non-existent destination \"$name\"."
      elif [ -f "$here/default" ]; then read -r name < "$here/default"
        echo "system default destination: $name"
      else echo "no system default destination"; fi ;;
  -a) if [ ! -f "$here/queue.$2" ]; then echo "lpstat: Invalid destination name in list \"$2\"." >&2; exit 1
      elif [ -f "$here/accepting.$2" ]; then echo "$2 accepting requests since Mon 01 Jan 2024 10:00:00"
      else printf '%s not accepting requests since Mon 01 Jan 2024 10:00:00 -\n\tRejecting Jobs\n' "$2"; fi ;;
esac
echo "lpstat's own chatter" >&2
)sh";

// Like the real one, it answers nothing for an unknown destination and ends its answer without a line end.
constexpr const char* kLpoptions = R"sh(#!/bin/sh
here=${0%/*}
[ -f "$0.hangs" ] && { echo $$ > "$0.pid"; exec /bin/sleep 60; }
echo "lpoptions $*" >> "$here/calls"
queue=${2%%/*}
[ -f "$here/model.$queue" ] || exit 0
read -r model < "$here/model.$queue"
printf "copies=1 device-uri=file:///dev/null printer-info=%s printer-location printer-make-and-model='%s' printer-state=3" "$queue" "$model"
)sh";

// A job takes the first free number: with job.1 present, n stops at 2. A failing lp leaves before
// it reads its input, so it stores neither job nor arguments. The hang check comes before the
// listing, so a hung call is missing from "calls". The answer names office whatever the
// destination.
constexpr const char* kLp = R"sh(#!/bin/sh
here=${0%/*}
[ -f "$0.hangs" ] && { echo $$ > "$0.pid"; exec /bin/sleep 60; }
echo "lp $*" >> "$here/calls"
if [ -f "$here/lp.fails" ]; then /bin/cat "$here/lp.fails" >&2; exit 1; fi
n=1
while [ -f "$here/job.$n" ]; do n=$((n + 1)); done
/bin/cat > "$here/job.$n"
for argument in "$@"; do echo "$argument"; done > "$here/arguments.$n"
echo "request id is office-$n (1 file(s))"
)sh";

// A destination that reports exactly this make and model gets raw jobs when the mode follows the
// destination.
constexpr const char* kRawModel = "Local Raw Printer";
constexpr const char* kPdfModel = "Generic PDF Printer";

// The arguments of lp, one a line, for a job to `destination`, titled `title` unless that is empty.
std::string lpArguments(const std::string& destination, bool raw, const std::string& title = "") {
  // Must match the order in which the printer passes its arguments, because the tests compare the
  // whole text. A raw job to office without a title gives "-d", "office", "-o", "raw", each with a
  // line end.
  return "-d\n" + destination + "\n" + (title.empty() ? "" : "-t\n" + title + "\n") +
         (raw ? "-o\nraw\n" : "-o\ndocument-format=application/pdf\n-o\npdftops-renderer=pdftops\n");
}

// Stands in for the pictures' typesetter: its "PDF" tells the title and the lines it was given, so that a
// job shows what the printer handed over. It can fail as often as asked.
class TypesetterOfTest : public Typesetter {
 public:
  // A call that fails is counted too and leaves *pdf untouched. With failuresLeft at 1, the first
  // call fails and the second makes the PDF.
  Status typeset(std::string_view lines, const std::string& title, std::string* pdf) const override {
    ++calls;
    if (failuresLeft > 0) {
      --failuresLeft;
      return Status::DeviceFault("The print job cannot be made: no room.");
    }
    *pdf = "PDF titled '" + title + "' of " + std::string(lines);
    return Status::OK();
  }
  // Mutable because typeset() is const and several tests hold their typesetter as a const object.
  mutable int calls = 0;
  mutable int failuresLeft = 0;
};

// A chart's printer output in small: set-up codes, a line with a letter beyond ASCII and a control byte
// in a name, a page break, the last line and the reset codes.
const std::string kSetUp = "\x1b\x3a\x1b\x6c\x0a", kFirstLine = "M\x9aller, Hans\x01\r\n",
                  kFormFeed = "\f\r\n", kLastLine = "THE END\r\n",
                  kReset = std::string("\x12\x1b\x6c\x00", 4);
// Everything printChart() sends, in order, including the zero byte that ends kReset. These strings
// are built from the ones above them, so they must stay below them in the file.
const std::string kRawJob = kSetUp + kFirstLine + kFormFeed + kLastLine + kFormFeed + kReset;
// What a text job keeps: the set-up and reset codes sent through writeControl() are gone, while
// the control byte in the name and the page breaks, sent through write(), remain.
const std::string kTextLines = kFirstLine + kFormFeed + kLastLine + kFormFeed;
const std::string kTextJob = "PDF titled '' of " + kTextLines;

// The stand-ins in a fresh folder, first and alone on PATH while it lives.
class StandInSpooler {
 public:
  // The old value is copied before setenv() below can invalidate the pointer that getenv()
  // returns. A std::string cannot be made from null, so an unset PATH is held as empty.
  StandInSpooler() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    writeProgram("lpstat", kLpstat);
    writeProgram("lpoptions", kLpoptions);
    writeProgram("lp", kLp);
    setenv("PATH", folder.path().c_str(), 1);
  }
  // Runs before the members are destroyed, so PATH no longer names the folder when the folder
  // object goes.
  ~StandInSpooler() { setenv("PATH", oldPath_.c_str(), 1); }
  StandInSpooler(const StandInSpooler&) = delete;
  StandInSpooler& operator=(const StandInSpooler&) = delete;

  void writeProgram(const std::string& name, const char* text) {
    folder.write(name, text);
    // The scripts are started as programs, which needs the execute permission.
    chmod((folder.path() + name).c_str(), 0755);
  }
  void remove(const std::string& name) { std::remove((folder.path() + name).c_str()); }
  // Makes a queue that exists, accepts jobs and has a model, but leaves the default destination as
  // it is.
  void addQueue(const std::string& name, const std::string& model = kPdfModel) {
    folder.write("queue." + name, "");
    folder.write("accepting." + name, "");
    folder.write("model." + name, model + "\n");
  }
  void setUpDefault(const std::string& name, const std::string& model = kPdfModel) {
    addQueue(name, model);
    folder.write("default", name + "\n");
  }
  // Tells only whether the file exists; the empty marker files count as well.
  bool has(const std::string& name) const {
    struct stat info;
    return stat((folder.path() + name).c_str(), &info) == 0;
  }
  // A missing file reads as empty, so a comparison with the expected job fails normally. To tell a
  // missing file from an empty one, use has().
  std::string read(const std::string& name) const { return has(name) ? folder.read(name) : ""; }

  // Public so that tests can write unusual marker files themselves, such as "lp.fails" or a
  // default with an instance.
  TempFolder folder;

 private:
  std::string oldPath_;
};

// Sends the small chart to `printer` as ChartOutput does: the check, then lines and control sequences,
// then the submission.
Status printChart(Printer& printer) {
  // After a failed check nothing has been written, so a retry has to send the chart again; after a
  // failed endJob() the job is still held and endJob() alone is enough.
  if (Status status = printer.checkReady(); !status.ok()) return status;
  printer.writeControl(kSetUp);
  for (const std::string& line : {kFirstLine, kFormFeed, kLastLine, kFormFeed}) printer.write(line);
  printer.writeControl(kReset);
  return printer.endJob();
}

// The order of the members matters: PATH is set before the printer is made, and on the way out the
// printer goes before the typesetter it uses and before PATH is restored.
class SpoolerPrinterTest : public ::testing::Test {
 protected:
  StandInSpooler spooler;
  TypesetterOfTest typesetter;
  // With {} the printer asks lpstat for the default destination and lpoptions for the model that
  // decides the mode.
  std::unique_ptr<Printer> printer = makeSpoolerPrinter({}, typesetter);
};

TEST_F(SpoolerPrinterTest, ReadyWhenTheDefaultDestinationAcceptsJobs) {
  spooler.setUpDefault("office");
  EXPECT_TRUE(printer->checkReady().ok());
}

TEST_F(SpoolerPrinterTest, NoDefaultDestinationIsADeviceFaultAndTheRetryChecksAgain) {
  // The same printer is asked twice, so the first fault must not be remembered.
  EXPECT_TRUE(printer->checkReady().isDeviceFault());
  spooler.setUpDefault("office");
  EXPECT_TRUE(printer->checkReady().ok());
}

TEST_F(SpoolerPrinterTest, ADestinationThatRefusesJobsIsADeviceFault) {
  spooler.setUpDefault("office");
  // The queue itself remains, so lpstat answers "not accepting" on standard output and exits with
  // 0; the refusal can be seen only in its text.
  spooler.remove("accepting.office");
  EXPECT_TRUE(printer->checkReady().isDeviceFault());
}

TEST_F(SpoolerPrinterTest, MissingSpoolerProgramsAreADeviceFault) {
  spooler.setUpDefault("office");
  TempFolder empty;
  setenv("PATH", empty.path().c_str(), 1);
  EXPECT_TRUE(printer->checkReady().isDeviceFault());
  // Writing succeeds without any spooler program; the fault shows only when the job is submitted.
  ASSERT_TRUE(printer->write("x").ok());
  EXPECT_TRUE(printer->endJob().isDeviceFault());
}

// The model must match as a whole: "Local Raw Printer 2" gets a text job. The last two cases ask
// for a mode that contradicts the model, and the mode asked for wins.
TEST(SpoolerPrinterModeTest, TheModeFollowsTheDestinationUnlessOneIsAskedFor) {
  static const struct {
    const char* model;
    PrinterMode mode;
    bool raw;
  } cases[] = {
      {kRawModel, PrinterMode::kFollowDestination, true},
      {kPdfModel, PrinterMode::kFollowDestination, false},
      {"Local Raw Printer 2", PrinterMode::kFollowDestination, false},
      {kPdfModel, PrinterMode::kRaw, true},
      {kRawModel, PrinterMode::kText, false},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.model) + " mode " + std::to_string(static_cast<int>(c.mode));
    StandInSpooler spooler;
    spooler.setUpDefault("office", c.model);
    const TypesetterOfTest typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter({"", c.mode}, typesetter);
    ASSERT_TRUE(printChart(*printer).ok()) << what;
    EXPECT_EQ(spooler.read("job.1"), c.raw ? kRawJob : kTextJob) << what;
    EXPECT_EQ(spooler.read("arguments.1"), lpArguments("office", c.raw)) << what;
    EXPECT_FALSE(spooler.has("job.2")) << what;
    // lpoptions is run only to learn the model, so it must not be called when the mode is given.
    const bool asked = spooler.read("calls").find("lpoptions -p office\n") != std::string::npos;
    EXPECT_EQ(asked, c.mode == PrinterMode::kFollowDestination) << what;
  }
}

TEST_F(SpoolerPrinterTest, ARawJobHoldsEveryByteUnchanged) {
  spooler.setUpDefault("office", kRawModel);
  const std::string everyByte = [] {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
  }();
  ASSERT_TRUE(printer->checkReady().ok());
  ASSERT_TRUE(printer->writeControl(kSetUp).ok());
  ASSERT_TRUE(printer->write(everyByte).ok());
  ASSERT_TRUE(printer->writeControl(kReset).ok());
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_EQ(spooler.read("job.1"), kSetUp + everyByte + kReset);
}

TEST_F(SpoolerPrinterTest, ANamedDestinationIsUsedInsteadOfTheDefaultOne) {
  spooler.setUpDefault("office", kRawModel);
  spooler.addQueue("attic", kPdfModel);
  // The two queues have different models, so the text job below shows that the mode, too, comes
  // from attic and not from the default.
  printer = makeSpoolerPrinter({"attic", PrinterMode::kFollowDestination}, typesetter);
  ASSERT_TRUE(printChart(*printer).ok());
  EXPECT_EQ(spooler.read("job.1"), kTextJob);
  EXPECT_EQ(spooler.read("arguments.1"), lpArguments("attic", false));
  EXPECT_EQ(spooler.read("calls").find("lpstat -d"), std::string::npos);
}

TEST_F(SpoolerPrinterTest, AnInstanceKeepsItsNameAndIsCheckedByItsQueue) {
  spooler.setUpDefault("office", kRawModel);
  // Only the queue office has marker files. lpstat -a must therefore be asked about the part
  // before the slash, while lpoptions and lp get the full name.
  spooler.folder.write("default", "office/draft\n");
  ASSERT_TRUE(printChart(*printer).ok());
  // Comparing the whole list also fixes the order of the calls and that each is made once.
  EXPECT_EQ(spooler.read("calls"),
            "lpstat -d\nlpstat -a office\nlpoptions -p office/draft\nlp -d office/draft -o raw\n");
  EXPECT_EQ(spooler.read("job.1"), kRawJob);
}

// The title goes to lp, in either mode, and into the PDF; it belongs to its job alone.
TEST(SpoolerPrinterTitleTest, AJobsTitleIsLpsTitleInEitherModeAndTheNextJobHasNone) {
  const std::string title = "GORVEN Ahnentafel chart of MÜLLER, Hans";
  for (const char* model : {kRawModel, kPdfModel}) {
    StandInSpooler spooler;
    spooler.setUpDefault("office", model);
    const TypesetterOfTest typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter({}, typesetter);
    // Set before printChart(), so the title has to survive the readiness check.
    printer->titleJob(title);
    ASSERT_TRUE(printChart(*printer).ok()) << model;
    ASSERT_TRUE(printChart(*printer).ok()) << model;
    // Compares pointers, not text, which works because the loop runs over these very constants.
    const bool raw = model == kRawModel;
    EXPECT_EQ(spooler.read("arguments.1"), lpArguments("office", raw, title)) << model;
    EXPECT_EQ(spooler.read("arguments.2"), lpArguments("office", raw)) << model;
    EXPECT_EQ(spooler.read("job.1"), raw ? kRawJob : "PDF titled '" + title + "' of " + kTextLines) << model;
  }
}

TEST_F(SpoolerPrinterTest, ATextJobThatCannotBeMadeIsADeviceFaultAndTheRetryMakesItAgain) {
  spooler.setUpDefault("office");
  typesetter.failuresLeft = 1;
  const Status status = printChart(*printer);
  EXPECT_TRUE(status.isDeviceFault());
  EXPECT_EQ(status.message(), "The print job cannot be made: no room.");
  EXPECT_FALSE(spooler.has("job.1"));
  // Nothing is written again: the printer has kept the lines, and the typesetter's single failure
  // is used up.
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_EQ(spooler.read("job.1"), kTextJob);
}

TEST_F(SpoolerPrinterTest, EachJobIsSubmittedOnItsOwn) {
  spooler.setUpDefault("office");
  // No checkReady() comes first, so endJob() must find the destination by itself. The second job
  // must hold only "second", which shows that a submitted job is cleared.
  ASSERT_TRUE(printer->write("first").ok());
  ASSERT_TRUE(printer->endJob().ok());
  ASSERT_TRUE(printer->write("second").ok());
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_EQ(spooler.read("job.1"), "PDF titled '' of first");
  EXPECT_EQ(spooler.read("job.2"), "PDF titled '' of second");
}

TEST_F(SpoolerPrinterTest, AnEmptyJobSubmitsNothing) {
  spooler.setUpDefault("office");
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_FALSE(spooler.has("job.1"));
}

TEST_F(SpoolerPrinterTest, ATextJobOfControlSequencesAloneSubmitsNothing) {
  spooler.setUpDefault("office");
  ASSERT_TRUE(printer->checkReady().ok());
  // A text job drops control sequences, which leaves it as empty as a job without any writes.
  ASSERT_TRUE(printer->writeControl(kSetUp).ok());
  ASSERT_TRUE(printer->writeControl(kReset).ok());
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_FALSE(spooler.has("job.1"));
}

TEST(SpoolerPrinterRetryTest, AFailedSubmissionIsADeviceFaultAndTheRetrySubmitsTheWholeJob) {
  for (const char* model : {kRawModel, kPdfModel}) {
    StandInSpooler spooler;
    spooler.setUpDefault("office", model);
    spooler.folder.write("lp.fails", "lp: Error - the printer is on fire\n");
    const TypesetterOfTest typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter({}, typesetter);
    EXPECT_TRUE(printChart(*printer).isDeviceFault()) << model;
    EXPECT_FALSE(spooler.has("job.1")) << model;
    spooler.remove("lp.fails");
    // endJob() alone must send the complete job, since the failed lp stored none of it.
    ASSERT_TRUE(printer->endJob().ok()) << model;
    EXPECT_EQ(spooler.read("job.1"), model == kRawModel ? kRawJob : kTextJob) << model;
    EXPECT_FALSE(spooler.has("job.2")) << model;
    // The PDF is made once, whatever the submissions.
    EXPECT_EQ(typesetter.calls, model == kRawModel ? 0 : 1) << model;
  }
}

TEST(SpoolerPrinterFaultTest, EveryFaultNamesItsCauseInOneLine) {
  static const struct {
    const char* what;
    std::function<void(StandInSpooler&)> arrange;
    std::string destination;
    std::string message;
  } cases[] = {
      {"no default destination", [](StandInSpooler&) {}, "",
       "No default printer: choose one with lpoptions -d NAME (lpstat -a lists them)."},
      {"LPDEST names a missing destination",
       [](StandInSpooler& s) { s.folder.write("lpdest.missing", "attic\n"); }, "",
       "Printer attic does not exist (lpstat -a lists the printers)."},
      {"LPDEST names no destination at all", [](StandInSpooler& s) { s.setUpDefault("-hevil"); }, "",
       "The default printer is -hevil, which is not a printer's name (lpstat -a lists the printers)."},
      {"a named destination is missing", [](StandInSpooler& s) { s.setUpDefault("office"); }, "attic",
       "Printer attic does not exist (lpstat -a lists the printers)."},
      {"the destination refuses jobs",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         s.remove("accepting.office");
       },
       "", "Printer office is not accepting jobs."},
      {"lpstat is missing",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         s.remove("lpstat");
       },
       "", "lpstat is not installed."},
      {"lpoptions is missing",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         s.remove("lpoptions");
       },
       "", "lpoptions is not installed."},
      {"lp is missing",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         s.remove("lp");
       },
       "", "lp is not installed."},
      {"lp names the cause",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         // Only the first line is reported, and as it already begins with "lp: ", no second prefix
         // is added.
         s.folder.write("lp.fails", "lp: Destination \"office\" is not accepting jobs.\nmore\n");
       },
       "", "lp: Destination \"office\" is not accepting jobs."},
      {"lp's line gets lp's name",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         // Here the prefix is missing and gets added, and the carriage return at the end is
         // dropped.
         s.folder.write("lp.fails", "Error - out of paper\r\n");
       },
       "", "lp: Error - out of paper"},
      {"lp says nothing",
       [](StandInSpooler& s) {
         s.setUpDefault("office");
         // The empty file still makes lp fail, because the script tests only that it exists; with
         // no text to quote, the message falls back on the exit status.
         s.folder.write("lp.fails", "");
       },
       "", "lp failed with exit status 1."},
  };
  for (const auto& c : cases) {
    StandInSpooler spooler;
    c.arrange(spooler);
    const TypesetterOfTest typesetter;
    std::unique_ptr<Printer> printer =
        makeSpoolerPrinter({c.destination, PrinterMode::kFollowDestination}, typesetter);
    const Status status = printChart(*printer);
    EXPECT_TRUE(status.isDeviceFault()) << c.what;
    EXPECT_EQ(status.message(), c.message) << c.what;
  }
}

// A hung spooler program is killed once its time is up and reported as a device fault; the retry runs it
// again.
TEST(SpoolerPrinterHangTest, AProgramThatDoesNotAnswerIsEndedAndADeviceFaultAndTheRetryRunsItAgain) {
  for (const std::string program : {"lpstat", "lpoptions", "lp"}) {
    StandInSpooler spooler;
    spooler.setUpDefault("office");
    spooler.folder.write(program + ".hangs", "");
    const TypesetterOfTest typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter({}, typesetter, std::chrono::seconds(1));
    const Status status = printChart(*printer);
    EXPECT_TRUE(status.isDeviceFault()) << program;
    EXPECT_EQ(status.message(), program + " did not answer in 1 second.");
    ASSERT_TRUE(spooler.has(program + ".pid")) << program;
    // The script writes its process id and then becomes sleep through exec, which keeps the id, so
    // this checks the sleeping process itself.
    EXPECT_TRUE(test::processHasEnded(spooler.read(program + ".pid"))) << program;
    spooler.remove(program + ".hangs");
    // When lp hung, the job was already complete and is only submitted again. For the other two
    // the whole chart is sent anew, and job.1 must still hold it just once.
    EXPECT_TRUE((program == "lp" ? printer->endJob() : printChart(*printer)).ok()) << program;
    EXPECT_EQ(spooler.read("job.1"), kTextJob) << program;
  }
}

}  // namespace
}  // namespace gorven::test
