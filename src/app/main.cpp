// gorven: Ahnentafel and descendant charts from the files of a PAF database.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_start.h"
#include "app/run_sequence.h"
#include "commands/commands.h"
#include "index/ancestor_index.h"
#include "pictures/text_pages.h"
#include "platform/base/shown_text.h"
#include "platform/files/posix_file_system.h"
#include "platform/printing/spooler_printer.h"
#include "platform/terminal/console_factory.h"
#include "ui/program_end.h"

int main(int argc, char** argv) {
  using namespace gorven;
  // Before anything is opened, so that no file takes the place of a closed standard descriptor.
  if (!openStandardDescriptors()) return kExitOutputFailed;
  if (argc > 1 && isCommand(argv[1]))
    return runCommandOfLine(std::vector<std::string>(argv + 1, argv + argc));
  CommandLine commandLine;
  std::string mistake;
  if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &commandLine, &mistake)) {
    std::fprintf(stderr, "gorven: %s\nTry 'gorven --help' for the options.\n",
                 withControlsShown(mistake).c_str());
    return kExitUsage;
  }
  if (commandLine.action != CommandLine::Action::kRun) {
    const std::string text = commandLine.action == CommandLine::Action::kHelp ? usageText() : versionText();
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitNormal : kExitOutputFailed;
  }
  int status = kExitNormal;
  std::string endMessage;
  {
    std::unique_ptr<Console> console = makeConsole();
    if (console == nullptr) return 3;  // the console has said why
    std::unique_ptr<FileSystem> files = makePosixFileSystem("");
    const TextPagesTypesetter typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter(commandLine.printer, typesetter);
    // Either way out of the dialogue unwinds it, which removes the unfinished files.
    try {
      status = runProgram(*console, *files, *printer);
      console->flush();
    } catch (const InputEnded&) {
      // The unwinding has removed an index the run had not finished; one that is there stays.
      endMessage = files->fileExists(kIndexFileName) ? "input ended before the program did; index kept."
                                                     : "input ended before the program did.";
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
