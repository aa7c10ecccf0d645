#include "platform/files/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/cleanup.h"
#include "platform/files/posix_unfinished_files.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::TempFolder;

std::vector<uint8_t> bytesOf(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

class PosixFileSystemTest : public ::testing::Test {
 protected:
  // For opens that must succeed. A failure is reported with EXPECT, because ASSERT cannot be used
  // in a function that returns a value; tests of refused opens call openRecordFile themselves.
  std::unique_ptr<RecordFile> open(const std::string& name, size_t length, FileSystem::Access access) {
    std::unique_ptr<RecordFile> file;
    Status status = files->openRecordFile(name, length, access, &file);
    EXPECT_TRUE(status.ok()) << status.message();
    return file;
  }

  std::string readRecord(RecordFile& file, uint64_t number) {
    // The buffer starts as 0xEE so that a byte which read() leaves unset cannot pass for one of
    // the zeros expected beyond the end of a file.
    std::vector<uint8_t> record(file.recordLength(), 0xEE);
    Status status = file.read(number, record);
    EXPECT_TRUE(status.ok()) << status.message();
    return std::string(record.begin(), record.end());
  }

  // Leaves a finished file holding "x\r\n". An ASSERT that fails here leaves this helper but not
  // the test that called it.
  void makeTextFile(const std::string& name) {
    std::unique_ptr<TextWriter> writer;
    ASSERT_TRUE(files->createTextFile(name, &writer).ok());
    ASSERT_TRUE(writer->writeLine("x").ok());
    ASSERT_TRUE(writer->close().ok());
  }

  std::vector<std::string> readLines(const std::string& name) {
    std::unique_ptr<TextReader> reader;
    EXPECT_TRUE(files->openTextFile(name, &reader).ok());
    std::vector<std::string> lines;
    std::string line;
    // atEnd comes with the call after the last line, not with the last line itself, so the line
    // read along with it is not kept and an empty file gives no lines.
    bool atEnd = false;
    while (reader->readLine(&line, &atEnd).ok() && !atEnd) lines.push_back(line);
    return lines;
  }

  // Must stay the first member: the two below take its path when they are made, and as members are
  // destroyed in reverse order, the folder outlives them.
  TempFolder folder;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(folder.path());
  PosixUnfinishedFiles unfinished{folder.path()};
};

// Record n begins at byte (n - 1) * length, so record 3 of 4 bytes is bytes 8 to 11.
TEST_F(PosixFileSystemTest, RecordsAreNumberedFromOne) {
  folder.write("people.dat", "aaaabbbbcccc");
  auto file = open("people.dat", 4, FileSystem::Access::kReadOnly);
  EXPECT_EQ(readRecord(*file, 1), "aaaa");
  EXPECT_EQ(readRecord(*file, 3), "cccc");
}

// Reading past the end is no failure: what the file lacks is filled with zeros. In six bytes,
// record 2 of 4 bytes has two bytes of its own and gets two zeros. A file still being created
// keeps the same rule.
TEST_F(PosixFileSystemTest, RecordBeyondTheEndReadsAsZeros) {
  folder.write("short.dat", "aaaabb");
  auto file = open("short.dat", 4, FileSystem::Access::kReadOnly);
  EXPECT_EQ(readRecord(*file, 2), std::string("bb\0\0", 4)) << "a partial last record";
  EXPECT_EQ(readRecord(*file, 3), std::string(4, '\0'));
  EXPECT_EQ(readRecord(*file, 1000000), std::string(4, '\0'));
  auto created = open("new.dat", 4, FileSystem::Access::kCreate);
  ASSERT_TRUE(created->write(1, bytesOf("abcd")).ok());
  EXPECT_EQ(readRecord(*created, 2), std::string(4, '\0'));
  EXPECT_EQ(readRecord(*created, 1000000), std::string(4, '\0'));
}

TEST_F(PosixFileSystemTest, EmptyReadOnlyFileReadsAsZeros) {
  folder.write("empty.dat", "");
  auto file = open("empty.dat", 3, FileSystem::Access::kReadOnly);
  EXPECT_EQ(readRecord(*file, 1), std::string(3, '\0'));
}

// Numbers are unsigned, so 0 less one would wrap round to a huge record number rather than go
// below zero. Zero therefore has to be refused by itself, both for an existing file and for one
// being created.
TEST_F(PosixFileSystemTest, RecordNumberZeroIsAFailure) {
  folder.write("people.dat", "aaaa");
  for (auto [name, access] : {std::pair{"people.dat", FileSystem::Access::kReadOnly},
                              std::pair{"new.dat", FileSystem::Access::kCreate}}) {
    auto file = open(name, 4, access);
    std::vector<uint8_t> record(4);
    EXPECT_EQ(file->read(0, record).code(), Status::Code::kNoSuchRecord);
    EXPECT_FALSE(file->write(0, record).ok());
  }
}

TEST_F(PosixFileSystemTest, ReadOnlyOpenOfAMissingFileIsNotFoundAndCreatesNothing) {
  std::unique_ptr<RecordFile> file;
  EXPECT_TRUE(files->openRecordFile("missing.dat", 4, FileSystem::Access::kReadOnly, &file).isNotFound());
  EXPECT_TRUE(folder.listing().empty());
}

// A missing file counts here as an empty one, where kReadOnly reports it as not found. Reads give
// zeros, but record 0 and every write tried are still refused.
TEST_F(PosixFileSystemTest, ReadIfPresentOpenOfAMissingFileHoldsNoRecordsAndCreatesNothing) {
  std::unique_ptr<RecordFile> file = open("missing.dat", 4, FileSystem::Access::kReadIfPresent);
  uint64_t bytes = 1;
  ASSERT_TRUE(file->length(&bytes).ok());
  EXPECT_EQ(bytes, 0u);
  EXPECT_EQ(readRecord(*file, 3), std::string(4, '\0'));
  std::vector<uint8_t> record(4);
  EXPECT_FALSE(file->read(0, record).ok());
  EXPECT_FALSE(file->write(1, record).ok());
  EXPECT_TRUE(folder.listing().empty());
}

TEST_F(PosixFileSystemTest, UnfinishedFilesAreRemovedByTheirPathsInItsWorkingFolder) {
  for (const char* name : {"newdat.tmp", "newdat.idx", "keep.idx", "gone.idx"}) {
    // The mark comes before the file is made, while the name is still free. A file that already
    // stands there when its name is marked is taken for someone else's and is not removed.
    unfinished.markUnfinished(name);
    makeTextFile(name);
  }
  unfinished.markFinished("keep.idx");
  unfinished.discardUnfinished("gone.idx");
  // Discarding removes gone.idx at once. Marking keep.idx as finished removes nothing; it only
  // takes the name out of reach of the later cleanup.
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"keep.idx", "newdat.idx", "newdat.tmp"}));
  // A signal that ends the program removes what is still unfinished, wherever the process stands.
  unfinished.markFinished("newdat.idx");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"keep.idx", "newdat.idx"}));
}

