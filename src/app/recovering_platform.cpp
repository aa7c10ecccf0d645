/*
 * Puts the recovery screens between the program and its files and printer. Each wrapper holds a
 * target and the console, and hands an operation as a lambda to recover, which leaves running it
 * to carryOut. The file system also wraps what it opens or creates, so later reads and writes on
 * those files take the same path. A wrapped operation that returns at all returns OK, so its
 * callers have no failure to handle.
 */
#include "app/recovering_platform.h"

#include <utility>

#include "ui/recovery_screens.h"

namespace gorven {
namespace {

// Carries out `operation` through the recovery screens; it has succeeded when this returns.
template <typename Operation>
Status recover(Console& console, Operation&& operation) {
  // Nothing here catches an exception, so one thrown in carryOut unwinds through the caller, which
  // is how main gets InputEnded and OutputFailed out of the dialogue. The operation is passed on
  // uncalled, so carryOut decides when it runs.
  carryOut(console, std::forward<Operation>(operation));
  return Status::OK();
}

// Owns the opened file. Its destruction does not go through recover, so a failure can reach the
// screens only from a call such as flush.
class RecoveringRecordFile : public RecordFile {
 public:
  RecoveringRecordFile(std::unique_ptr<RecordFile> target, Console& console)
      : target_(std::move(target)), console_(console) {}

  size_t recordLength() const override { return target_->recordLength(); }
  Status read(uint64_t number, std::span<uint8_t> record) override {
    // Capturing by reference is enough, as the operation runs before this method returns and the
    // caller's buffer is still there.
    return recover(console_, [&] { return target_->read(number, record); });
  }
  std::span<const uint8_t> view(uint64_t number, size_t offset, size_t length) override {
    // A span carries no Status, so there is nothing to hand to carryOut: the caller gets the
    // target's answer as it is and must judge it itself.
    return target_->view(number, offset, length);
  }
  Status write(uint64_t number, std::span<const uint8_t> record) override {
    return recover(console_, [&] { return target_->write(number, record); });
  }
  Status writeRecords(uint64_t number, std::span<const uint8_t> records) override {
    return recover(console_, [&] { return target_->writeRecords(number, records); });
  }
  Status flush() override {
    return recover(console_, [&] { return target_->flush(); });
  }
  Status length(uint64_t* bytes) override {
    return recover(console_, [&] { return target_->length(bytes); });
  }

 private:
  std::unique_ptr<RecordFile> target_;
  Console& console_;
};

// Call close before letting the writer go: destroying it shows no recovery screen.
class RecoveringTextWriter : public TextWriter {
 public:
  RecoveringTextWriter(std::unique_ptr<TextWriter> target, Console& console)
      : target_(std::move(target)), console_(console) {}

  Status writeLine(std::string_view line) override {
    return recover(console_, [&] { return target_->writeLine(line); });
  }
  Status close() override {
    return recover(console_, [&] { return target_->close(); });
  }

 private:
  std::unique_ptr<TextWriter> target_;
  Console& console_;
};

class RecoveringTextReader : public TextReader {
 public:
  RecoveringTextReader(std::unique_ptr<TextReader> target, Console& console)
      : target_(std::move(target)), console_(console) {}

  Status readLine(std::string* line, bool* atEnd) override {
    // The Status says nothing about the end of the text, as it is OK on every return; look at
    // atEnd, which is left to the target to set.
    return recover(console_, [&] { return target_->readLine(line, atEnd); });
  }

 private:
  std::unique_ptr<TextReader> target_;
  Console& console_;
};

// Operations not overridden here keep the behaviour of FileSystemWrapper. A missing file or folder
// does not come back as a not-found Status from the overridden ones, so code that branches on
// isNotFound, as testPresence does, needs the plain file system.
class RecoveringFileSystem : public FileSystemWrapper {
 public:
  RecoveringFileSystem(FileSystem& target, Console& console) : FileSystemWrapper(target), console_(console) {}

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override {
    std::unique_ptr<RecordFile> opened;
    // The target fills a local pointer, which is wrapped only after recover has returned. An
    // exception on the way therefore leaves *file as it was.
    recover(console_, [&] { return target().openRecordFile(path, recordLength, access, &opened); });
    *file = std::make_unique<RecoveringRecordFile>(std::move(opened), console_);
    return Status::OK();
  }
  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    std::unique_ptr<TextWriter> created;
    recover(console_, [&] { return target().createTextFile(path, &created); });
    *file = std::make_unique<RecoveringTextWriter>(std::move(created), console_);
    return Status::OK();
  }
  Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) override {
    std::unique_ptr<TextReader> opened;
    recover(console_, [&] { return target().openTextFile(path, &opened); });
    *file = std::make_unique<RecoveringTextReader>(std::move(opened), console_);
    return Status::OK();
  }
  Status deleteFile(const std::string& path) override {
    return recover(console_, [&] { return target().deleteFile(path); });
  }
  Status checkFolder(const std::string& folder) override {
    return recover(console_, [&] { return target().checkFolder(folder); });
  }
  Status fileInfo(const std::string& path, FileInfo* info) override {
    return recover(console_, [&] { return target().fileInfo(path, info); });
  }

 private:
  Console& console_;
};

// Borrows its printer, whereas the file wrappers own their targets, so destroying this one leaves
// the printer in place.
class RecoveringPrinter : public Printer {
 public:
  RecoveringPrinter(Printer& target, Console& console) : target_(target), console_(console) {}

  Status checkReady() override {
    return recover(console_, [&] { return target_.checkReady(); });
  }
  Status write(std::string_view bytes) override {
    return recover(console_, [&] { return target_.write(bytes); });
  }
  Status writeControl(std::string_view bytes) override {
    return recover(console_, [&] { return target_.writeControl(bytes); });
  }
  Status endJob() override {
    return recover(console_, [&] { return target_.endJob(); });
  }

 private:
  Printer& target_;
  Console& console_;
};

}  // namespace

// The result keeps references to both arguments, so they must outlive it. The console must also
// outlive every file opened through it, since those wrappers refer to it too.
std::unique_ptr<FileSystem> makeRecoveringFileSystem(FileSystem& target, Console& console) {
  return std::make_unique<RecoveringFileSystem>(target, console);
}

// Both arguments must outlive the printer returned, which owns neither.
std::unique_ptr<Printer> makeRecoveringPrinter(Printer& target, Console& console) {
  return std::make_unique<RecoveringPrinter>(target, console);
}

}  // namespace gorven
