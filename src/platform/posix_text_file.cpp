/*
 * Reads and writes text files line by line over POSIX descriptors. The writer gathers lines ended
 * with CR LF and passes them to write(2) once 64 KiB have built up or at close, so a failed write
 * can show at a later line or only at close(). The reader cuts lines out of its buffer and refills
 * it when no line end is left. Both objects own the descriptor they are given and close it.
 */
#include "platform/posix_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_open.h"

namespace gorven {
namespace {

constexpr size_t kBufferBytes = size_t{64} * 1024;

class PosixTextWriter : public TextWriter {
 public:
  PosixTextWriter(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    buffer_.reserve(kBufferBytes);
  }
  ~PosixTextWriter() override { closeFile(); }

  Status writeLine(std::string_view line) override {
    if (fd_ < 0) return Status::IoError(path_ + ": file is closed");
    buffer_.append(line);
    buffer_.append("\r\n");
    return buffer_.size() >= kBufferBytes ? drain() : Status::OK();
  }

  Status close() override { return closeFile(); }

 private:
  Status closeFile() {
    if (fd_ < 0) return Status::OK();
    Status status = drain();
    // A failure of the drain takes precedence; the close error is reported only when everything
    // was written.
    if (::close(fd_) != 0 && status.ok()) status = PosixError(path_, errno);
    // Makes a second call, such as the destructor's after close(), do nothing; the system may have
    // given the number to another file by then.
    fd_ = -1;
    return status;
  }

  // Writes the buffer out; on failure the unwritten bytes stay in it.
  Status drain() {
    size_t done = 0;
    Status status;
    while (done < buffer_.size()) {
      ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        status = PosixError(path_, errno);
        break;
      }
      // write(2) may take only part of the bytes, so the next round goes on behind them.
      done += static_cast<size_t>(n);
    }
    buffer_.erase(0, done);
    return status;
  }

  int fd_;
  std::string path_;
  std::string buffer_;
};

class PosixTextReader : public TextReader {
 public:
  PosixTextReader(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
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
    // For "AB\r\n" at position 0, end is 3 and stop is 2. The first test keeps an empty line from
    // looking at the byte before its start.
    size_t stop = end > position_ && buffer_[end - 1] == '\r' ? end - 1 : end;
    line->assign(buffer_, position_, stop - position_);
  }

  // Reads the next piece of the file behind what is still unread; *more is false at the end of the file.
  Status refill(bool* more) {
    // With 10 bytes buffered and position_ at 7, the 3 unread bytes move to the front and the read
    // lands behind them.
    buffer_.erase(0, position_);
    position_ = 0;
    size_t kept = buffer_.size();
    buffer_.resize(kept + kBufferBytes);
    ssize_t n;
    do {
      n = ::read(fd_, buffer_.data() + kept, kBufferBytes);
    } while (n < 0 && errno == EINTR);
    // Cuts off the unfilled space, after a failure too, so that its zero bytes are never taken for
    // text.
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

Status createPosixTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) {
  int fd = -1;
  Status opened = openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, &fd);
  if (!opened.ok()) return opened;
  *file = std::make_unique<PosixTextWriter>(fd, path);
  return Status::OK();
}

Status openPosixTextFile(const std::string& path, std::unique_ptr<TextReader>* file) {
  int fd = -1;
  Status opened = openRegularFile(path, O_RDONLY, &fd);
  if (!opened.ok()) return opened;
  *file = std::make_unique<PosixTextReader>(fd, path);
  return Status::OK();
}

}  // namespace gorven