TEST_F(PosixFileSystemTest, TheProcessWorkingFolderIsTheOneItWasMadeIn) {
  std::array<char, 4096> previous{};
  ASSERT_NE(getcwd(previous.data(), previous.size()), nullptr);
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  // An empty path stands for the working folder of the process at this moment. Both objects are
  // made while the process stands in the temporary folder.
  std::unique_ptr<FileSystem> processFiles = makePosixFileSystem("");
  PosixUnfinishedFiles processUnfinished;
  // The process goes back before the first name is used; otherwise names looked up afresh at each
  // use would pass as well. It also leaves the working folder as other tests expect it.
  ASSERT_EQ(chdir(previous.data()), 0);
  processUnfinished.markUnfinished("newdat.tmp");
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(processFiles->openRecordFile("newdat.tmp", 4, FileSystem::Access::kCreate, &file).ok());
  ASSERT_TRUE(file->finish().ok());
  EXPECT_TRUE(processFiles->fileExists("newdat.tmp"));
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"newdat.tmp"});
  // finish() gave newdat.tmp its name, but the name was never marked as finished, so the cleanup
  // still removes it. Finishing a file and marking it finished are separate steps.
  runAbnormalEndCleanup();
  EXPECT_TRUE(folder.listing().empty());
}

// A file made anew is written beside its name, so that a program killed while it writes one leaves the file
// of that name as it was: never a part of the new one.
TEST_F(PosixFileSystemTest, ACreatedFileTakesItsNameOnlyWhenItIsFinishedAndThenReplacesTheOldOneWhole) {
  folder.write("index.dat", "an old and longer index");
  auto file = open("index.dat", 3, FileSystem::Access::kCreate);
  // Starts at a value that cannot be right, so that the 0 must come from length(). The new file
  // counts from empty even though the old one still stands under the name.
  uint64_t bytes = 99;
  ASSERT_TRUE(file->length(&bytes).ok());
  EXPECT_EQ(bytes, 0u);
  ASSERT_TRUE(file->write(1, bytesOf("abc")).ok());
  ASSERT_TRUE(file->write(2, bytesOf("def")).ok());
  ASSERT_TRUE(file->flush().ok());
  // Records 3 and 4 are left out: record 5 of 3 bytes begins at byte 12, and the six bytes between
  // must come out as zeros.
  ASSERT_TRUE(file->write(5, bytesOf("xyz")).ok());
  EXPECT_EQ(folder.read("index.dat"), "an old and longer index");
  const std::vector<std::string> whileOpen = folder.listing();
  ASSERT_EQ(whileOpen.size(), 2u);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix. What follows the prefix is left open.
  EXPECT_EQ(whileOpen[0].rfind(".index.dat.gorven-", 0), 0u) << whileOpen[0];
  EXPECT_EQ(folder.read(whileOpen[0]), "abcdef");

  ASSERT_TRUE(file->finish().ok());
  EXPECT_EQ(folder.read("index.dat"), std::string("abcdef\0\0\0\0\0\0xyz", 15));
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"index.dat"});
  EXPECT_TRUE(file->finish().ok()) << "once finished, it stays so";
  // Once the file has its name, this object can no longer change it.
  EXPECT_FALSE(file->write(6, bytesOf("ghi")).ok());
}

