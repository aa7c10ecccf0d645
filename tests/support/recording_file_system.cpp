/*
 * Wraps another file system so that tests can watch its use and inject failures. A watched call
 * first asks failureFor() whether a queued failure is due, and reaches the target when none is.
 * Record files opened and text files created come back in a wrapper holding the path and a
 * reference to the file system, so their later calls meet the same failures and feed the same
 * records. The file system must therefore outlive the files it hands out.
 */
#include "tests/support/recording_file_system.h"

#include <algorithm>
#include <utility>

namespace gorven::test {
namespace {

class RecordingRecordFile : public RecordFile {
 public:
  RecordingRecordFile(std::unique_ptr<RecordFile> target, RecordingFileSystem& files, std::string path)
      : target_(std::move(target)), files_(files), path_(std::move(path)) {}

  size_t recordLength() const override { return target_->recordLength(); }
  Status read(uint64_t number, std::span<uint8_t> record) override {
    // Noted before the failure check, so a read that is made to fail counts towards the highest
    // record too.
    files_.noteRead(path_, number);
    Status failure = files_.failureFor(FileCall::kRead, path_);
    return failure.ok() ? target_->read(number, record) : failure;
  }
  // A view is no read: it is neither watched nor made to fail. While a read is to fail the file shows
  // no view, so that the reader reads, and meets the failure.
  std::span<const uint8_t> view(uint64_t number, size_t offset, size_t length) override {
    // failureDue() leaves the count alone, so the failure is still there for the read() that
    // follows.
    if (files_.failureDue(FileCall::kRead, path_)) return {};
    return target_->view(number, offset, length);
  }
  Status write(uint64_t number, std::span<const uint8_t> record) override {
    Status failure = files_.failureFor(FileCall::kWrite, path_);
    return failure.ok() ? target_->write(number, record) : failure;
  }
  Status writeRecords(uint64_t number, std::span<const uint8_t> records) override {
    // One call counts as one write however many records it carries, and shares its failures with
    // write().
    Status failure = files_.failureFor(FileCall::kWrite, path_);
    return failure.ok() ? target_->writeRecords(number, records) : failure;
  }
  Status flush() override {
    Status failure = files_.failureFor(FileCall::kFlush, path_);
    return failure.ok() ? target_->flush() : failure;
  }
  Status finish() override {
    // A failure given here keeps the target's own finish() from running, so a later call can still
    // reach it.
    Status failure = files_.failureFor(FileCall::kFinish, path_);
    return failure.ok() ? target_->finish() : failure;
  }
  Status length(uint64_t* bytes) override {
    Status failure = files_.failureFor(FileCall::kLength, path_);
    return failure.ok() ? target_->length(bytes) : failure;
  }

 private:
  std::unique_ptr<RecordFile> target_;
  RecordingFileSystem& files_;
  std::string path_;
};

class RecordingTextWriter : public TextWriter {
 public:
  RecordingTextWriter(std::unique_ptr<TextWriter> target, RecordingFileSystem& files, std::string path)
      : target_(std::move(target)), files_(files), path_(std::move(path)) {}

  Status writeLine(std::string_view line) override {
    Status status = files_.failureFor(FileCall::kWriteLine, path_);
    if (status.ok()) status = target_->writeLine(line);
    // Noted last, so the text holds just the lines the target accepted; a failed line that is
    // retried appears once.
    if (status.ok()) files_.noteLine(path_, line);
    return status;
  }
  Status close() override {
    Status failure = files_.failureFor(FileCall::kClose, path_);
    return failure.ok() ? target_->close() : failure;
  }

 private:
  std::unique_ptr<TextWriter> target_;
  RecordingFileSystem& files_;
  std::string path_;
};

}  // namespace

void RecordingFileSystem::failNext(FileCall call, const std::string& path, Status failure, int times) {
  // Replaces what was queued for the same call and path: counts do not add up, and a `times` of 0
  // cancels it.
  failures_[{call, path}] = Failure{std::move(failure), times};
}

uint64_t RecordingFileSystem::highestRecordRead(const std::string& path) const {
  auto found = highestRead_.find(path);
  return found == highestRead_.end() ? 0 : found->second;
}

std::string RecordingFileSystem::textWritten(const std::string& path) const {
  auto found = textWritten_.find(path);
  return found == textWritten_.end() ? "" : found->second;
}

void RecordingFileSystem::noteLine(const std::string& path, std::string_view line) {
  std::string& text = textWritten_[path];
  text += line;
  text += "\r\n";
}

Status RecordingFileSystem::failureFor(FileCall call, const std::string& path) {
  auto found = failures_.find({call, path});
  if (found == failures_.end() || found->second.times == 0) return Status::OK();
  // With `times` 2 the count goes 2, 1, 0 and the third call passes; a negative count is not
  // lowered and so does not run out.
  if (found->second.times > 0) --found->second.times;
  return found->second.status;
}

bool RecordingFileSystem::failureDue(FileCall call, const std::string& path) const {
  auto found = failures_.find({call, path});
  return found != failures_.end() && found->second.times != 0;
}

void RecordingFileSystem::noteRead(const std::string& path, uint64_t number) {
  // A first read makes the entry with 0, so reading record 0 alone gives the same answer as no
  // read at all.
  uint64_t& highest = highestRead_[path];
  highest = std::max(highest, number);
}

Status RecordingFileSystem::openRecordFile(const std::string& path, size_t recordLength, Access access,
                                           std::unique_ptr<RecordFile>* file) {
  Status status = failureFor(FileCall::kOpenRecordFile, path);
  if (status.ok()) status = target().openRecordFile(path, recordLength, access, file);
  if (!status.ok()) return status;
  if (access == Access::kCreate) created_.push_back(path);
  *file = std::make_unique<RecordingRecordFile>(std::move(*file), *this, path);
  return Status::OK();
}

Status RecordingFileSystem::createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) {
  Status status = failureFor(FileCall::kCreateTextFile, path);
  if (status.ok()) status = target().createTextFile(path, file);
  if (!status.ok()) return status;
  created_.push_back(path);
  // Starts the record anew for a file created again; a failed creation returns earlier and keeps
  // the former text.
  textWritten_[path].clear();
  *file = std::make_unique<RecordingTextWriter>(std::move(*file), *this, path);
  return Status::OK();
}

Status RecordingFileSystem::openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) {
  Status status = failureFor(FileCall::kOpenTextFile, path);
  // The reader is handed out unwrapped: opening can be made to fail here, reading its lines
  // cannot.
  return status.ok() ? target().openTextFile(path, file) : status;
}

Status RecordingFileSystem::deleteFile(const std::string& path) {
  Status status = failureFor(FileCall::kDeleteFile, path);
  if (status.ok()) status = target().deleteFile(path);
  if (status.ok()) deleted_.push_back(path);
  return status;
}

}  // namespace gorven::test
