#pragma once

namespace gorven::bench {

// The bytes the program holds on the heap through operator new, counted by the allocation functions of
// this file, which take the place of the standard ones in a benchmark that uses them.

// Starts the peak afresh at the bytes held now.
void resetHeapPeak();
// The most bytes held since the last reset, in megabytes.
double heapPeakMegabytes();

}  // namespace gorven::bench
