#pragma once

#include <functional>

#include "ui/program_end.h"

namespace gorven::test {

// The exit status with which `run` ends the program, or -1 when it returns.
inline int exitStatusOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  }
  return -1;
}

}  // namespace gorven::test
