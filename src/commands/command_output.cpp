#include "commands/command_output.h"

#include "commands/command_failure.h"
#include "platform/files/descriptor_writer.h"

namespace gorven {

std::unique_ptr<CheckedTextWriter> openCommandOutput(FileSystem& files, FailurePolicy& policy,
                                                     const std::optional<std::string>& path,
                                                     int standardOutput, LineEnd lineEnd) {
  const bool bytes = lineEnd == LineEnd::kNone;
  std::unique_ptr<TextWriter> file;
  if (!path || *path == "-") {
    file = makeDescriptorWriter(standardOutput, "standard output",
                                bytes                       ? ""
                                : lineEnd == LineEnd::kCrLf ? "\r\n"
                                                            : "\n");
  } else {
    // Files of lines keep the chart files' line ends, whatever the command. A device or a pipe is written
    // in place: /dev/null or a named pipe, which replacing would destroy.
    Status status = files.openDeviceForWriting(*path, bytes ? "" : "\r\n", &file);
    if (status.ok() && file == nullptr) {
      status = bytes ? files.createByteFile(*path, &file) : files.createTextFile(*path, &file);
    }
    if (!status.ok()) throw CommandFailure{kExitCannotCreate, status.message()};
  }
  return std::make_unique<CheckedTextWriter>(std::move(file), policy);
}

}  // namespace gorven
