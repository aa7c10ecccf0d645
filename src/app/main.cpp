// gorven: Ahnentafel and descendant charts from the files of a PAF database.

#include <cstdio>
#include <memory>

#include "app/run_sequence.h"
#include "platform/console_factory.h"
#include "platform/posix_file_system.h"
#include "platform/spooler_printer.h"
#include "ui/program_end.h"

int main() {
  using namespace gorven;
  int status = kExitNormal;
  bool inputEnded = false;
  {
    std::unique_ptr<Console> console = makeConsole();
    if (console == nullptr) return 3;  // the console has said why
    std::unique_ptr<FileSystem> files = makePosixFileSystem("");
    std::unique_ptr<Printer> printer = makeSpoolerPrinter();
    try {
      status = runProgram(*console, *files, *printer);
    } catch (const InputEnded&) {
      inputEnded = true;
      status = kExitInputEnded;
    }
  }
  // The console is gone, so the terminal is itself again.
  if (inputEnded) std::fputs("gorven: input ended before the program did; index kept.\n", stderr);
  return status;
}
