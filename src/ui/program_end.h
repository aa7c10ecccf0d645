#pragma once

namespace gorven {

// Thrown to end the program at once: after abort at the recovery prompt, or after quit at the
// search-again question. Unwinding closes every open file; the program turns it into its exit status.
struct ProgramEnd {
  int exitStatus;
};

// Exit statuses of the program.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitAborted = 1;
inline constexpr int kExitInputEnded = 2;
// Script mode: the transcript could not be written (or the program started without standard descriptors
// and could not open the null device on them).
inline constexpr int kExitOutputFailed = 4;

}  // namespace gorven
