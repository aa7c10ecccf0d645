#pragma once

#include <string_view>

#include "platform/base/status.h"

namespace gorven {

// The old printer took 80 characters a line between its margins and broke longer lines before the
// character that no longer fitted.
inline constexpr int kPrinterColumns = 80;

// The line printer: a stream of printer lines (code page 437 text, line ends, form feeds) and the old
// printer's control sequences. The bytes of one chart form one job.
class Printer {
 public:
  virtual ~Printer() = default;

  // Checks that a printer is there to take a job; a DeviceFault Status when it is not, with one line that
  // names the cause for the user.
  virtual Status checkReady() = 0;
  // The title of the current job, in UTF-8 ("GORVEN Ahnentafel chart of ..."), which a spooler lists the
  // job by and a PDF printer names its file after. It holds until the job is handed over; a job given none
  // has none.
  virtual void titleJob(std::string_view title) = 0;
  // Adds the bytes of printer lines to the current job. A failed write has added nothing, so writing the
  // same bytes again after a fault is the retry.
  virtual Status write(std::string_view bytes) = 0;
  // Adds a control sequence of the old printer (set-up and reset codes) to the current job, whole: a
  // printer that cannot take them leaves them out. Fails and retries as write() does.
  virtual Status writeControl(std::string_view bytes) = 0;
  // Hands the job over for printing. A failed submission keeps the job, so calling endJob() again retries
  // it whole.
  virtual Status endJob() = 0;
};

}  // namespace gorven
