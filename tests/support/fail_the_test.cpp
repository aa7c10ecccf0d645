/*
 * Records the failure with ADD_FAILURE, which does not leave the function, so the throw after it
 * is still reached; one stateless object serves every caller.
 */
#include "tests/support/fail_the_test.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gorven::test {
namespace {

class FailTheTest final : public FailurePolicy {
 public:
  void failed(const Status& failure) override {
    ADD_FAILURE() << "an operation failed: " << failure.message();
    throw std::runtime_error(failure.message());
  }
};

}  // namespace

FailurePolicy& failTheTest() {
  static FailTheTest policy;
  return policy;
}

}  // namespace gorven::test
