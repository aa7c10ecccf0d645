#pragma once

#include <string>
#include <utility>

namespace gorven {

// The outcome of an operation on a file or a device. The recovery dialogue sorts a failed Status into the
// program's failure kinds: a device fault (a printer off line or out of paper) and a file in use by another
// process (held until that process lets it go) can be retried, every other failure is general. A read of
// a record number that no file has (below 1, from a damaged link) fails the same way however often it is
// carried out again.
class Status {
 public:
  enum class Code { kOk, kNotFound, kDeviceFault, kInUse, kIoError, kNoSuchRecord };

  Status() = default;
  static Status OK() { return Status(); }
  static Status NotFound(std::string message) { return Status(Code::kNotFound, std::move(message)); }
  static Status DeviceFault(std::string message) { return Status(Code::kDeviceFault, std::move(message)); }
  static Status InUse(std::string message) { return Status(Code::kInUse, std::move(message)); }
  static Status IoError(std::string message) { return Status(Code::kIoError, std::move(message)); }
  static Status NoSuchRecord(std::string message) { return Status(Code::kNoSuchRecord, std::move(message)); }

  bool ok() const { return code_ == Code::kOk; }
  bool isNotFound() const { return code_ == Code::kNotFound; }
  bool isDeviceFault() const { return code_ == Code::kDeviceFault; }
  bool isInUse() const { return code_ == Code::kInUse; }
  bool isNoSuchRecord() const { return code_ == Code::kNoSuchRecord; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }
  // The operating system's error number of a failure PosixError made; 0 for any other.
  int errorNumber() const { return errorNumber_; }

 private:
  friend Status PosixError(const std::string& context, int errorNumber);
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::kOk;
  std::string message_;
  int errorNumber_ = 0;
};

// Turns an operating-system error number into a Status naming `context` (a path or an operation), as one
// sentence: "data/AHNENTAF.TXT: Is a directory."
Status PosixError(const std::string& context, int errorNumber);

}  // namespace gorven
