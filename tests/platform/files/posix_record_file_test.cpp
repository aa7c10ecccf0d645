/*
 * Checks that a read-only record file, which reads through a memory map, stays correct when the
 * file under it changes. Touching a mapped page that lies wholly beyond the end of its file raises
 * SIGBUS, so the tests first read records to have their pages mapped, then cut the file and read
 * again. Bytes past the new end must come back as zeros, while bus errors from elsewhere must
 * still end the program. A last test walks a file of several megabytes.
 */
#include "platform/files/posix_record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/cleanup.h"
#include "tests/support/made_files.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::TempFolder;

// Records of 100 bytes, record n filled with the letter 'a' + n % 26: 200 records span five pages.
constexpr size_t kRecordLength = 100;
constexpr uint64_t kRecords = 200;

std::string recordText(uint64_t number) {
  return std::string(kRecordLength, static_cast<char>('a' + number % 26));
}

class PosixRecordFileTest : public ::testing::Test {
 protected:
  PosixRecordFileTest() { makeFile(); }

  // Writes the file whole and opens it for reading.
  void makeFile() {
    // The earlier open file goes first, so no map of it is left when the bytes are rewritten.
    file.reset();
    std::string bytes;
    for (uint64_t n = 1; n <= kRecords; ++n) bytes += recordText(n);
    folder.write("indiv2.dat", bytes);
    // The first part of the path is what gets opened and the second is the name that failures
    // show.
    Status status =
        openPosixRecordFile(PosixPath{path, path}, kRecordLength, FileSystem::Access::kReadOnly, &file);
    EXPECT_TRUE(status.ok()) << status.message();
  }

  std::string readRecord(uint64_t number) {
    std::vector<uint8_t> record(kRecordLength, 0xEE);
    Status status = file->read(number, record);
    EXPECT_TRUE(status.ok()) << status.message();
    return std::string(record.begin(), record.end());
  }

  std::string viewRecord(uint64_t number) {
    std::span<const uint8_t> bytes = file->view(number, 0, kRecordLength);
    return std::string(bytes.begin(), bytes.end());
  }

  // Cuts the file short under the open file, as another program can.
  void cutTo(uint64_t bytes) { ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(bytes)), 0); }

  TempFolder folder;
  std::string path = folder.path() + "indiv2.dat";
  // Declared last and so destroyed first: the file is closed before its folder goes.
  std::unique_ptr<RecordFile> file;
};

TEST_F(PosixRecordFileTest, AFileCutShortBetweenTwoReadsReadsZerosBeyondItsNewEnd) {
  static const struct {
    uint64_t newLength;
    uint64_t lastWholeRecord;
  } cases[] = {{0, 0}, {1000, 10}, {4096, 40}, {4150, 41}, {8192, 81}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newLength);
    makeFile();
    for (uint64_t n = 1; n <= kRecords; ++n) ASSERT_EQ(readRecord(n), recordText(n)) << "every page mapped";
    cutTo(c.newLength);
    for (uint64_t n = 1; n <= kRecords; ++n) {
      const std::string expected = n <= c.lastWholeRecord ? recordText(n) : std::string(kRecordLength, '\0');
      // The record that the cut runs through is left to the next test. If the new length is a
      // multiple of 100 there is no such record, and the one after the last whole record is
      // checked too.
      if (n != c.lastWholeRecord + 1 || c.newLength % kRecordLength == 0) {
        EXPECT_EQ(readRecord(n), expected) << n;
        const std::string viewed = viewRecord(n);
        // A view may be refused after the cut, but one that is given must show the right bytes.
        EXPECT_TRUE(viewed.empty() || viewed == expected) << n;
      }
    }
  }
}

TEST_F(PosixRecordFileTest, ARecordAcrossTheNewEndKeepsItsBytesBeforeTheEnd) {
  for (uint64_t n = 1; n <= kRecords; ++n) readRecord(n);
  cutTo(4150);
  // Record 42 starts at byte 4100 and keeps 50 bytes, and 42 % 26 is 16, the letter 'q'.
  EXPECT_EQ(readRecord(42), std::string(50, 'q') + std::string(50, '\0'));
}

TEST_F(PosixRecordFileTest, AFileThatGrowsBeyondTheMapAgainIsReadAsItIsNow) {
  readRecord(kRecords);
  cutTo(0);
  EXPECT_EQ(readRecord(kRecords), std::string(kRecordLength, '\0'));
  std::string bytes;
  // Every record gets the next one's letter, so bytes left over from the old file would not match,
  // and there is one record more than before.
  for (uint64_t n = 1; n <= kRecords + 1; ++n) bytes += recordText(n + 1);
  folder.write("indiv2.dat", bytes);
  EXPECT_EQ(readRecord(kRecords + 1), recordText(kRecords + 2));
  EXPECT_EQ(readRecord(kRecords), recordText(kRecords + 1));
}

