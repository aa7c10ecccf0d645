#include "commands/command_failure.h"

namespace gorven {

void CommandFailurePolicy::failed(const Status& failure) {
  throw CommandFailure{failure.isDeviceFault() ? kExitUnavailable : kExitIoError, failure.message()};
}

}  // namespace gorven
