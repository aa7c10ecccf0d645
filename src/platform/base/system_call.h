#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <optional>

namespace gorven {

// Calls `call`, a system call that returns a negative number when it fails (read, write, waitpid, ...),
// again as long as a signal interrupts it (EINTR). Returns the result of the last call; errno tells the
// cause of a failure.
template <typename Call>
auto retryOnInterrupt(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// Writes the `size` bytes at `data` to `fd`, at `offset` when one is given, else at the file's position, as
// many writes as it takes. Returns how many were written: all of them, unless a write failed, when errno
// tells why.
size_t writeAll(int fd, const void* data, size_t size, std::optional<off_t> offset = std::nullopt);

}  // namespace gorven