TEST_F(PosixFileSystemTest, ReadsSeeWritesNotYetFlushed) {
  auto file = open("index.dat", 3, FileSystem::Access::kCreate);
  ASSERT_TRUE(file->write(1, bytesOf("abc")).ok());
  ASSERT_TRUE(file->write(2, bytesOf("def")).ok());
  EXPECT_EQ(readRecord(*file, 2), "def");
  uint64_t bytes = 0;
  ASSERT_TRUE(file->length(&bytes).ok());
  EXPECT_EQ(bytes, 6u);
  // Going back to an earlier record breaks the run of records written in order, and the next read
  // must show the new bytes all the same. Record 3 was never written and reads as zeros.
  ASSERT_TRUE(file->write(1, bytesOf("ABC")).ok());
  EXPECT_EQ(readRecord(*file, 1), "ABC");
  EXPECT_EQ(readRecord(*file, 3), std::string(3, '\0'));
}

TEST_F(PosixFileSystemTest, ManySequentialRecordsRoundTrip) {
  constexpr uint64_t kCount = 100000;
  auto record = [](uint64_t n) {
    std::vector<uint8_t> bytes(12);
    // Byte i is byte i % 4 of the number plus i, so that a record read from the wrong place shows.
    // Record 5462 (0x1556) begins 56 16 02 03 5A in hexadecimal.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((n >> (i % 4 * 8)) + i);
    return bytes;
  };
  auto created = open("walk.dat", 12, FileSystem::Access::kCreate);
  for (uint64_t n = 1; n <= kCount; ++n) ASSERT_TRUE(created->write(n, record(n)).ok());
  ASSERT_TRUE(created->flush().ok());
  // The first round reads through the object that wrote the records, flushed but not finished; the
  // second reads the finished file through a new read-only open.
  for (bool finished : {false, true}) {
    std::unique_ptr<RecordFile> reopened;
    if (finished) {
      ASSERT_TRUE(created->finish().ok());
      reopened = open("walk.dat", 12, FileSystem::Access::kReadOnly);
    }
    RecordFile* file = finished ? reopened.get() : created.get();
    uint64_t bytes = 0;
    ASSERT_TRUE(file->length(&bytes).ok());
    EXPECT_EQ(bytes, kCount * 12);
    // Record 5462 begins at byte 65532 and ends after byte 65536, so it lies across the 64 KiB
    // boundary, and 5463 is the first one wholly beyond it.
    for (uint64_t n : {uint64_t{1}, uint64_t{5462}, uint64_t{5463}, kCount / 2, kCount}) {
      auto expected = record(n);
      EXPECT_EQ(readRecord(*file, n), std::string(expected.begin(), expected.end())) << n;
    }
  }
}

TEST_F(PosixFileSystemTest, ReadOnlyFileRefusesWrites) {
  folder.write("people.dat", "aaaa");
  auto file = open("people.dat", 4, FileSystem::Access::kReadOnly);
  EXPECT_EQ(file->write(1, bytesOf("bbbb")).code(), Status::Code::kIoError);
  EXPECT_EQ(folder.read("people.dat"), "aaaa");
}

TEST_F(PosixFileSystemTest, ReadOnlyFileShowsBytesAddedAfterItWasOpened) {
  folder.write("growing.dat", "aaaa");
  auto file = open("growing.dat", 4, FileSystem::Access::kReadOnly);
  // The file grows from 4 to 8 bytes while it is open. A length remembered from the opening would
  // make record 2 read as zeros.
  folder.write("growing.dat", "aaaabbbb");
  EXPECT_EQ(readRecord(*file, 2), "bbbb");
}

TEST_F(PosixFileSystemTest, TextLinesEndInCarriageReturnAndLineFeed) {
  std::unique_ptr<TextWriter> writer;
  ASSERT_TRUE(files->createTextFile("chart.txt", &writer).ok());
  ASSERT_TRUE(writer->writeLine("first").ok());
  ASSERT_TRUE(writer->writeLine("").ok());
  ASSERT_TRUE(writer->writeLine("third").ok());
  ASSERT_TRUE(writer->close().ok());
  EXPECT_EQ(folder.read("chart.txt"), "first\r\n\r\nthird\r\n");
}

