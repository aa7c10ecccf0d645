#include "platform/base/cleanup.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string_view>

namespace gorven {
namespace {

constexpr std::initializer_list<int> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

// Plain static storage, so that a signal handler can read it without taking locks or memory. A slot's
// state is written last when it is filled and first when it is emptied, so the handler never sees half a
// slot.
enum SlotState : std::sig_atomic_t { kFree, kRegistered, kMade };
struct Slot {
  volatile std::sig_atomic_t state = kFree;
  std::array<char, PATH_MAX> path{};
  FileIdentity made;
};

std::array<Slot, 16> slots;
// The process groups of the programs being run; 0 where none.
std::array<volatile pid_t, 4> processGroups{};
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

Slot* slotOf(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.state != kFree && slot.path.data() == path) return &slot;
  }
  return nullptr;
}

void setState(Slot& slot, SlotState state) {
  std::atomic_signal_fence(std::memory_order_release);
  slot.state = state;
}

// Removes the file `path` if the path still names `made`. Safe in a signal handler.
void removeIfNamed(const char* path, FileIdentity made) {
  if (namesFile(path, made)) unlink(path);
}

// Removes the slot's file if its path still names the one this process made. Safe in a signal handler.
void removeIfMade(const Slot& slot) {
  if (slot.state != kMade) return;
  std::atomic_signal_fence(std::memory_order_acquire);
  removeIfNamed(slot.path.data(), slot.made);
}

// Kills each registered process group and waits a little for its leader, the program run, so that none
// outlives the program. Safe in a signal handler.
void killProcessGroups() {
  constexpr int kWaits = 100;
  constexpr timespec kWait{0, 10'000'000};
  for (volatile pid_t& group : processGroups) {
    const pid_t leader = group;
    if (leader == 0) continue;
    kill(-leader, SIGKILL);
    for (int waits = 0; waits < kWaits && waitpid(leader, nullptr, WNOHANG) == 0; ++waits)
      nanosleep(&kWait, nullptr);
    group = 0;
  }
}

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : kEndingSignals) sigaddset(&set, signalNumber);
  return set;
}

}  // namespace

void removeOnAbnormalEnd(const std::string& path) {
  forgetOnAbnormalEnd(path);
  for (Slot& slot : slots) {
    if (slot.state != kFree) continue;
    if (!copyPath(path, &slot.path)) return;
    setState(slot, kRegistered);
    return;
  }
}

void noteMadeFile(const std::string& path, FileIdentity made) {
  Slot* slot = slotOf(path);
  if (slot == nullptr) return;
  setState(*slot, kRegistered);
  slot->made = made;
  setState(*slot, kMade);
}

void forgetOnAbnormalEnd(const std::string& path) {
  if (Slot* slot = slotOf(path)) setState(*slot, kFree);
}

void removeMadeFile(const std::string& path) {
  Slot* slot = slotOf(path);
  if (slot == nullptr) return;
  removeIfMade(*slot);
  setState(*slot, kFree);
}

// The file goes before the path is forgotten, so that a signal in between still finds it registered.
void removeMadeFile(const std::string& path, FileIdentity made) {
  removeIfNamed(path.c_str(), made);
  forgetOnAbnormalEnd(path);
}

bool namesFile(const char* path, FileIdentity identity) {
  struct stat named;
  return lstat(path, &named) == 0 && named.st_dev == identity.device && named.st_ino == identity.inode;
}

void killOnAbnormalEnd(pid_t processGroup) {
  for (volatile pid_t& group : processGroups) {
    if (group != 0) continue;
    group = processGroup;
    return;
  }
}

void forgetProcessGroup(pid_t processGroup) {
  for (volatile pid_t& group : processGroups) {
    if (group == processGroup) group = 0;
  }
}

HeldSignals::HeldSignals() {
  const sigset_t ending = endingSignals();
  sigprocmask(SIG_BLOCK, &ending, &before_);
}

HeldSignals::~HeldSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

void HeldSignals::releaseInChild() const {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kEndingSignals) sigaction(signalNumber, &action, nullptr);
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

void runAbnormalEndCleanup() {
  for (Slot& slot : slots) {
    removeIfMade(slot);
    slot.state = kFree;
  }
}

void runFatalSignalCleanup() {
  killProcessGroups();
  runAbnormalEndCleanup();
  if (terminalRestorer != nullptr) terminalRestorer();
}

namespace {

// A handler that does nothing rather than SIG_IGN: a handler is reset by exec, so the programs the printer
// runs still get the default action, which an ignored signal would pass on to them. The write that the
// signal comes with fails then, with its error number.
void failWritesInsteadOf(int signalNumber) {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void failWritesToClosedPipes() { failWritesInsteadOf(SIGPIPE); }

void failWritesBeyondTheSizeLimit() { failWritesInsteadOf(SIGXFSZ); }

void endForLackOfResources(std::string_view line) {
  (void)!::write(STDERR_FILENO, line.data(), line.size());
  runFatalSignalCleanup();
  _exit(kExitOutOfMemory);
}

void endOutOfMemory() { endForLackOfResources("gorven: out of memory\n"); }

void endProgramOnSignals(void (*restoreTerminal)()) {
  terminalRestorer = restoreTerminal;
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  action.sa_mask = endingSignals();
  for (int signalNumber : kEndingSignals) sigaction(signalNumber, &action, nullptr);
}

}  // namespace gorven