TEST_F(PosixRecordFileTest, ManyFilesOpenAtOnceAreAllReadAndSurviveBeingCutShort) {
  std::vector<std::unique_ptr<RecordFile>> files(100);
  for (auto& other : files) {
    ASSERT_TRUE(
        openPosixRecordFile(PosixPath{path, path}, kRecordLength, FileSystem::Access::kReadOnly, &other)
            .ok());
  }
  std::vector<uint8_t> record(kRecordLength);
  for (auto& other : files) {
    // Each of the hundred files touches its last page before the cut takes that page away.
    ASSERT_TRUE(other->read(kRecords, record).ok());
    EXPECT_EQ(std::string(record.begin(), record.end()), recordText(kRecords));
  }
  cutTo(0);
  for (auto& other : files) {
    ASSERT_TRUE(other->read(kRecords, record).ok());
    EXPECT_EQ(std::string(record.begin(), record.end()), std::string(kRecordLength, '\0'));
  }
}

// A bus error that is no read of a shrunk record file ends the program as before, by the signal (or by the
// sanitizer's report of it), once the unfinished files are removed: one sent to the program, and one of a
// map the program did not make through a record file.
TEST_F(PosixRecordFileTest, AnyOtherBusErrorStillEndsTheProgramAndRemovesUnfinishedFiles) {
  readRecord(1);
  auto faultOutsideTheRecordFiles = [this] {
    const int fd = ::open(path.c_str(), O_RDONLY);
    // The map is made without a record file. After the cut its second page has no file behind it,
    // so reading bytes[4096] faults, and volatile keeps that read in place.
    auto* bytes = static_cast<volatile const char*>(mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
    cutTo(0);
    std::exit(bytes[4096]);
  };
  const std::function<void()> faults[] = {[] { raise(SIGBUS); }, faultOutsideTheRecordFiles};
  for (const auto& fault : faults) {
    folder.write("newdat.tmp", "x");
    // The fault happens in a child process, and so does the registration. The cut reaches the
    // shared file on disk, which is why it is made again after each round.
    EXPECT_EXIT(
        {
          test::registerMadeFile(folder.path() + "newdat.tmp");
          fault();
          std::exit(0);
        },
        [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }, "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "newdat.tmp"));
    makeFile();
  }
}

TEST(PosixLargeRecordFileTest, ALargeFileIsReadThroughAWindowForwardsAndBackwards) {
  // 6 MiB of 12-byte records, as a large ancestor index: each record holds its number.
  TempFolder folder;
  constexpr uint64_t kCount = (uint64_t{6} << 20) / 12;
  std::string bytes(kCount * 12, '\0');
  // The number fills the first 8 bytes of a record and the last 4 stay zero.
  for (uint64_t n = 1; n <= kCount; ++n) std::memcpy(&bytes[(n - 1) * 12], &n, sizeof n);
  folder.write("gorven.idx", bytes);
  const std::string path = folder.path() + "gorven.idx";
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(
      openPosixRecordFile(PosixPath{path, "gorven.idx"}, 12, FileSystem::Access::kReadOnly, &file).ok());
  auto numberIn = [&](uint64_t n) {
    std::array<uint8_t, 12> record{};
    EXPECT_TRUE(file->read(n, record).ok());
    uint64_t number = 0;
    std::memcpy(&number, record.data(), sizeof number);
    return number;
  };
  // Stopping at 997 keeps the unsigned n from wrapping below zero, so record 1 is read separately.
  for (uint64_t n = kCount; n > 997; n -= 997) ASSERT_EQ(numberIn(n), n);
  ASSERT_EQ(numberIn(1), 1u);
  for (uint64_t n = 1; n <= kCount; n += 1009) ASSERT_EQ(numberIn(n), n);
  EXPECT_EQ(numberIn(kCount + 1), 0u);
  std::array<uint8_t, 12> record{};
  EXPECT_EQ(file->write(1, record).message(), "gorven.idx: file is open for reading only.");
  // A file this large gives no view even of record 1, so callers have to fall back on read().
  EXPECT_EQ(file->view(1, 0, 8).data(), nullptr);
}

}  // namespace
}  // namespace gorven::test