// A file of bytes (a picture) is made as a text file is, through a stand-in that replaces a link at its
// name, but its bytes get no line end.
TEST_F(PosixFileSystemTest, AByteFileHoldsItsBytesAsTheyAreAndReplacesALinkAtItsName) {
  folder.write("indiv2.dat", "the database");
  ASSERT_EQ(symlink((folder.path() + "indiv2.dat").c_str(), (folder.path() + "fan.png").c_str()), 0);
  std::unique_ptr<TextWriter> writer;
  ASSERT_TRUE(files->createByteFile("fan.png", &writer).ok());
  // The length is given because the bytes end in a zero. They also hold a carriage return and line
  // feeds, which must pass unchanged, and writeLine adds nothing after them for a byte file.
  ASSERT_TRUE(writer->writeLine(std::string("\x89PNG\r\n\x1a\n\0", 9)).ok());
  EXPECT_EQ(folder.listing().size(), 3u);
  ASSERT_TRUE(writer->close().ok());
  EXPECT_EQ(folder.read("fan.png"), std::string("\x89PNG\r\n\x1a\n\0", 9));
  EXPECT_EQ(folder.read("indiv2.dat"), "the database");
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"fan.png", "indiv2.dat"}));
}

// A name as long as a folder takes (255 bytes) leaves no room for the stand-in's mark: its stand-in keeps
// the start of the name.
TEST_F(PosixFileSystemTest, AFileOfTheLongestNameIsMadeAndReplacedWhole) {
  // The mark adds at least a dot in front and ".gorven-" behind, nine bytes. A name of 240 bytes
  // grows to 249, but one of 255 would grow to 264, more than a folder takes.
  for (const size_t length : {240, 255}) {
    const std::string name = std::string(length - 4, 'x') + ".txt";
    folder.write(name, "old");
    makeTextFile(name);
    EXPECT_EQ(folder.read(name), "x\r\n") << length;
    EXPECT_EQ(folder.listing(), std::vector<std::string>{name}) << length;
    std::filesystem::remove(folder.path() + name);
  }
}

TEST_F(PosixFileSystemTest, ANewTextFileReplacesTheOldOneWholeWhenItIsClosed) {
  folder.write("chart.txt", "an old and longer text");
  std::unique_ptr<TextWriter> writer;
  ASSERT_TRUE(files->createTextFile("chart.txt", &writer).ok());
  ASSERT_TRUE(writer->writeLine("new").ok());
  EXPECT_EQ(folder.read("chart.txt"), "an old and longer text");
  const std::vector<std::string> whileOpen = folder.listing();
  ASSERT_EQ(whileOpen.size(), 2u);
  EXPECT_EQ(whileOpen[0].rfind(".chart.txt.gorven-", 0), 0u) << whileOpen[0];
  ASSERT_TRUE(writer->close().ok());
  EXPECT_EQ(folder.read("chart.txt"), "new\r\n");
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"chart.txt"});
}

// As editors do: the mode, and the owner and group where the process may give them (the superuser may give
// any; others only their own).
TEST_F(PosixFileSystemTest, AReplacedTextFileTakesTheModeOwnerAndGroupOfTheFileItReplaces) {
  // The mask can be read only by setting another, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  const bool superuser = geteuid() == 0;
  folder.write("chart.txt", "last week's chart");
  const std::string path = folder.path() + "chart.txt";
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // These ids differ from the superuser's own, so a replacement that simply kept the ids of the
  // process would be noticed.
  if (superuser) {
    ASSERT_EQ(chown(path.c_str(), 1234, 5678), 0);
  }
  makeTextFile("chart.txt");
  // This file replaces nothing, so it shows what a new file gets: 0666 less the mask, and the
  // usual group of the folder, which is the one to expect above when the process is not the
  // superuser.
  makeTextFile("new.txt");
  struct stat replaced;
  struct stat made;
  ASSERT_EQ(stat(path.c_str(), &replaced), 0);
  ASSERT_EQ(stat((folder.path() + "new.txt").c_str(), &made), 0);
  EXPECT_EQ(folder.read("chart.txt"), "x\r\n");
  EXPECT_EQ(replaced.st_mode & 07777, 0640u);
  EXPECT_EQ(replaced.st_uid, superuser ? 1234 : geteuid());
  EXPECT_EQ(replaced.st_gid, superuser ? 5678 : made.st_gid);
  EXPECT_EQ(made.st_mode & 07777, 0666 & ~mask);
}

TEST_F(PosixFileSystemTest, AFileNeverClosedOrFinishedLeavesTheOldOneAndNothingElse) {
  folder.write("chart.txt", "last week's chart");
  folder.write("index.dat", "last week's index");
  for (bool killed : {false, true}) {
    std::unique_ptr<TextWriter> writer;
    ASSERT_TRUE(files->createTextFile("chart.txt", &writer).ok());
    ASSERT_TRUE(writer->writeLine("half a chart").ok());
    std::unique_ptr<RecordFile> record = open("index.dat", 4, FileSystem::Access::kCreate);
    ASSERT_TRUE(record->write(1, bytesOf("half")).ok());
    ASSERT_TRUE(record->flush().ok());
    // A signal that ends the program removes the files being written, as the end of their lives does.
    if (killed) runAbnormalEndCleanup();
    writer.reset();
    record.reset();
    EXPECT_EQ(folder.listing(), (std::vector<std::string>{"chart.txt", "index.dat"})) << killed;
    EXPECT_EQ(folder.read("chart.txt"), "last week's chart") << killed;
    EXPECT_EQ(folder.read("index.dat"), "last week's index") << killed;
  }
}

