#include "platform/files/posix_record_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/base/cleanup.h"
#include "platform/base/system_call.h"
#include "platform/files/posix_open.h"
#include "platform/files/stand_in.h"

namespace gorven {
namespace {

// The byte offset of record `number`, or false when the number is below 1 or too large for a file.
bool recordOffset(uint64_t number, size_t recordLength, off_t* offset) {
  if (number < 1 || recordLength == 0) return false;
  constexpr auto kMaxOffset = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
  if (number - 1 > (kMaxOffset - recordLength) / recordLength) return false;
  *offset = static_cast<off_t>((number - 1) * recordLength);
  return true;
}

Status badRecordNumber(const std::string& path, uint64_t number) {
  return Status::NoSuchRecord(path + ": there is no record " + std::to_string(number) +
                              " (a link is damaged).");
}

Status badRecordSize(const std::string& path) {
  return Status::IoError(path + ": buffer size differs from the record length");
}

Status fileSize(int fd, const std::string& path, uint64_t* bytes) {
  struct stat info;
  if (fstat(fd, &info) != 0) return PosixError(path, errno);
  *bytes = static_cast<uint64_t>(info.st_size);
  return Status::OK();
}

// A file can be cut short by another program while it is mapped: a read of a mapped page that now lies
// wholly beyond the file's end raises SIGBUS. Checking the file's size before each read would cost a
// system call per record and still leave the moment between the check and the read open, so the program
// lets the read fault instead: the handler below lays a page of zeros over the faulting page and returns,
// and the read goes on and sees zeros, as a record beyond the end of a file always reads. The hot reads
// keep their speed, since nothing runs until a page faults. The maps are kept in a small fixed registry of
// lock-free atomics that the handler reads without locks or memory; a SIGBUS at any other address ends the
// program as the other fatal signals do, but by the signal itself.
//
// A file that shrinks and then grows again within the map keeps its zero pages until it grows beyond the
// map, which is then made again; its bytes in between read as zeros meanwhile.
struct MapSlot {
  std::atomic<bool> claimed{false};
  // Zero while the slot holds no map.
  std::atomic<uintptr_t> start{0};
  std::atomic<size_t> length{0};
};

std::array<MapSlot, 32> mapSlots;
// Both are set once, before the handler is installed.
uintptr_t pageSize = 0;
struct sigaction earlierBusAction {};

bool insideRegisteredMap(uintptr_t address) {
  for (const MapSlot& slot : mapSlots) {
    const uintptr_t start = slot.start.load(std::memory_order_acquire);
    if (start != 0 && address >= start && address - start < slot.length.load(std::memory_order_relaxed))
      return true;
  }
  return false;
}

// Passes a SIGBUS that is no shrunk file on to the handler there was before (a sanitizer's), or to the
// default action, which ends the program by the signal once the handler returns.
void passOnBusError(int signalNumber, siginfo_t* info, void* context) {
  runFatalSignalCleanup();
  if ((earlierBusAction.sa_flags & SA_SIGINFO) != 0 && earlierBusAction.sa_sigaction != nullptr) {
    earlierBusAction.sa_sigaction(signalNumber, info, context);
  } else if (earlierBusAction.sa_handler != SIG_DFL && earlierBusAction.sa_handler != SIG_IGN) {
    earlierBusAction.sa_handler(signalNumber);
  }
  signal(SIGBUS, SIG_DFL);
  raise(SIGBUS);
}

// mmap is a plain system call, safe here although POSIX does not list it among the async-signal-safe
// functions.
void onBusError(int signalNumber, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
  if (info->si_code == BUS_ADRERR && insideRegisteredMap(address)) {
    void* page = static_cast<char*>(info->si_addr) - (address & (pageSize - 1));
    if (mmap(page, pageSize, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED) return;
  }
  passOnBusError(signalNumber, info, context);
}

bool installBusErrorHandler() {
  pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  return sigaction(SIGBUS, &action, &earlierBusAction) == 0;
}

// Registers the map of `length` bytes at `start`; false when SIGBUS cannot be handled or the registry is
// full, and the file is then read without a map.
bool registerMap(const uint8_t* start, size_t length) {
  static const bool handled = installBusErrorHandler();
  if (!handled) return false;
  for (MapSlot& slot : mapSlots) {
    if (slot.claimed.exchange(true, std::memory_order_acquire)) continue;
    slot.length.store(length, std::memory_order_relaxed);
    slot.start.store(reinterpret_cast<uintptr_t>(start), std::memory_order_release);
    return true;
  }
  return false;
}

// Before the map goes, so that the handler never covers an address the map no longer holds.
void unregisterMap(const uint8_t* start) {
  for (MapSlot& slot : mapSlots) {
    if (slot.start.load(std::memory_order_relaxed) != reinterpret_cast<uintptr_t>(start)) continue;
    slot.start.store(0, std::memory_order_release);
    slot.claimed.store(false, std::memory_order_release);
    return;
  }
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // The result of close(2); 0 when it was closed already.
  int close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

Status readOnlyFailure(const std::string& path) {
  return Status::IoError(path + ": file is open for reading only.");
}

// Read-only files up to this size are read through a memory map: every database file is (32,767 records
// of 92 bytes are 3 MB). A larger one, a large ancestor index that a chart reads from its start to its end,
// is read through a window, so that a long chart does not keep the whole file in memory.
constexpr uint64_t kLargestMappedFile = uint64_t{4} << 20;

// Reads `bytes` from `offset` on, or as many as the file holds there: `*filled` tells how many.
Status readAt(int fd, const std::string& path, off_t offset, std::span<uint8_t> bytes, size_t* filled) {
  *filled = 0;
  while (*filled < bytes.size()) {
    const ssize_t n = retryOnInterrupt([&] {
      return pread(fd, bytes.data() + *filled, bytes.size() - *filled, offset + static_cast<off_t>(*filled));
    });
    if (n < 0) return PosixError(path, errno);
    if (n == 0) break;
    *filled += static_cast<size_t>(n);
  }
  return Status::OK();
}

// A read-only record file seen through a shared memory map, which always shows the file as it is. The
// map is made again when a read lies beyond it and the file has grown since. A file the registry of maps
// has no room for is read with a system call per record instead.
class MappedRecordFile : public RecordFile {
 public:
  MappedRecordFile(int fd, std::string path, size_t recordLength)
      : fd_(fd), path_(std::move(path)), recordLength_(recordLength) {}
  ~MappedRecordFile() override { unmap(); }

  Status map() {
    if (unmapped_) return Status::OK();
    uint64_t size = 0;
    Status status = fileSize(fd_.get(), path_, &size);
    if (!status.ok() || size <= mapSize_) return status;
    unmap();
    void* address = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd_.get(), 0);
    if (address == MAP_FAILED) return PosixError(path_, errno);
    if (!registerMap(static_cast<const uint8_t*>(address), size)) {
      munmap(address, size);
      unmapped_ = true;
      return Status::OK();
    }
    map_ = static_cast<const uint8_t*>(address);
    mapSize_ = size;
    return Status::OK();
  }

  size_t recordLength() const override { return recordLength_; }

  Status read(uint64_t number, std::span<uint8_t> record) override {
    off_t offset = 0;
    if (!recordOffset(number, recordLength_, &offset)) return badRecordNumber(path_, number);
    if (record.size() != recordLength_) return badRecordSize(path_);
    auto start = static_cast<uint64_t>(offset);
    if (start + recordLength_ > mapSize_) {
      Status status = map();
      if (!status.ok()) return status;
    }
    size_t present = 0;
    if (unmapped_) {
      Status status = readAt(fd_.get(), path_, offset, record, &present);
      if (!status.ok()) return status;
    } else if (start < mapSize_) {
      present = static_cast<size_t>(std::min<uint64_t>(recordLength_, mapSize_ - start));
      std::memcpy(record.data(), map_ + start, present);
    }
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(present), record.end(), uint8_t{0});
    return Status::OK();
  }

  std::span<const uint8_t> view(uint64_t number, size_t offset, size_t length) override {
    off_t recordStart = 0;
    if (!recordOffset(number, recordLength_, &recordStart)) return {};
    if (offset > recordLength_ || length > recordLength_ - offset) return {};
    const uint64_t start = static_cast<uint64_t>(recordStart) + offset;
    if (start + length > mapSize_) return {};
    return {map_ + start, length};
  }

  Status write(uint64_t, std::span<const uint8_t>) override { return readOnlyFailure(path_); }
  Status flush() override { return Status::OK(); }
  Status finish() override { return Status::OK(); }
  Status length(uint64_t* bytes) override { return fileSize(fd_.get(), path_, bytes); }

 private:
  void unmap() {
    if (map_ == nullptr) return;
    unregisterMap(map_);
    munmap(const_cast<uint8_t*>(map_), mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
  }

  FileDescriptor fd_;
  std::string path_;
  size_t recordLength_;
  const uint8_t* map_ = nullptr;
  uint64_t mapSize_ = 0;
  bool unmapped_ = false;
};

// A record file with one window of the file in memory. Reads fill the window from the file, ahead of the
// record in a forward scan and behind it in a backward one; writes (to a writable file) go into it while
// they fall inside it or right behind it, and the window goes to the file on flush(), before the window
// moves elsewhere, and at the end of the file's life.
class BufferedRecordFile : public RecordFile {
 public:
  BufferedRecordFile(int fd, std::string path, size_t recordLength, bool writable)
      : fd_(fd), path_(std::move(path)), recordLength_(recordLength), writable_(writable) {
    window_.reserve(std::max(kWindowBytes, recordLength));
  }
  ~BufferedRecordFile() override { writeWindow(); }

  size_t recordLength() const override { return recordLength_; }

  Status read(uint64_t number, std::span<uint8_t> record) override {
    off_t offset = 0;
    if (!recordOffset(number, recordLength_, &offset)) return badRecordNumber(path_, number);
    if (record.size() != recordLength_) return badRecordSize(path_);
    if (!holds(offset, recordLength_)) {
      Status status = load(offset);
      if (!status.ok()) return status;
    }
    auto from = static_cast<size_t>(offset - windowStart_);
    size_t present = std::min(recordLength_, window_.size() - std::min(from, window_.size()));
    std::copy_n(window_.begin() + static_cast<std::ptrdiff_t>(from), present, record.begin());
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(present), record.end(), uint8_t{0});
    return Status::OK();
  }

  Status write(uint64_t number, std::span<const uint8_t> record) override {
    if (!writable_) return readOnlyFailure(path_);
    off_t offset = 0;
    if (!recordOffset(number, recordLength_, &offset)) return badRecordNumber(path_, number);
    if (record.size() != recordLength_) return badRecordSize(path_);
    if (!canTake(offset)) {
      Status status = flush();
      if (!status.ok()) return status;
      window_.clear();
      windowStart_ = offset;
    }
    auto from = static_cast<size_t>(offset - windowStart_);
    if (window_.size() < from + recordLength_) window_.resize(from + recordLength_);
    std::copy(record.begin(), record.end(), window_.begin() + static_cast<std::ptrdiff_t>(from));
    dirty_ = true;
    return Status::OK();
  }

  // Goes straight to the file, once the window, which may hold some of the same records, is written out
  // and emptied.
  Status writeRecords(uint64_t number, std::span<const uint8_t> records) override {
    if (!writable_) return readOnlyFailure(path_);
    if (records.size() % recordLength_ != 0) return badRecordSize(path_);
    if (records.empty()) return Status::OK();
    const uint64_t lastNumber = number + (records.size() / recordLength_ - 1);
    off_t offset = 0;
    off_t lastOffset = 0;
    if (!recordOffset(number, recordLength_, &offset) ||
        !recordOffset(lastNumber, recordLength_, &lastOffset)) {
      return badRecordNumber(path_, lastNumber);
    }
    Status status = flush();
    if (!status.ok()) return status;
    window_.clear();
    return writeAt(offset, records);
  }

  Status flush() override { return writeWindow(); }
  // Nothing to put in place: the file has its name (see CreatedRecordFile).
  Status finish() override { return flush(); }

  Status length(uint64_t* bytes) override {
    Status status = fileSize(fd_.get(), path_, bytes);
    if (status.ok() && dirty_) *bytes = std::max(*bytes, static_cast<uint64_t>(windowEnd()));
    return status;
  }

  // Writes the window out and closes the file, to learn of a write that failed late. A failed write keeps
  // the window and the file open, so that closing can be carried out again; a closed file stays closed.
  Status close() {
    Status status = flush();
    if (!status.ok()) return status;
    if (fd_.close() != 0) return PosixError(path_, errno);
    return Status::OK();
  }
  bool closed() const { return fd_.get() < 0; }

 private:
  static constexpr size_t kWindowBytes = size_t{64} * 1024;

  // A failed write keeps the window, so that a retry writes it again.
  Status writeWindow() {
    if (!dirty_) return Status::OK();
    Status status = writeAt(windowStart_, window_);
    if (status.ok()) dirty_ = false;
    return status;
  }

  off_t windowEnd() const { return windowStart_ + static_cast<off_t>(window_.size()); }
  bool holds(off_t offset, size_t bytes) const {
    return offset >= windowStart_ && offset + static_cast<off_t>(bytes) <= windowEnd();
  }
  // A write may land inside the window or right behind it while the window has room.
  bool canTake(off_t offset) const {
    return offset >= windowStart_ && offset <= windowEnd() &&
           static_cast<size_t>(offset - windowStart_) + recordLength_ <= window_.capacity();
  }

  Status writeAt(off_t offset, std::span<const uint8_t> bytes) {
    if (writeAll(fd_.get(), bytes.data(), bytes.size(), offset) < bytes.size())
      return PosixError(path_, errno);
    return Status::OK();
  }

  // Fills the window from the file so that it holds the record at `offset`: from it on, or, for a record
  // before the window, up to its end, so that a backward scan costs one read per window too. Past the end
  // of the file the window holds less.
  Status load(off_t offset) {
    Status status = flush();
    if (!status.ok()) return status;
    const auto room = static_cast<off_t>(window_.capacity());
    const off_t start = offset < windowStart_
                            ? std::max<off_t>(0, offset + static_cast<off_t>(recordLength_) - room)
                            : offset;
    window_.resize(window_.capacity());
    size_t filled = 0;
    status = readAt(fd_.get(), path_, start, window_, &filled);
    window_.resize(status.ok() ? filled : 0);
    if (!status.ok()) return status;
    windowStart_ = start;
    return Status::OK();
  }

  FileDescriptor fd_;
  std::string path_;
  size_t recordLength_;
  bool writable_;
  std::vector<uint8_t> window_;
  off_t windowStart_ = 0;
  bool dirty_ = false;
};

// A record file made anew. Its records go to a stand-in beside the target (see stand_in.h) through a window,
// as in BufferedRecordFile, and finish() puts the stand-in in the target's place once they are all written;
// a file never finished is removed, and the target stays as it was.
class CreatedRecordFile : public RecordFile {
 public:
  CreatedRecordFile(StandIn standIn, PosixPath target, size_t recordLength)
      : file_(std::move(standIn), std::move(target)),
        records_(file_.takeFd(), file_.shownPath(), recordLength, true) {}
  CreatedRecordFile(const CreatedRecordFile&) = delete;
  CreatedRecordFile& operator=(const CreatedRecordFile&) = delete;

