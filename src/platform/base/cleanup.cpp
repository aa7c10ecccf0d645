#include "platform/base/cleanup.h"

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
  runFatalSignalCleanup();
  _exit(128 + signalNumber);
}

// Copies `path` into `out`; false when it does not fit.
bool copyPath(const std::string& path, std::array<char, PATH_MAX>* out) {
  if (path.size() >= out->size()) return false;
  std::memcpy(out->data(), path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

void removeOnAbnormalEnd(const std::string& path) {
  forgetOnAbnormalEnd(path);
  for (Slot& slot : slots) {
    if (slot.inUse) continue;
    if (!copyPath(path, &slot.path)) return;
    std::atomic_signal_fence(std::memory_order_release);
    slot.inUse = 1;
    return;
  }
}

void forgetOnAbnormalEnd(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.inUse && slot.path.data() == path) slot.inUse = 0;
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

void runFatalSignalCleanup() {
  runAbnormalEndCleanup();
  if (terminalRestorer != nullptr) terminalRestorer();
}

// A handler that does nothing rather than SIG_IGN: a handler is reset by exec, so the programs the printer
// runs still get the default action, which an ignored signal would pass on to them.
void failWritesToClosedPipes() {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
}

void endProgramOnSignals(void (*restoreTerminal)()) {
  terminalRestorer = restoreTerminal;
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) {
    sigaddset(&action.sa_mask, signalNumber);
  }
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT})
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace gorven
