/*
 * Repeats partial writes until the whole range is out or one fails.
 */
#include "platform/base/system_call.h"

#include <unistd.h>

namespace gorven {

size_t writeAll(int fd, const void* data, size_t size, std::optional<off_t> offset) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = retryOnInterrupt([&] {
      // pwrite leaves the file's position alone, so the offset is advanced here: with 100 bytes
      // done from offset 50, the next write starts at 150.
      return offset ? pwrite(fd, bytes + done, size - done, *offset + static_cast<off_t>(done))
                    : ::write(fd, bytes + done, size - done);
    });
    if (n < 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

}  // namespace gorven
