#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace gorven {

// Sets the printer lines of a text job as the pages of a PDF, which the spooler prints as it is: text that
// can be searched and copied, each sheet of the chart filled, the document titled. Drawing pages is the
// work of a layer above printing, which hands a typesetter to the spooler printer when it makes one.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  // The PDF of `lines` (code page 437 text, line ends and form feeds, without the old printer's control
  // sequences): a page for each sheet the old printer would have filled, the document titled `title`
  // (UTF-8). A failure is a device fault whose message names the cause.
  virtual Status typeset(std::string_view lines, const std::string& title, std::string* pdf) const = 0;
};

}  // namespace gorven
