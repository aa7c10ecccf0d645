#include "app/command_start.h"

#include <unistd.h>

#include <memory>

#include "commands/commands.h"
#include "pictures/text_pages.h"
#include "platform/base/cleanup.h"
#include "platform/files/posix_file_system.h"
#include "platform/printing/spooler_printer.h"
#include "platform/terminal/progress_line.h"
#include "version.h"

namespace gorven {

int runCommandOfLine(const std::vector<std::string>& arguments) {
  // A signal that ends a command erases its progress line, as the end of its work would have.
  endProgramOnSignals(eraseProgressLine);
  failWritesToClosedPipes();
  const std::unique_ptr<FileSystem> files = makePosixFileSystem("");
  const TextPagesTypesetter typesetter;
  CommandContext context{
      *files, STDOUT_FILENO, STDERR_FILENO,
      [&](SpoolerSettings settings) { return makeSpoolerPrinter(std::move(settings), typesetter); },
      kVersion};
  return runCommand(arguments, context);
}

}  // namespace gorven
