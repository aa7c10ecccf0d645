#include "commands/command_failure.h"

#include <cerrno>

namespace gorven {

void CommandFailurePolicy::failed(const Status& failure) {
  // As a program that SIGPIPE ends: the reader that has gone needs no message.
  if (failure.errorNumber() == EPIPE) throw CommandFailure{kExitReaderGone, ""};
  throw CommandFailure{failure.isDeviceFault() ? kExitUnavailable : kExitIoError, failure.message()};
}

}  // namespace gorven
