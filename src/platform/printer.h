#pragma once

#include <string_view>

#include "platform/status.h"

namespace gorven {

// The line printer: a stream of raw bytes (code page 437 text, line ends, form feeds and control
// sequences). The bytes of one chart form one job.
class Printer {
 public:
  virtual ~Printer() = default;

  // Checks that a printer is there to take a job; a DeviceFault Status when it is off line.
  virtual Status checkReady() = 0;
  // Adds bytes to the current job. A failed write has added nothing, so writing the same bytes again
  // after a fault is the retry.
  virtual Status write(std::string_view bytes) = 0;
  // Hands the job over for printing. A failed submission keeps the job, so calling endJob() again retries
  // it whole.
  virtual Status endJob() = 0;
};

}  // namespace gorven
