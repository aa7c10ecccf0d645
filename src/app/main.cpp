// gorven: Ahnentafel and descendant charts from the files of a PAF database.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_start.h"
#include "app/dialogue_ending.h"
#include "commands/commands.h"
#include "pictures/text_pages.h"
#include "platform/base/cleanup.h"
#include "platform/base/shown_text.h"
#include "platform/files/posix_file_system.h"
#include "platform/files/posix_folder_listing.h"
#include "platform/files/posix_home_folder.h"
#include "platform/files/posix_unfinished_files.h"
#include "platform/printing/spooler_printer.h"
#include "platform/terminal/console_factory.h"
#include "ui/program_end.h"

int main(int argc, char** argv) {
  using namespace gorven;
  // Before anything is opened, so that no file takes the place of a closed standard descriptor.
  if (!openStandardDescriptors()) return kExitOutputFailed;
  failWritesBeyondTheSizeLimit();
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
  DialogueEnding ending;
  {
    std::unique_ptr<Console> console = makeConsole();
    if (console == nullptr) return 3;  // the console has said why
    std::unique_ptr<FileSystem> files = makePosixFileSystem("");
    PosixFolderListing folders;
    PosixHomeFolder home;
    PosixUnfinishedFiles unfinished;
    const TextPagesTypesetter typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter(commandLine.printer, typesetter);
    ending = runDialogueToItsEnd(*console, {*files, folders, home, unfinished}, *printer);
  }
  // The console is gone, so the terminal is itself again.
  if (!ending.message.empty()) std::fprintf(stderr, "gorven: %s\n", ending.message.c_str());
  return ending.exitStatus;
}
