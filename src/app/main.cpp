// gorven: Ahnentafel and descendant charts from the files of a PAF database.

#include <cstdio>
#include <memory>
#include <string>

#include "app/run_sequence.h"
#include "platform/console_factory.h"
#include "platform/posix_file_system.h"
#include "platform/spooler_printer.h"
#include "ui/program_end.h"

int main() {
  using namespace gorven;
  // Before anything is opened, so that no file takes the place of a closed standard descriptor.
  if (!openStandardDescriptors()) return kExitOutputFailed;
  int status = kExitNormal;
  std::string endMessage;
  {
    std::unique_ptr<Console> console = makeConsole();
    if (console == nullptr) return 3;  // the console has said why
    std::unique_ptr<FileSystem> files = makePosixFileSystem("");
    std::unique_ptr<Printer> printer = makeSpoolerPrinter();
    // Either way out of the dialogue unwinds it, which removes the unfinished files.
    try {
      status = runProgram(*console, *files, *printer);
      console->flush();
    } catch (const InputEnded&) {
      endMessage = "input ended before the program did; index kept.";
      status = kExitInputEnded;
    } catch (const OutputFailed& failure) {
      endMessage = failure.what();
      status = kExitOutputFailed;
    }
  }
  // The console is gone, so the terminal is itself again.
  if (!endMessage.empty()) std::fprintf(stderr, "gorven: %s\n", endMessage.c_str());
  return status;
}
