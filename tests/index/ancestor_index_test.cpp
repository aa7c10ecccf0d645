#include "index/ancestor_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "index/ancestor_walk.h"
#include "index/enumerate_ancestors.h"
#include "index/index_build.h"
#include "index/index_lines.h"
#include "index/index_sort.h"
#include "tests/index/index_fixture.h"

namespace gorven::testing {
namespace {

// The base's parents are cousins: 8 and 9 are grandparents of both.
writer::Family cousinMarriage() { return familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}); }

const std::vector<Path> kCousinsSorted = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5}, {6, 6},
                                          {7, 7}, {8, 8}, {9, 9}, {12, 8}, {13, 9}};

const std::vector<std::string> kDatabaseFiles = {"data", "data/indiv2.dat", "data/marr2.dat",
                                                 "data/name2.dat"};

std::vector<std::string> withDatabase(std::vector<std::string> names) {
  names.insert(names.begin(), kDatabaseFiles.begin(), kDatabaseFiles.end());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AncestorIndexTest, BuildLeavesTheSortedIndexAndNoTemporaryFile) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  buildAncestorIndex(fixture.session);

  EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx"}));
}

TEST(AncestorIndexTest, IndexOfOneEntryIsStillWrittenAndSorted) {
  IndexFixture fixture;
  fixture.writeData(familyOf({}, 1));
  fixture.console.type("");
  buildAncestorIndex(fixture.session);
  EXPECT_EQ(fixture.indexPaths(), (std::vector<Path>{{1, 1}}));
}

TEST(AncestorIndexTest, WalkWritesTheVisitingOrderAndSortWritesTheOrderedLines) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("1");
  EntriesByNumber entries = enumerateAncestors(fixture.session, kIndexEntryBound);
  EXPECT_EQ(fixture.work.read("newdat.tmp"),
            "000000000000000100000001\r\n000000000000000200000002\r\n000000000000000400000004\r\n"
            "000000000000000800000008\r\n000000000000000900000009\r\n000000000000000500000005\r\n"
            "000000000000000300000003\r\n000000000000000600000006\r\n000000000000001200000008\r\n"
            "000000000000001300000009\r\n000000000000000700000007\r\n");
  EXPECT_FALSE(std::filesystem::exists(fixture.work.path() + "gorven.idx"));

  sortAncestorIndex(fixture.session, entries);
  EXPECT_EQ(fixture.work.read("newdat.idx"),
            "000000000000000100000001\r\n000000000000000200000002\r\n000000000000000300000003\r\n"
            "000000000000000400000004\r\n000000000000000500000005\r\n000000000000000600000006\r\n"
            "000000000000000700000007\r\n000000000000000800000008\r\n000000000000000900000009\r\n"
            "000000000000001200000008\r\n000000000000001300000009\r\n");
  EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
}

TEST(AncestorIndexTest, LargestNumberEndsTheSortedIndexWithSixteenDigits) {
  IndexFixture fixture;
  fixture.writeData(familyOf(fathersLine(60)));
  fixture.console.type("");
  EntriesByNumber entries = enumerateAncestors(fixture.session, kIndexEntryBound);
  sortAncestorIndex(fixture.session, entries);

  const std::vector<Path> paths = fixture.indexPaths();
  ASSERT_EQ(paths.size(), 104u);
  EXPECT_EQ(paths.front(), (Path{1, 1}));
  EXPECT_EQ(paths.back(), (Path{uint64_t{1} << 52, 105}));
  EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
  const std::string sorted = fixture.work.read("newdat.idx");
  EXPECT_EQ(sorted.substr(sorted.size() - 26), "450359962737049600000105\r\n");
}

TEST(AncestorIndexTest, IndexHoldsTheRinsTheWalkWroteEvenWhereTheirLinesAreLonger) {
  static const struct {
    const char* typed;
    float rin;
    const char* firstLine;
  } cases[] = {
      {"1.5", 1.5f, "0000000000000001000001.5\r\n"},
      {"123456789", 123456792, "0000000000000001123456792\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    IndexFixture fixture;
    fixture.writeData(familyOf({{1, 2, 3}}));
    fixture.console.type(c.typed);
    EntriesByNumber entries = enumerateAncestors(fixture.session, kIndexEntryBound);
    EXPECT_EQ(fixture.work.read("newdat.tmp").substr(0, std::string(c.firstLine).size()), c.firstLine);
    sortAncestorIndex(fixture.session, entries);
    ASSERT_FALSE(fixture.indexPaths().empty());
    EXPECT_EQ(fixture.indexPaths().front(), (Path{1, c.rin}));
  }
}

TEST(AncestorIndexTest, BuildScreensShowTheProgressThenBothStandbyBanners) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  buildAncestorIndex(fixture.session);

  EXPECT_EQ(fixture.console.screensAtInput().front(), "\n\n              Enter base RIN  <ENTER> IF 1 :\n");
  const std::string indent(28, ' ');
  EXPECT_EQ(fixture.console.dump(), indent + " ***** STANDBY *****\n\n" + indent +
                                        " Creating Index File\n\n\n" + indent + " ***** STANDBY *****\n" +
                                        indent + " Sorting Index File\n\n" + std::string(32, ' ') +
                                        "Sort Complete\n");
}

