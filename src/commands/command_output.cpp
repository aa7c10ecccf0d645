/*
 * Opens where a command's output goes and turns failures to create it into a CommandFailure.
 * Standard output gets a descriptor writer, a path is tried as a device and then as an ordinary
 * file, and either writer is wrapped so that later failures reach the policy. ByteOutput builds on
 * this for output without line ends.
 */
#include "commands/command_output.h"

#include <stdexcept>

#include "commands/command_failure.h"
#include "platform/files/descriptor_writer.h"

namespace gorven {

std::unique_ptr<CheckedTextWriter> openCommandOutput(FileSystem& files, FailurePolicy& policy,
                                                     const std::optional<std::string>& path,
                                                     int standardOutput, LineEnd lineEnd) {
  const bool bytes = lineEnd == LineEnd::kNone;
  std::unique_ptr<TextWriter> file;
  if (isStandardOutput(path)) {
    file = makeDescriptorWriter(standardOutput, "standard output",
                                bytes                       ? ""
                                : lineEnd == LineEnd::kCrLf ? "\r\n"
                                                            : "\n");
  } else {
    // Files of lines keep the chart files' line ends, whatever the command. A device or a pipe is written
    // in place: /dev/null or a named pipe, which replacing would destroy.
    Status status = files.openDeviceForWriting(*path, bytes ? "" : "\r\n", &file);
    // An ok status with file still null means the path was not opened as a device, so the ordinary
    // file is tried. Each step runs only if the one before succeeded, and the first failure is the
    // one reported.
    if (status.ok() && file == nullptr) status = files.checkWritable(*path);
    if (status.ok() && file == nullptr) {
      status = bytes ? files.createByteFile(*path, &file) : files.createTextFile(*path, &file);
    }
    if (!status.ok()) throw CommandFailure{kExitCannotCreate, status.message()};
  }
  return std::make_unique<CheckedTextWriter>(std::move(file), policy);
}

ByteOutput::ByteOutput(FileSystem& files, FailurePolicy& policy, const std::optional<std::string>& path,
                       int standardOutput)
    : shownName_(isStandardOutput(path) ? "standard output" : *path),
      output_(openCommandOutput(files, policy, path, standardOutput, LineEnd::kNone)) {}

void ByteOutput::write(const std::function<std::string()>& draw) {
  std::string bytes;
  // The bytes are complete before any is written, so a failed drawing writes nothing. The
  // parameter hides the member of the same name, hence this->.
  this->draw([&] { bytes = draw(); });
  writePart(bytes);
  close();
}

// Only std::runtime_error is translated; a CommandFailure thrown by writePart inside the step
// passes through with its own status.
void ByteOutput::draw(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::runtime_error& failure) {
    throw CommandFailure{kExitCannotCreate, "cannot draw " + shownName_ + ": " + failure.what()};
  }
}

}  // namespace gorven