  size_t recordLength() const override { return records_.recordLength(); }
  Status read(uint64_t number, std::span<uint8_t> record) override {
    return records_.closed() ? file_.closedFailure() : records_.read(number, record);
  }
  Status write(uint64_t number, std::span<const uint8_t> record) override {
    return records_.closed() ? file_.closedFailure() : records_.write(number, record);
  }
  Status writeRecords(uint64_t number, std::span<const uint8_t> records) override {
    return records_.closed() ? file_.closedFailure() : records_.writeRecords(number, records);
  }
  Status flush() override { return records_.closed() ? Status::OK() : records_.flush(); }
  Status length(uint64_t* bytes) override {
    return records_.closed() ? file_.closedFailure() : records_.length(bytes);
  }

  // Each step keeps what it has done when a later one fails, so that finish() can be carried out again.
  Status finish() override {
    if (file_.placed()) return Status::OK();
    Status status = records_.close();
    return status.ok() ? file_.place() : status;
  }

 private:
  StandInFile file_;
  BufferedRecordFile records_;
};

}  // namespace

Status openPosixRecordFile(const PosixPath& path, size_t recordLength, FileSystem::Access access,
                           std::unique_ptr<RecordFile>* file) {
  if (recordLength == 0) return Status::IoError(path.shown + ": record length 0.");
  if (access == FileSystem::Access::kCreate) {
    StandIn standIn;
    Status status = makeStandIn(path, &standIn);
    if (status.ok()) *file = std::make_unique<CreatedRecordFile>(std::move(standIn), path, recordLength);
    return status;
  }
  int fd = -1;
  Status opened = openRegularFile(path, O_RDONLY, &fd);
  if (!opened.ok()) return opened;
  uint64_t size = 0;
  Status sized = fileSize(fd, path.shown, &size);
  if (!sized.ok()) {
    ::close(fd);
    return sized;
  }
  if (size > kLargestMappedFile) {
    *file = std::make_unique<BufferedRecordFile>(fd, path.shown, recordLength, false);
    return Status::OK();
  }
  auto mapped = std::make_unique<MappedRecordFile>(fd, path.shown, recordLength);
  Status status = mapped->map();
  if (status.ok()) *file = std::move(mapped);
  return status;
}

}  // namespace gorven
