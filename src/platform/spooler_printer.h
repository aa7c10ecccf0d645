#pragma once

#include <memory>

#include "platform/printer.h"

namespace gorven {

// The system's print spooler: each job goes as one raw job to the default destination through `lp -o raw`.
// A missing default destination, one that does not accept jobs, and a failed submission are device faults.
std::unique_ptr<Printer> makeSpoolerPrinter();

}  // namespace gorven
