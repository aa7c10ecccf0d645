// A signal that ends the program, delivered from inside the very call that makes one of its files: the
// file must go with the program. This test program's own open, rename, renameat2 and link stand in for the
// C library's: they make the real call and then, once it has made the armed name, raise SIGTERM.

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/cleanup.h"
#include "platform/files/posix_file_system.h"
#include "platform/files/posix_unfinished_files.h"
#include "tests/support/temp_folder.h"

namespace {

// The start of the file name whose making raises the signal; null in the test's own process.
const char* armedName = nullptr;

void raiseIfArmed(int result, const char* path) {
  if (result < 0 || armedName == nullptr) return;
  const char* slash = std::strrchr(path, '/');
  if (!std::string_view(slash == nullptr ? path : slash + 1).starts_with(armedName)) return;
  armedName = nullptr;
  raise(SIGTERM);
}

template <typename Function>
Function libraryCall(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = libraryCall<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const int fd = real(path, flags, mode);
  if ((flags & O_CREAT) != 0) raiseIfArmed(fd, path);
  return fd;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = libraryCall<int (*)(const char*, const char*)>("rename");
  const int result = real(from, to);
  raiseIfArmed(result, to);
  return result;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
  static const auto real =
      libraryCall<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  const int result = real(fromFolder, from, toFolder, to, flags);
  raiseIfArmed(result, to);
  return result;
}

extern "C" int link(const char* from, const char* to) noexcept {
  static const auto real = libraryCall<int (*)(const char*, const char*)>("link");
  const int result = real(from, to);
  raiseIfArmed(result, to);
  return result;
}

namespace gorven::test {
namespace {

using test::TempFolder;

// In the child: a making that fails ends it with a status of its own, 3.
void mustMake(const Status& status) {
  if (!status.ok()) _exit(3);
}

TEST(SignalWhileMakingTest, AFileMadeWhenTheSignalComesGoesWithTheProgram) {
  static const struct {
    const char* what;
    const char* armed;
    std::function<void(FileSystem&, UnfinishedFileRegistry&)> make;
  } cases[] = {
      {"a chart's stand-in", ".AHNENTAF.TXT.gorven-",
       [](FileSystem& files, UnfinishedFileRegistry& /*unfinished*/) {
         std::unique_ptr<TextWriter> chart;
         mustMake(files.createTextFile("AHNENTAF.TXT", &chart));
       }},
      {"an unfinished text file taking its name", "newdat.tmp",
       [](FileSystem& files, UnfinishedFileRegistry& unfinished) {
         unfinished.markUnfinished("newdat.tmp");
         std::unique_ptr<TextWriter> lines;
         mustMake(files.createTextFile("newdat.tmp", &lines));
         mustMake(lines->close());
       }},
      {"the index's stand-in", ".gorven.idx.gorven-",
       [](FileSystem& files, UnfinishedFileRegistry& /*unfinished*/) {
         std::unique_ptr<RecordFile> index;
         mustMake(files.openRecordFile("gorven.idx", 12, FileSystem::Access::kCreate, &index));
       }},
      {"an unfinished index taking its name", "gorven.idx",
       [](FileSystem& files, UnfinishedFileRegistry& unfinished) {
         unfinished.markUnfinished("gorven.idx");
         std::unique_ptr<RecordFile> index;
         mustMake(files.openRecordFile("gorven.idx", 12, FileSystem::Access::kCreate, &index));
         mustMake(index->finish());
       }},
      {"the lock's stand-in", ".gorven.idx.lock.gorven-",
       [](FileSystem& files, UnfinishedFileRegistry& /*unfinished*/) {
         std::unique_ptr<FileLock> lock;
         int64_t holder = 0;
         mustMake(files.lockFile("gorven.idx.lock", &lock, &holder));
       }},
      {"the lock taking its name", "gorven.idx.lock",
       [](FileSystem& files, UnfinishedFileRegistry& /*unfinished*/) {
         std::unique_ptr<FileLock> lock;
         int64_t holder = 0;
         mustMake(files.lockFile("gorven.idx.lock", &lock, &holder));
       }},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const pid_t child = fork();
    if (child == 0) {
      endProgramOnSignals(nullptr);
      std::unique_ptr<FileSystem> files = makePosixFileSystem(folder.path());
      PosixUnfinishedFiles unfinished(folder.path());
      armedName = c.armed;
      c.make(*files, unfinished);
      _exit(armedName == nullptr ? 1 : 2);  // the signal did not end the program, or never came
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child) << c.what;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << c.what << ": " << status;
    EXPECT_TRUE(folder.listing().empty()) << c.what << ": " << ::testing::PrintToString(folder.listing());
  }
}

}  // namespace
}  // namespace gorven::test