TEST_F(PosixFileSystemTest, NoWriteGoesThroughALink) {
  folder.write("indiv2.dat", "the database");
  for (const char* name : {"chart.txt", "index.dat"}) {
    // Opening either name for writing in the usual way would follow the link and overwrite the
    // database. Replacing the name itself leaves the link's target as it was.
    ASSERT_EQ(symlink((folder.path() + "indiv2.dat").c_str(), (folder.path() + name).c_str()), 0);
  }
  std::unique_ptr<TextWriter> writer;
  ASSERT_TRUE(files->createTextFile("chart.txt", &writer).ok());
  ASSERT_TRUE(writer->writeLine("chart").ok());
  ASSERT_TRUE(writer->close().ok());
  std::unique_ptr<RecordFile> record;
  ASSERT_TRUE(files->openRecordFile("index.dat", 4, FileSystem::Access::kCreate, &record).ok());
  ASSERT_TRUE(record->write(1, bytesOf("four")).ok());
  ASSERT_TRUE(record->finish().ok());
  EXPECT_EQ(folder.read("indiv2.dat"), "the database");
  EXPECT_EQ(folder.read("chart.txt"), "chart\r\n");
  EXPECT_EQ(folder.read("index.dat"), "four");
  for (const char* name : {"chart.txt", "index.dat"}) {
    struct stat info;
    // lstat looks at the name itself. stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat((folder.path() + name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
  }
}

// A link whose target is gone is a name that holds nothing, and is replaced as any link is.
TEST_F(PosixFileSystemTest, ALinkToNothingIsReplacedByANewRecordFile) {
  ASSERT_EQ(symlink((folder.path() + "gone").c_str(), (folder.path() + "gorven.idx").c_str()), 0);
  std::unique_ptr<RecordFile> record;
  ASSERT_TRUE(files->openRecordFile("gorven.idx", 12, FileSystem::Access::kCreate, &record).ok());
  ASSERT_TRUE(record->finish().ok());
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"gorven.idx"});
  struct stat info;
  ASSERT_EQ(lstat((folder.path() + "gorven.idx").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
}

// The cleanup after a failure removes only what this run made: a link it did not make stays.
TEST_F(PosixFileSystemTest, DiscardingAnUnfinishedFileNeverRemovesOneThisRunDidNotMake) {
  ASSERT_EQ(symlink((folder.path() + "gone").c_str(), (folder.path() + "gorven.idx").c_str()), 0);
  folder.write("newdat.tmp", "someone else's");
  // Both names are taken before they are marked, one by a link to nothing and one by a file, so
  // discarding must leave both. The link counts as present although its target does not exist.
  for (const char* name : {"gorven.idx", "newdat.tmp"}) {
    unfinished.markUnfinished(name);
    unfinished.discardUnfinished(name);
  }
  // The same rule must hold when the removal comes from the abnormal end cleanup rather than from
  // a discard.
  unfinished.markUnfinished("gorven.idx");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"gorven.idx", "newdat.tmp"}));
}

TEST_F(PosixFileSystemTest, FailuresNameTheFileAsTheProgramGaveIt) {
  // A folder stands where a file is to be made, so that creation fails for both kinds of file. The
  // messages must give the relative path as it was passed, without the temporary folder in front.
  std::filesystem::create_directories(folder.path() + "data/AHNENTAF.TXT");
  folder.write("data/indiv2.dat", "x");
  std::unique_ptr<TextWriter> writer;
  const Status folderInTheWay = files->createTextFile("data/AHNENTAF.TXT", &writer);
  EXPECT_EQ(folderInTheWay.message(), "data/AHNENTAF.TXT: Is a directory.");
  std::unique_ptr<RecordFile> record;
  const Status noFolder =
      files->openRecordFile("nowhere/gorven.idx", 4, FileSystem::Access::kCreate, &record);
  EXPECT_EQ(noFolder.message(), "nowhere/gorven.idx: No such file or directory.");
  const Status folderAsIndex =
      files->openRecordFile("data/AHNENTAF.TXT", 4, FileSystem::Access::kCreate, &record);
  EXPECT_EQ(folderAsIndex.message(), "data/AHNENTAF.TXT: Is a directory.");
  EXPECT_EQ(files->deleteFile("gorven.idx").message(), "gorven.idx: No such file or directory.");
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"data", "data/AHNENTAF.TXT", "data/indiv2.dat"}));
}

