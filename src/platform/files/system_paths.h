#pragma once

#include <string>

#include "platform/base/status.h"
#include "platform/files/posix_open.h"

namespace gorven {

// Paths into the system's own folders, /dev and /proc, which hold devices and processes rather than files.

// The open descriptor of this process that `path` names, or -1 for none: /dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N (and /proc/PID/fd/N or /proc/thread-self/fd/N of this process),
// or a link to any of them, followed link by link. The descriptor itself is never followed: its file may
// be a regular one that the shell opened, which the name does not replace.
int descriptorNamedBy(const std::string& path);

// Refuses a file to be made, replaced or removed at `path` when its folder, links resolved, lies in /dev or
// /proc: the system's devices and processes are never replaced by files nor removed.
Status refuseInSystemFolders(const PosixPath& path);

}  // namespace gorven
