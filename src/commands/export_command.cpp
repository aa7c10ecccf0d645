#include "commands/export_command.h"

#include <memory>
#include <string>

#include "commands/arguments.h"
#include "commands/command_database.h"
#include "commands/command_output.h"
#include "gedcom/gedcom_export.h"
#include "platform/base/stamp_time.h"

namespace gorven {
namespace {

// The header of an export made now by this version of the program; a SOURCE_DATE_EPOCH that names no
// moment is a usage mistake, found before anything is written.
GedcomHeader headerOfNow(std::string_view version) {
  CalendarTime now;
  const Status status = stampTime(&now);
  if (!status.ok()) usageMistake(status.message());
  return GedcomHeader{std::string(version), now};
}

constexpr OptionRule kOptions[] = {
    {"-o", "FILE",
     "write to FILE, replaced whole when the export is done\n"
     "(a device or a pipe is written in place); standard\n"
     "output without -o or with -o -"},
};

int runExport(const Arguments& args, CommandContext& context) {
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  database.refuseAsOutput(args.value("-o"));
  const GedcomHeader header = headerOfNow(context.version);
  // CR LF, as in the chart files: a file and standard output get the same bytes, and the programs that
  // read GEDCOM take CR LF as they take LF.
  const std::unique_ptr<CheckedTextWriter> output = openCommandOutput(
      context.files, database.policy(), args.value("-o"), context.standardOutput, LineEnd::kCrLf);
  writeGedcom(database.db(), header, [&](std::string_view line) { output->writeLine(line); });
  output->close();
  return kExitDone;
}

}  // namespace

const Command kExportCommand{
    .name = "export",
    .summary = "the whole database as GEDCOM, for other genealogy programs",
    .operands = "FOLDER",
    .options = kOptions,
    .about =
        "Writes the whole database in FOLDER as GEDCOM 5.5.1, which genealogy programs\n"
        "import (GRAMPS, webtrees, ...): every individual with name, sex, birth and\n"
        "death, every family with husband, wife, marriage and children; UTF-8 text\n"
        "with CR LF line ends. A link that points nowhere is left out ('gorven check'\n"
        "names it). The header is dated now, in local time; when SOURCE_DATE_EPOCH is\n"
        "set, at the moment it names (seconds since 1970), in UTC.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake or a SOURCE_DATE_EPOCH that is not a\n"
        "number of seconds, 66 no database in FOLDER, 73 FILE cannot be created, 74 a\n"
        "read or write error.\n",
    .run = runExport,
};

}  // namespace gorven
