#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace gorven {

// The outcome of an operation on a file or a device. The recovery dialogue sorts a failed Status into the
// program's failure kinds: a device fault (a printer off line or out of paper) and a file in use by another
// process (held until that process lets it go) can be retried, every other failure is general.
class Status {
 public:
  enum class Code { kOk, kNotFound, kDeviceFault, kInUse, kIoError };

  Status() = default;
  static Status OK() { return Status(); }
  static Status NotFound(std::string message) { return Status(Code::kNotFound, std::move(message)); }
  static Status DeviceFault(std::string message) { return Status(Code::kDeviceFault, std::move(message)); }
  static Status InUse(std::string message) { return Status(Code::kInUse, std::move(message)); }
  static Status IoError(std::string message) { return Status(Code::kIoError, std::move(message)); }

  bool ok() const { return code_ == Code::kOk; }
  bool isNotFound() const { return code_ == Code::kNotFound; }
  bool isDeviceFault() const { return code_ == Code::kDeviceFault; }
  bool isInUse() const { return code_ == Code::kInUse; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::kOk;
  std::string message_;
};

// Thrown where an operation has failed and the caller cannot go on. The program hands its modules file
// systems and a printer whose failures are resolved before the call returns (carried out again until
// they succeed, or the program ends), so only a module used on its own, as a test uses it, meets one.
class OperationFailed : public std::runtime_error {
 public:
  explicit OperationFailed(const Status& status) : std::runtime_error(status.message()), status_(status) {}
  const Status& status() const { return status_; }

 private:
  Status status_;
};

// Throws OperationFailed unless `status` is ok.
void mustSucceed(const Status& status);

// Turns an operating-system error number into a Status naming `context` (a path or an operation), as one
// sentence: "data/AHNENTAF.TXT: Is a directory."
Status PosixError(const std::string& context, int errorNumber);

}  // namespace gorven
