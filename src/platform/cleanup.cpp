/*
 * Keeps a fixed table of absolute paths that a signal handler can unlink without allocating.
 * Ordinary code registers and forgets paths; on a handled signal the handler walks the table,
 * calls the terminal restorer if there is one, and leaves. A slot's inUse flag is what the two
 * sides share: a path is complete before its flag goes up.
 */
#include "platform/cleanup.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <initializer_list>

namespace gorven {
namespace {

// Plain static storage, so that a signal handler can read it without taking locks or memory.
struct Slot {
  volatile std::sig_atomic_t inUse = 0;
  std::array<char, PATH_MAX> path{};
};

std::array<Slot, 8> slots;
void (*volatile terminalRestorer)() = nullptr;

void endOnSignal(int signalNumber) {
  runAbnormalEndCleanup();
  if (terminalRestorer != nullptr) terminalRestorer();
  // _exit skips exit handlers and static destructors, which may not run inside a signal handler.
  // SIGINT (2) gives status 130.
  _exit(128 + signalNumber);
}

// The absolute form of `path`, or false when it does not fit.
bool absolutePath(const std::string& path, std::array<char, PATH_MAX>* out) {
  std::string full = path;
  if (path.empty() || path.front() != '/') {
    std::array<char, PATH_MAX> directory{};
    if (getcwd(directory.data(), directory.size()) == nullptr) return false;
    full = std::string(directory.data()) + "/" + path;
  }
  // The terminating zero needs room too, so a path of exactly PATH_MAX characters is refused.
  if (full.size() >= out->size()) return false;
  std::memcpy(out->data(), full.c_str(), full.size() + 1);
  return true;
}

}  // namespace

void removeOnAbnormalEnd(const std::string& path) {
  // Dropping an earlier entry first keeps a path registered twice from taking two slots.
  forgetOnAbnormalEnd(path);
  for (Slot& slot : slots) {
    if (slot.inUse) continue;
    if (!absolutePath(path, &slot.path)) return;
    // Keeps the compiler from raising the flag before the path is stored, which would let the
    // handler unlink a half-written name.
    std::atomic_signal_fence(std::memory_order_release);
    slot.inUse = 1;
    return;
  }
}

void forgetOnAbnormalEnd(const std::string& path) {
  std::array<char, PATH_MAX> full{};
  if (!absolutePath(path, &full)) return;
  for (Slot& slot : slots) {
    if (slot.inUse && std::strcmp(slot.path.data(), full.data()) == 0) slot.inUse = 0;
  }
}

void runAbnormalEndCleanup() {
  for (Slot& slot : slots) {
    if (!slot.inUse) continue;
    std::atomic_signal_fence(std::memory_order_acquire);
    unlink(slot.path.data());
    slot.inUse = 0;
  }
}

void endProgramOnSignals(void (*restoreTerminal)()) {
  terminalRestorer = restoreTerminal;
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) {
    // Blocks all five during the handler, so that a second one cannot interrupt the cleanup.
    sigaddset(&action.sa_mask, signalNumber);
  }
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT})
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace gorven
