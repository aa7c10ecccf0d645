#include "platform/base/cleanup.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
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
std::array<Slot, 4> folderSlots;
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

template <size_t kSlots>
void forget(std::array<Slot, kSlots>& registry, const std::string& path) {
  for (Slot& slot : registry) {
    if (slot.inUse && slot.path.data() == path) slot.inUse = 0;
  }
}

template <size_t kSlots>
void remember(std::array<Slot, kSlots>& registry, const std::string& path) {
  forget(registry, path);
  for (Slot& slot : registry) {
    if (slot.inUse) continue;
    if (!copyPath(path, &slot.path)) return;
    std::atomic_signal_fence(std::memory_order_release);
    slot.inUse = 1;
    return;
  }
}

template <size_t kSlots>
void removeRegistered(std::array<Slot, kSlots>& registry, void (*remove)(const char* path)) {
  for (Slot& slot : registry) {
    if (!slot.inUse) continue;
    std::atomic_signal_fence(std::memory_order_acquire);
    remove(slot.path.data());
    slot.inUse = 0;
  }
}

void removeFile(const char* path) { unlink(path); }

// The head of an entry that the getdents64 system call reads (linux_dirent64), its name behind it. The
// system call rather than readdir, which may take memory and so is not safe in a signal handler.
struct FolderEntryHead {
  uint64_t inode;
  int64_t nextOffset;
  unsigned short length;
  unsigned char type;
};

// Removes the files among the entries in `bytes`, read from the open folder `folder`.
void removeFilesAmong(int folder, const char* bytes, size_t size) {
  for (size_t at = 0; at + sizeof(FolderEntryHead) <= size;) {
    FolderEntryHead head;
    std::memcpy(&head, bytes + at, sizeof head);
    if (head.length == 0) return;
    const char* name = bytes + at + offsetof(struct FolderEntryHead, type) + 1;
    const bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
    if (!dots) unlinkat(folder, name, 0);
    at += head.length;
  }
}

}  // namespace

void removeFolderAndFiles(const char* path) {
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder >= 0) {
    alignas(8) std::array<char, 4096> entries;
    for (long n; (n = syscall(SYS_getdents64, folder, entries.data(), entries.size())) > 0;) {
      removeFilesAmong(folder, entries.data(), static_cast<size_t>(n));
    }
    close(folder);
  }
  rmdir(path);
}

void removeOnAbnormalEnd(const std::string& path) { remember(slots, path); }
void forgetOnAbnormalEnd(const std::string& path) { forget(slots, path); }
void removeFolderOnAbnormalEnd(const std::string& path) { remember(folderSlots, path); }
void forgetFolderOnAbnormalEnd(const std::string& path) { forget(folderSlots, path); }

void runAbnormalEndCleanup() {
  removeRegistered(slots, removeFile);
  removeRegistered(folderSlots, removeFolderAndFiles);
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
