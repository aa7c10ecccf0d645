#include "platform/files/posix_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/system_call.h"
#include "platform/files/descriptor_writer.h"
#include "platform/files/posix_open.h"
#include "platform/files/stand_in.h"

namespace gorven {
namespace {

constexpr size_t kBufferBytes = size_t{64} * 1024;

// Writes the lines into the stand-in, which close() renames to the target: the target is either as it was
// or replaced whole. rename() replaces a link of the target's name, never what it points to.
class PosixTextWriter : public TextWriter {
 public:
  PosixTextWriter(StandIn standIn, PosixPath target, std::string lineEnd)
      : file_(std::move(standIn), std::move(target)),
        lines_(makeDescriptorWriter(file_.fd(), file_.shownPath(), std::move(lineEnd))) {}

  // A failed write has taken nothing of the line, so writing the same line again is the retry.
  Status writeLine(std::string_view line) override {
    if (file_.fd() < 0) return file_.closedFailure();
    return lines_->writeLine(line);
  }

  // A failure leaves the stand-in as it is, so that close() can be carried out again.
  Status close() override {
    if (file_.placed()) return Status::OK();
    if (file_.fd() >= 0) {
      Status status = lines_->close();
      if (!status.ok()) return status;
    }
    return file_.place();
  }

 private:
  StandInFile file_;
  // The lines, buffered, into the stand-in's descriptor, which the stand-in keeps.
  std::unique_ptr<TextWriter> lines_;
};

class PosixTextReader : public TextReader {
 public:
  PosixTextReader(int fd, std::string shownPath) : fd_(fd), path_(std::move(shownPath)) {}
  ~PosixTextReader() override { ::close(fd_); }

  Status readLine(std::string* line, bool* atEnd) override {
    line->clear();
    for (;;) {
      size_t end = buffer_.find('\n', position_);
      if (end != std::string::npos) {
        takeLine(end, line);
        position_ = end + 1;
        *atEnd = false;
        return Status::OK();
      }
      bool more = false;
      Status status = refill(&more);
      if (!status.ok()) return status;
      if (!more) break;
    }
    // A last line without a line end still counts.
    *atEnd = position_ == buffer_.size();
    if (!*atEnd) takeLine(buffer_.size(), line);
    position_ = buffer_.size();
    return Status::OK();
  }

 private:
  void takeLine(size_t end, std::string* line) const {
    size_t stop = end > position_ && buffer_[end - 1] == '\r' ? end - 1 : end;
    line->assign(buffer_, position_, stop - position_);
  }

  // Reads the next piece of the file behind what is still unread; *more is false at the end of the file.
  Status refill(bool* more) {
    buffer_.erase(0, position_);
    position_ = 0;
    size_t kept = buffer_.size();
    buffer_.resize(kept + kBufferBytes);
    const ssize_t n = retryOnInterrupt([&] { return ::read(fd_, buffer_.data() + kept, kBufferBytes); });
    buffer_.resize(kept + static_cast<size_t>(n < 0 ? 0 : n));
    if (n < 0) return PosixError(path_, errno);
    *more = n > 0;
    return Status::OK();
  }

  int fd_;
  std::string path_;
  std::string buffer_;
  size_t position_ = 0;
};

}  // namespace

Status createPosixTextFile(const PosixPath& path, std::string lineEnd, std::unique_ptr<TextWriter>* file) {
  StandIn standIn;
  Status status = makeStandIn(path, &standIn);
  if (status.ok()) *file = std::make_unique<PosixTextWriter>(std::move(standIn), path, std::move(lineEnd));
  return status;
}

Status openPosixTextFile(const PosixPath& path, std::unique_ptr<TextReader>* file) {
  int fd = -1;
  Status opened = openRegularFile(path, O_RDONLY, &fd);
  if (!opened.ok()) return opened;
  *file = std::make_unique<PosixTextReader>(fd, path.shown);
  return Status::OK();
}

}  // namespace gorven
