/*
 * Gathers a job's bytes in memory until endJob() moves them, with the title, to the finished jobs,
 * while countdowns decide which readiness checks and writes fail.
 */
#include "tests/support/fake_printer.h"

namespace gorven::test {

Status FakePrinter::checkReady() {
  if (notReadyLeft_ > 0) {
    --notReadyLeft_;
    return Status::DeviceFault("printer off line");
  }
  return Status::OK();
}

Status FakePrinter::write(std::string_view bytes) {
  ++writes_;
  // Failed attempts are counted too: goOffLineAt(3, 2) on a new printer fails writes 3 and 4, and
  // write 5 succeeds.
  if (failuresLeft_ > 0 && writes_ >= failAtWrite_) {
    --failuresLeft_;
    return Status::DeviceFault("printer off line");
  }
  current_ += bytes;
  return Status::OK();
}

Status FakePrinter::writeControl(std::string_view bytes) { return write(bytes); }

Status FakePrinter::endJob() {
  // A job without bytes leaves no entry, and its title is dropped so that the next job does not
  // take it over.
  if (!current_.empty()) {
    jobs_.push_back(current_);
    jobTitles_.push_back(title_);
  }
  current_.clear();
  title_.clear();
  return Status::OK();
}

std::string FakePrinter::printed() const {
  std::string bytes;
  for (const std::string& job : jobs_) bytes += job;
  return bytes + current_;
}

}  // namespace gorven::test
