/*
 * Turns a failed file operation into an exception that carries the failure's message.
 */
#include "bench/checked_disk.h"

#include <stdexcept>

#include "platform/files/posix_file_system.h"

namespace gorven::bench {
namespace {

class EndTheBenchmark final : public FailurePolicy {
 public:
  void failed(const Status& failure) override { throw std::runtime_error(failure.message()); }
};

EndTheBenchmark endTheBenchmark;

}  // namespace

// `files` is built from `*disk`, so `disk` must stay declared before it in the struct.
CheckedDisk::CheckedDisk(const std::string& folder)
    : disk(makePosixFileSystem(folder)), files(*disk, endTheBenchmark), unfinished(folder) {}

}  // namespace gorven::bench
