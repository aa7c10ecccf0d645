#pragma once

#include "platform/base/failure_policy.h"

namespace gorven::test {

// The failure policy of tests in which no operation may fail: a failure fails the test and throws
// std::runtime_error, which ends the operation.
FailurePolicy& failTheTest();

}  // namespace gorven::test
