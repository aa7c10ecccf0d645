#include "commands/command_output.h"

#include "commands/command_failure.h"
#include "platform/files/descriptor_writer.h"

namespace gorven {

std::unique_ptr<CheckedTextWriter> openCommandOutput(FileSystem& files, FailurePolicy& policy,
                                                     const std::optional<std::string>& path,
                                                     int standardOutput, LineEnd lineEnd) {
  std::unique_ptr<TextWriter> file;
  if (!path || *path == "-") {
    file = makeDescriptorWriter(standardOutput, "standard output", lineEnd == LineEnd::kCrLf ? "\r\n" : "\n");
  } else {
    // Files keep the chart files' line ends, whatever the command. A device or a pipe is written in place:
    // /dev/null or a named pipe, which replacing would destroy.
    Status status = files.openDeviceForWriting(*path, "\r\n", &file);
    if (status.ok() && file == nullptr) status = files.createTextFile(*path, &file);
    if (!status.ok()) throw CommandFailure{kExitCannotCreate, status.message()};
  }
  return std::make_unique<CheckedTextWriter>(std::move(file), policy);
}

}  // namespace gorven