TEST_F(PosixFileSystemTest, TextReaderTakesEitherLineEnd) {
  // A line ends at a line feed, and a carriage return just before it goes too; one elsewhere stays
  // in the line, as in "a\rb". A last line needs no line end, and a line end at the very end
  // starts no further line: "\r\n" is one empty line.
  static const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\n\nb", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"a\rb\n", {"a\rb"}},
  };
  for (const auto& c : cases) {
    folder.write("lines.txt", c.bytes);
    EXPECT_EQ(readLines("lines.txt"), c.lines) << c.bytes;
  }
}

TEST_F(PosixFileSystemTest, LongTextFilesRoundTrip) {
  std::vector<std::string> lines;
  // The lengths vary so that the line ends fall at shifting places and not in step with the size
  // of a buffer.
  for (int i = 0; i < 20000; ++i)
    lines.push_back(std::to_string(i) + std::string(static_cast<size_t>(i % 37), 'x'));
  std::unique_ptr<TextWriter> writer;
  ASSERT_TRUE(files->createTextFile("long.txt", &writer).ok());
  for (const auto& line : lines) ASSERT_TRUE(writer->writeLine(line).ok());
  ASSERT_TRUE(writer->close().ok());
  EXPECT_EQ(readLines("long.txt"), lines);
}

TEST_F(PosixFileSystemTest, FindInFolderMatchesLetterCaseAndPrefersTheExactName) {
  folder.write("data/INDIV2.DAT", "x");
  folder.write("data/Marr2.dat", "x");
  // This name and the next need a file system that tells letter case apart; elsewhere they would
  // be one file.
  folder.write("data/name2.dat", "x");
  folder.write("data/NAME2.DAT", "x");
  // "Name2.Dat" fits two files equally well and must get NAME2.DAT, the first in byte order,
  // whatever order the folder lists them in. A name that fits none comes back as it was asked for.
  static const struct {
    const char* name;
    const char* found;
  } cases[] = {
      {"indiv2.dat", "data/INDIV2.DAT"}, {"marr2.dat", "data/Marr2.dat"}, {"name2.dat", "data/name2.dat"},
      {"NAME2.DAT", "data/NAME2.DAT"},   {"Name2.Dat", "data/NAME2.DAT"}, {"missing.dat", "data/missing.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(files->findInFolder("data/", c.name), c.found) << c.name;
}

// The result is just a path, so a missing folder cannot be reported here; checkFolder is what
// tells.
TEST_F(PosixFileSystemTest, FindInAMissingFolderGivesTheExactName) {
  EXPECT_EQ(files->findInFolder("nowhere/", "indiv2.dat"), "nowhere/indiv2.dat");
}

TEST_F(PosixFileSystemTest, CheckFolderTellsMissingFromPresent) {
  folder.write("data/indiv2.dat", "x");
  EXPECT_TRUE(files->checkFolder("data/").ok());
  EXPECT_TRUE(files->checkFolder(folder.path()).ok());
  EXPECT_TRUE(files->checkFolder("nowhere/").isNotFound());
  // A file standing where a folder is asked for counts as missing too.
  EXPECT_TRUE(files->checkFolder("data/indiv2.dat/").isNotFound());
}

TEST_F(PosixFileSystemTest, DeleteRemovesAFileAndAMissingOneIsNotFound) {
  folder.write("gorven.idx", "x");
  EXPECT_TRUE(files->fileExists("gorven.idx"));
  EXPECT_TRUE(files->deleteFile("gorven.idx").ok());
  EXPECT_FALSE(files->fileExists("gorven.idx"));
  EXPECT_TRUE(files->deleteFile("gorven.idx").isNotFound());
}

TEST_F(PosixFileSystemTest, AbsolutePathsIgnoreTheWorkingDirectory) {
  TempFolder other;
  other.write("file.txt", "a\r\n");
  // The file lies in another folder than the one the file system was made with, so joining the two
  // paths would find nothing.
  EXPECT_EQ(readLines(other.path() + "file.txt"), std::vector<std::string>{"a"});
}

TEST_F(PosixFileSystemTest, ViewShowsFieldsOfRecordsWithinTheFile) {
  folder.write("people.dat", "aaaabbbbcc");
  auto file = open("people.dat", 4, FileSystem::Access::kReadOnly);
  static const struct {
    // A view must lie wholly within the file, for unlike read() it adds no zeros. In these ten
    // bytes, record 3 begins at byte 8, so its first two bytes can be shown but not all four.
    uint64_t number;
    size_t offset;
    size_t length;
    const char* shown;  // null: the view is empty and read() must be used
  } cases[] = {
      {1, 0, 4, "aaaa"},  {2, 1, 2, "bb"},    {3, 0, 2, "cc"},
      {3, 0, 4, nullptr}, {4, 0, 1, nullptr}, {1000000, 0, 1, nullptr},
  };
  for (const auto& c : cases) {
    std::span<const uint8_t> view = file->view(c.number, c.offset, c.length);
    if (c.shown == nullptr) {
      EXPECT_TRUE(view.empty()) << c.number << " " << c.offset;
    } else {
      EXPECT_EQ(std::string(view.begin(), view.end()), c.shown) << c.number << " " << c.offset;
    }
  }
}

TEST_F(PosixFileSystemTest, WriteRecordsWritesARunOfRecords) {
  {
    auto file = open("index.dat", 3, FileSystem::Access::kCreate);
    ASSERT_TRUE(file->write(1, bytesOf("xxx")).ok());
    // Nine bytes at 3 to a record fill records 2 to 4.
    ASSERT_TRUE(file->writeRecords(2, bytesOf("aaabbbccc")).ok());
    // Nothing of a refused run may reach the file, not even its one whole record: the finished
    // file ends with "ccc".
    EXPECT_FALSE(file->writeRecords(5, bytesOf("dddd")).ok()) << "not a whole number of records";
    ASSERT_TRUE(file->flush().ok());
    EXPECT_EQ(readRecord(*file, 3), "bbb");
    ASSERT_TRUE(file->finish().ok());
  }
  EXPECT_EQ(folder.read("index.dat"), "xxxaaabbbccc");
}

TEST_F(PosixFileSystemTest, ALockIsHeldAgainstEveryOtherTakerUntilItIsReleased) {
  std::unique_ptr<FileLock> first;
  int64_t holder = 0;
  ASSERT_TRUE(files->lockFile("gorven.idx.lock", &first, &holder).ok());
  std::unique_ptr<FileLock> second;
  const Status refused = files->lockFile("gorven.idx.lock", &second, &holder);
  EXPECT_TRUE(refused.isInUse()) << refused.message();
  // The holder is this very process. A lock must hold within one process as well, which the record
  // locks of fcntl alone would not give.
  EXPECT_EQ(holder, getpid());
  EXPECT_EQ(second, nullptr);
  // Letting go of the lock also removes its file, and the name can then be locked again.
  first.reset();
  EXPECT_TRUE(folder.listing().empty());
  EXPECT_TRUE(files->lockFile("gorven.idx.lock", &second, &holder).ok());
}

// A lock whose holder's id cannot be written (here no file may grow at all) is no lock, and leaves no file.
TEST_F(PosixFileSystemTest, ALockThatCannotBeWrittenLeavesNoFile) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  struct sigaction ignore {};
  struct sigaction before {};
  // Writing past the limit sends SIGXFSZ, which would end the test program. With the signal
  // ignored, the write fails with "File too large" instead.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &before), 0);
  rlimit nothing = limit;
  // Only the soft limit is lowered: a process without privileges could not raise the hard one
  // again.
  nothing.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nothing), 0);
  std::unique_ptr<FileLock> lock;
  int64_t holder = 0;
  const Status status = files->lockFile("gorven.idx.lock", &lock, &holder);
  // The limit is put back before the first check, since the report of a failed check may itself go
  // to a file.
  setrlimit(RLIMIT_FSIZE, &limit);
  sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_EQ(status.message(), "gorven.idx.lock: File too large.");
  EXPECT_EQ(lock, nullptr);
  EXPECT_TRUE(folder.listing().empty()) << ::testing::PrintToString(folder.listing());
}

