/*
 * Replaces the global operator new and delete so that the heap bytes held, and their peak, are
 * counted in two atomics.
 */
#include "bench/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace gorven::bench {
namespace {

std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

void* allocate(size_t size) {
  // A request of zero bytes must still yield a distinct non-null pointer.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  // The usable size is counted because release can ask for the same figure without being told the
  // requested size.
  const size_t now = held += malloc_usable_size(memory);
  size_t seen = peak.load();
  // A failed exchange reloads seen, so the loop ends once another thread has stored a higher peak.
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return memory;
}

void release(void* memory) {
  if (memory == nullptr) return;
  held -= malloc_usable_size(memory);
  std::free(memory);
}

}  // namespace

void resetHeapPeak() { peak = held.load(); }

double heapPeakMegabytes() { return static_cast<double>(peak.load()) / (1024.0 * 1024.0); }

}  // namespace gorven::bench

void* operator new(size_t size) { return gorven::bench::allocate(size); }
void* operator new[](size_t size) { return gorven::bench::allocate(size); }
void operator delete(void* memory) noexcept { gorven::bench::release(memory); }
void operator delete[](void* memory) noexcept { gorven::bench::release(memory); }
void operator delete(void* memory, size_t) noexcept { gorven::bench::release(memory); }
void operator delete[](void* memory, size_t) noexcept { gorven::bench::release(memory); }
