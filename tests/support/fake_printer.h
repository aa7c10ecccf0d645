#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/printer.h"

namespace gorven::test {

// Records the bytes of every job, control sequences in the same stream as printer lines. It can go off
// line: goOffLineAt(n, times) makes the n-th write of either kind (counting from 1 over the printer's life)
// and the `times - 1` attempts after it fail with a device fault; the failed attempts add nothing.
class FakePrinter : public Printer {
 public:
  void goOffLineAt(int write, int times = 1) {
    failAtWrite_ = write;
    failuresLeft_ = times;
  }
  // Makes checkReady() report a fault `times` times.
  void notReady(int times) { notReadyLeft_ = times; }

  // The bytes of the job in progress and of every finished job.
  const std::string& currentJob() const { return current_; }
  const std::vector<std::string>& jobs() const { return jobs_; }
  // The title of each finished job, empty for a job given none.
  const std::vector<std::string>& jobTitles() const { return jobTitles_; }
  // The bytes of the finished jobs and of the job in progress, in the order written.
  std::string printed() const;
  int writes() const { return writes_; }

  Status checkReady() override;
  void titleJob(std::string_view title) override { title_ = title; }
  Status write(std::string_view bytes) override;
  // Counts, fails and records as write() does.
  Status writeControl(std::string_view bytes) override;
  Status endJob() override;

 private:
  std::string current_;
  std::vector<std::string> jobs_;
  std::string title_;
  std::vector<std::string> jobTitles_;
  int writes_ = 0;
  int failAtWrite_ = 0;
  int failuresLeft_ = 0;
  int notReadyLeft_ = 0;
};

}  // namespace gorven::test