TEST_F(PosixFileSystemTest, FileInfoGivesSizeAndModificationTime) {
  folder.write("indiv2.dat", "12345");
  FileInfo info;
  ASSERT_TRUE(files->fileInfo("indiv2.dat", &info).ok());
  EXPECT_EQ(info.size, 5u);
  EXPECT_GT(info.modifiedNanoseconds, 0);
  EXPECT_TRUE(files->fileInfo("marr2.dat", &info).isNotFound());
  // An empty name gives the working folder itself. The results are absolute and end in a slash,
  // and "." and ".." are worked out, so "./data/../data" becomes "data/" under it.
  EXPECT_EQ(files->absoluteFolder(""), folder.path());
  std::filesystem::create_directories(folder.path() + "data");
  EXPECT_EQ(files->absoluteFolder("data/"), folder.path() + "data/");
  EXPECT_EQ(files->absoluteFolder("./data/../data"), folder.path() + "data/");
}

// A device or a pipe takes the lines in place; a file, a folder or nothing there is left to be created.
TEST_F(PosixFileSystemTest, DevicesAndPipesAreOpenedToBeWrittenInPlace) {
  ASSERT_EQ(mkfifo((folder.path() + "pipe").c_str(), 0600), 0);
  folder.write("chart.txt", "old");
  std::filesystem::create_directory(folder.path() + "sub");
  static const struct {
    const char* path;
    bool device;
  } cases[] = {{"/dev/null", true}, {"pipe", true}, {"chart.txt", false}, {"sub", false}, {"missing", false}};
  // The pipe needs a reader first, since opening it for writing would otherwise wait or fail.
  // O_NONBLOCK keeps this open from waiting for a writer in its turn.
  const int reader = ::open((folder.path() + "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  for (const auto& c : cases) {
    std::unique_ptr<TextWriter> writer;
    EXPECT_TRUE(files->openDeviceForWriting(c.path, "\r\n", &writer).ok()) << c.path;
    // Success with no writer means that the path is no device, and the caller has to create the
    // file in the usual way.
    EXPECT_EQ(writer != nullptr, c.device) << c.path;
    if (writer == nullptr) continue;
    EXPECT_TRUE(writer->writeLine("line").ok()) << c.path;
    EXPECT_TRUE(writer->close().ok()) << c.path;
  }
  std::array<char, 16> bytes{};
  EXPECT_EQ(::read(reader, bytes.data(), bytes.size()), 6);
  EXPECT_EQ(std::string(bytes.data(), 6), "line\r\n");
  ::close(reader);
  EXPECT_EQ(folder.read("chart.txt"), "old");
}

// /dev/stdout, /dev/fd/N, /proc/self/fd/N and links to them name a descriptor of the process, which takes the
// lines as it is, whatever its file: the shell's file is written, not replaced, and the links stay.
TEST_F(PosixFileSystemTest, ADescriptorOfTheProcessIsWrittenWhereverItsLinesGo) {
  const int out = ::open((folder.path() + "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(out, 0);
  const std::string number = std::to_string(out);
  ASSERT_EQ(symlink(("/proc/self/fd/" + number).c_str(), (folder.path() + "link").c_str()), 0);
  // The chain leads through "link" to the descriptor in /proc, so more than one link has to be
  // followed before the descriptor is recognised.
  ASSERT_EQ(symlink("link", (folder.path() + "chain").c_str()), 0);
  for (const std::string& path :
       {"/dev/fd/" + number, "/proc/self/fd/" + number, "/proc/" + std::to_string(getpid()) + "/fd/" + number,
        std::string("chain")}) {
    std::unique_ptr<TextWriter> writer;
    ASSERT_TRUE(files->openDeviceForWriting(path, "\n", &writer).ok()) << path;
    ASSERT_NE(writer, nullptr) << path;
    EXPECT_TRUE(writer->writeLine(path).ok());
    // Closing the writer must leave the descriptor of the process open, as the next path writes to
    // it again.
    EXPECT_TRUE(writer->close().ok());
  }
  ::close(out);
  // The lines follow one another because all four paths write through the same descriptor and
  // share its position. Opening the file anew each time would start at byte 0 and overwrite the
  // line before.
  EXPECT_EQ(folder.read("out"), "/dev/fd/" + number + "\n/proc/self/fd/" + number + "\n/proc/" +
                                    std::to_string(getpid()) + "/fd/" + number + "\nchain\n");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "link"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "chain"));
  // A descriptor that is not open, or open only for reading, cannot take lines.
  const int readOnly = ::open((folder.path() + "out").c_str(), O_RDONLY);
  // The test counts on 999 not being an open descriptor.
  for (const std::string& path : {std::string("/dev/fd/999"), "/dev/fd/" + std::to_string(readOnly)}) {
    std::unique_ptr<TextWriter> writer;
    EXPECT_EQ(files->openDeviceForWriting(path, "\n", &writer).message(), path + ": Bad file descriptor.");
  }
  ::close(readOnly);
}

TEST_F(PosixFileSystemTest, NothingInDevOrProcIsMadeReplacedOrRemoved) {
  // mkstemp puts a free name in place of the X's within this string, so from then on it holds the
  // path of the real file.
  std::string shared = "/dev/shm/gorven-test-XXXXXX";
  const int made = mkstemp(shared.data());
  if (made < 0) GTEST_SKIP() << "no /dev/shm to try /dev with";
  ASSERT_EQ(::write(made, "kept", 4), 4);
  ::close(made);
  std::unique_ptr<TextWriter> writer;
  const std::string refusedInDev = shared + ": no file is made, replaced or removed in /dev.";
  EXPECT_EQ(files->createTextFile(shared, &writer).message(), refusedInDev);
  EXPECT_EQ(files->deleteFile(shared).message(), refusedInDev);
  EXPECT_EQ(files->createByteFile("/proc/self/picture.png", &writer).message(),
            "/proc/self/picture.png: no file is made, replaced or removed in /proc.");
  // The first nine characters are "/dev/shm/", which leaves the bare name. The refused calls must
  // not have touched the contents.
  EXPECT_EQ(test::Folder("/dev/shm/").read(shared.substr(9)), "kept");
  // Removed directly, since the file system under test refuses to do it.
  std::filesystem::remove(shared);
}

TEST_F(PosixFileSystemTest, AFullDeviceFailsItsWriteWithTheCause) {
  std::unique_ptr<TextWriter> writer;
  ASSERT_TRUE(files->openDeviceForWriting("/dev/full", "\n", &writer).ok());
  ASSERT_NE(writer, nullptr);
  // The line is only held in memory here, so the device's refusal comes out when close() writes
  // it. A caller that ignored the status of close() would lose the text unnoticed.
  EXPECT_TRUE(writer->writeLine("line").ok());
  EXPECT_EQ(writer->close().message(), "/dev/full: No space left on device.");
}

}  // namespace
}  // namespace gorven::test
