#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/failure_policy.h"
#include "platform/files/checked_files.h"
#include "platform/files/file_system.h"

namespace gorven {

// How the lines of a command's output end: CR LF as in the chart files (and GEDCOM), LF for the lines a
// command answers with (find, summary, check); none for an output of bytes, such as a picture, which is
// written as one "line".
enum class LineEnd { kCrLf, kLf, kNone };

// Whether the output file `path` of a command is standard output: no path, or "-".
inline bool isStandardOutput(const std::optional<std::string>& path) { return !path || *path == "-"; }

// The file a command writes its output to: `path`, written whole (its lines go to a stand-in beside it,
// renamed over it when the output is closed, so no link is followed and an unfinished output leaves the
// old file as it was), or standard output (the descriptor `standardOutput`) when there is no path or it is
// "-". A character device or a pipe (/dev/null, a named pipe) is written in place, with the lines of a file.
// A file that cannot be created, or one that is there and that the user may not write (which is not
// replaced, as cp does not replace it), throws CommandFailure with EX_CANTCREAT; later failures go to
// `policy`.
std::unique_ptr<CheckedTextWriter> openCommandOutput(FileSystem& files, FailurePolicy& policy,
                                                     const std::optional<std::string>& path,
                                                     int standardOutput, LineEnd lineEnd = LineEnd::kCrLf);

// A command's output of bytes, a picture: opened as openCommandOutput opens it when the command starts, so
// that a file that cannot be created ends the command before its work, and written whole at its end, or
// piece by piece as it is drawn.
class ByteOutput {
 public:
  ByteOutput(FileSystem& files, FailurePolicy& policy, const std::optional<std::string>& path,
             int standardOutput);

  // Writes the bytes `draw` gives, the whole output, and closes it: only now does a file take its name. A
  // picture that cannot be drawn (std::runtime_error) throws CommandFailure with EX_CANTCREAT and the
  // cause; memory exhausted is std::bad_alloc, as anywhere.
  void write(const std::function<std::string()>& draw);

  // Runs `step`, a step of drawing the output whose bytes it writes (writePart): a picture that cannot be
  // drawn throws as write() throws.
  void draw(const std::function<void()>& step);
  // Writes the next bytes of the output.
  void writePart(std::string_view bytes) { output_->writeLine(bytes); }
  // Ends the output: only now does a file take its name.
  void close() { output_->close(); }

 private:
  std::string shownName_;
  std::unique_ptr<CheckedTextWriter> output_;
};

}  // namespace gorven