TEST(AncestorIndexTest, WalkShowsOneProgressCharacterPerEntry) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  enumerateAncestors(fixture.session, kIndexEntryBound);
  EXPECT_EQ(fixture.console.rowText(3), std::string(29, ' ') + "Creating Index File");
  EXPECT_EQ(fixture.console.rowText(4), "...........");
}

TEST(AncestorIndexTest, BoundedBuildSaysSoBelowTheProgressRowsAndKeepsTheFirstEntries) {
  IndexFixture fixture;
  fixture.writeData(familyOf({{1, 1, 1}}));
  fixture.console.type("");
  buildBoundedAncestorIndex(fixture.session, 5);

  EXPECT_EQ(fixture.indexPaths(), (std::vector<Path>{{1, 1}, {2, 1}, {4, 1}, {8, 1}, {16, 1}}));
  EXPECT_EQ(fixture.console.rowText(23), "              Index limited to 5 entries.");
  EXPECT_EQ(fixture.console.rowText(9), std::string(32, ' ') + "Sort Complete");
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx"}));
}

// The real file system, except that flushing gorven.idx, or the first deletion of newdat.tmp, fails when
// asked to.
class FailingFileSystem : public FileSystem {
 public:
  explicit FailingFileSystem(FileSystem& real) : real_(real) {}

  bool failIndexFlush = false;
  bool failTemporaryDelete = false;

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override {
    Status status = real_.openRecordFile(path, recordLength, access, file);
    if (status.ok() && failIndexFlush && path == kIndexFileName) {
      *file = std::make_unique<UnflushableFile>(std::move(*file));
    }
    return status;
  }
  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    return real_.createTextFile(path, file);
  }
  Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) override {
    return real_.openTextFile(path, file);
  }
  Status deleteFile(const std::string& path) override {
    if (failTemporaryDelete && path == kVisitingOrderFileName) {
      failTemporaryDelete = false;
      return Status::IoError("cannot delete");
    }
    return real_.deleteFile(path);
  }
  bool fileExists(const std::string& path) override { return real_.fileExists(path); }
  Status checkFolder(const std::string& folder) override { return real_.checkFolder(folder); }
  std::string findInFolder(const std::string& folder, std::string_view name) override {
    return real_.findInFolder(folder, name);
  }

 private:
  class UnflushableFile : public RecordFile {
   public:
    explicit UnflushableFile(std::unique_ptr<RecordFile> file) : file_(std::move(file)) {}
    size_t recordLength() const override { return file_->recordLength(); }
    Status read(uint64_t number, std::span<uint8_t> record) override { return file_->read(number, record); }
    Status write(uint64_t number, std::span<const uint8_t> record) override {
      return file_->write(number, record);
    }
    Status flush() override { return Status::IoError("disk full"); }
    Status length(uint64_t* bytes) override { return file_->length(bytes); }

   private:
    std::unique_ptr<RecordFile> file_;
  };

  FileSystem& real_;
};

// How a build is interrupted: what goes wrong and what the keyboard holds.
struct Interruption {
  const char* name;
  // Keys for the abort-or-retry prompt; none: the input ends at the base RIN question.
  const char* keys;
  bool brokenParentsLink = false;
  bool sortedLinesBlocked = false;
  bool failIndexFlush = false;
  bool failTemporaryDelete = false;
  // Only a failure after the sorted index is complete leaves it.
  bool indexStays = false;
};

TEST(AncestorIndexTest, InterruptedBuildLeavesNoTemporaryFileAndNoIndexUnlessItIsComplete) {
  static const Interruption cases[] = {
      {"input ends at the base RIN question", nullptr},
      {"a failed read, then abort", "A", true},
      {"a failed read, retry, then abort", "RA", true},
      {"a failed read, then the input ends", "", true},
      {"newdat.idx cannot be created, then abort", "A", false, true},
      {"gorven.idx cannot be flushed, then abort", "A", false, false, true},
      {"gorven.idx cannot be flushed, then the input ends", "", false, false, true},
      {"newdat.tmp cannot be deleted, then abort", "A", false, false, false, true, true},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    IndexFixture fixture;
    fixture.writeData(cousinMarriage());
    // A negative parents link of RIN 4 makes its marriage record number 0, which cannot be read.
    if (c.brokenParentsLink) storeParentsLink(fixture.work, 5, -1);
    if (c.sortedLinesBlocked) std::filesystem::create_directory(fixture.work.path() + "newdat.idx");
    FailingFileSystem files(*fixture.files);
    files.failIndexFlush = c.failIndexFlush;
    files.failTemporaryDelete = c.failTemporaryDelete;
    Session session{fixture.console, files, fixture.printer, fixture.recovery, "data/"};
    if (c.keys != nullptr) {
      fixture.console.type("");
      fixture.console.press(c.keys);
    }

    const bool aborted = c.keys != nullptr && std::string(c.keys).ends_with("A");
    if (aborted) {
      EXPECT_THROW(buildAncestorIndex(session), ProgramEnd);
    } else {
      EXPECT_THROW(buildAncestorIndex(session), InputEnded);
    }

    std::vector<std::string> expected = c.indexStays ? withDatabase({"gorven.idx"}) : kDatabaseFiles;
    if (c.sortedLinesBlocked) expected = withDatabase({"newdat.idx"});
    EXPECT_EQ(fixture.work.listing(), expected);
    if (c.indexStays) {
      EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
    }
  }
}

}  // namespace
}  // namespace gorven::testing
