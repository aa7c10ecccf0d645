#include "platform/files/descriptor_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/system_call.h"
#include "platform/files/system_paths.h"

namespace gorven {
namespace {

constexpr size_t kBufferBytes = size_t{64} * 1024;

class DescriptorWriter : public TextWriter {
 public:
  DescriptorWriter(int fd, std::string shownName, std::string lineEnd)
      : fd_(fd), shownName_(std::move(shownName)), lineEnd_(std::move(lineEnd)) {
    buffer_.reserve(kBufferBytes);
  }

  // A full buffer is written out before the line joins it, so that a failed write has taken nothing of
  // the line.
  Status writeLine(std::string_view line) override {
    if (buffer_.size() >= kBufferBytes) {
      Status status = drain();
      if (!status.ok()) return status;
    }
    buffer_.append(line);
    buffer_.append(lineEnd_);
    return Status::OK();
  }
  Status close() override { return drain(); }

  // The descriptor is closed with the writer.
  void ownDescriptor() { owned_ = true; }
  ~DescriptorWriter() override {
    if (owned_) ::close(fd_);
  }

 private:
  // Writes the buffer out; on failure the unwritten bytes stay in it.
  Status drain() {
    const size_t done = writeAll(fd_, buffer_.data(), buffer_.size());
    Status status = done < buffer_.size() ? PosixError(shownName_, errno) : Status::OK();
    buffer_.erase(0, done);
    return status;
  }

  int fd_;
  std::string shownName_;
  std::string lineEnd_;
  std::string buffer_;
  bool owned_ = false;
};

// What a path names, by its type, for the output of a command.
enum class Kind { kDevice, kFile, kRefused };

Status refused(const std::string& shownPath) {
  return Status::IoError(shownPath + ": neither a file nor a character device nor a pipe.");
}

Kind kindOf(mode_t mode) {
  if (S_ISCHR(mode) || S_ISFIFO(mode)) return Kind::kDevice;
  if (S_ISBLK(mode) || S_ISSOCK(mode)) return Kind::kRefused;
  return Kind::kFile;
}

// A writer of its own on the open descriptor `named` of the process, which a path such as /dev/stdout names:
// the lines go where that descriptor's go, as they go to standard output for "-". A descriptor that is not
// open, or open only for reading, cannot take them.
Status openNamedDescriptor(int named, std::string shownPath, std::string lineEnd,
                           std::unique_ptr<TextWriter>* file) {
  const int flags = fcntl(named, F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return PosixError(shownPath, EBADF);
  const int fd = fcntl(named, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return PosixError(shownPath, errno);
  auto writer = std::make_unique<DescriptorWriter>(fd, std::move(shownPath), std::move(lineEnd));
  writer->ownDescriptor();
  *file = std::move(writer);
  return Status::OK();
}

}  // namespace

std::unique_ptr<TextWriter> makeDescriptorWriter(int fd, std::string shownName, std::string lineEnd) {
  return std::make_unique<DescriptorWriter>(fd, std::move(shownName), std::move(lineEnd));
}

Status openDeviceWriter(const std::string& resolvedPath, std::string shownPath, std::string lineEnd,
                        std::unique_ptr<TextWriter>* file) {
  file->reset();
  const int named = descriptorNamedBy(resolvedPath);
  if (named >= 0) return openNamedDescriptor(named, std::move(shownPath), std::move(lineEnd), file);
  struct stat info;
  if (stat(resolvedPath.c_str(), &info) != 0) return Status::OK();
  const Kind kind = kindOf(info.st_mode);
  if (kind == Kind::kFile) return Status::OK();
  if (kind == Kind::kRefused) return refused(shownPath);
  // A pipe without a reader waits for one, as the shell's redirection does.
  const int fd =
      retryOnInterrupt([&] { return ::open(resolvedPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC); });
  if (fd < 0) return PosixError(shownPath, errno);
  // Whatever took the path's place meanwhile: a regular file is never written in place.
  if (fstat(fd, &info) != 0 || kindOf(info.st_mode) != Kind::kDevice) {
    ::close(fd);
    return refused(shownPath);
  }
  auto writer = std::make_unique<DescriptorWriter>(fd, std::move(shownPath), std::move(lineEnd));
  writer->ownDescriptor();
  *file = std::move(writer);
  return Status::OK();
}

}  // namespace gorven
