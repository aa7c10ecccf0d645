#include "platform/files/descriptor_writer.h"

#include <cerrno>

#include "platform/base/system_call.h"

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
};

}  // namespace

std::unique_ptr<TextWriter> makeDescriptorWriter(int fd, std::string shownName, std::string lineEnd) {
  return std::make_unique<DescriptorWriter>(fd, std::move(shownName), std::move(lineEnd));
}

}  // namespace gorven
