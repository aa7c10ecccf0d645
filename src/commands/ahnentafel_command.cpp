/*
 * Runs the command that writes a base individual's ancestors as an Ahnentafel chart. The arguments
 * settle the database, the base and the targets; AncestorEntries then walks the ancestry and hands
 * each entry to a listing, which writes through the opened output. With --once, RepeatedAncestors
 * decides between a full entry and a reference, and whether the walk goes on above it. The listing
 * is finished only after the walk.
 */
#include "commands/ahnentafel_command.h"

#include <memory>
#include <optional>

#include "charts/ahnentafel_chart.h"
#include "charts/repeated_ancestors.h"
#include "commands/chart_targets.h"
#include "commands/command_database.h"
#include "commands/command_progress.h"
#include "commands/person_lookup.h"
#include "index/ancestor_entries.h"

namespace gorven {
namespace {

// Every entry in full, in the order of the index.
void listEveryEntry(AncestorEntries& entries, AhnentafelListing& listing, CommandProgress& progress) {
  const uint64_t total = entries.counts().entries;
  uint64_t done = 0;
  entries.forEach([&](const IndexEntry& entry) {
    listing.add(entry);
    progress.entriesWritten("chart", ++done, total);
  });
}

// Each ancestor in full once, at the lowest number, and a reference at every further number.
void listEachAncestorOnce(AncestorEntries& entries, AhnentafelListing& listing, CommandProgress& progress) {
  RepeatedAncestors repeated;
  uint64_t done = 0;
  // The second callback relies on the first: listsAbove may be asked only about an entry that
  // earlierNumber has seen. If one individual holds 73 and 129, 73 is listed in full, 129 becomes
  // a reference to 73, and 258 and 259, the parents' numbers above 129, are not listed.
  entries.forEach(
      [&](const IndexEntry& entry) {
        if (const std::optional<double> lower = repeated.earlierNumber(entry)) {
          listing.addReference(entry, *lower);
        } else {
          listing.add(entry);
        }
        // No total is passed, since the count of entries includes those that a reference cuts off
        // from the walk.
        progress.entriesWritten("chart", ++done, 0);
      },
      [&](const IndexEntry& entry) { return repeated.listsAbove(entry); });
}

constexpr OptionRule kOptions[] = {
    {"--base", "RIN", "the base individual, number 1 of the chart (RIN 1 unless\ngiven)"},
    {"--once", "",
     "each ancestor in full only at the lowest number held;\n"
     "at each further number one line that refers to it\n"
     "(\" 129  SURNAME, Given (37) see 73\"), and the ancestors\n"
     "above it are not listed again"},
};

int runAhnentafel(const Arguments& args, CommandContext& context) {
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const Rin base = baseOption(database, args);
  // Comes before open(), so that a refused name ends the command before an output is made for it.
  database.refuseAsOutput(args.value("-o"));
  // Declared before the output, and so destroyed after it: the printer sink works on the printer
  // that the targets own.
  ChartTargets targets(args, context, database.policy());
  CommandProgress progress(context, args, targets.writesStandardOutput());
  AncestorEntries entries(database.store(), base, kIndexEntryBound,
                          [&](uint64_t paths) { progress.pathsCounted(paths); });

  // The chart goes where the dialogue's disk file goes, and to the printer as after P.
  const std::unique_ptr<ChartOutput> output = targets.open();
  AhnentafelListing listing(database.db(), *output);
  if (args.has("--once")) {
    listEachAncestorOnce(entries, listing, progress);
  } else {
    listEveryEntry(entries, listing, progress);
  }
  listing.finish();
  progress.end();
  return kExitDone;
}

}  // namespace

// The shared options are those ChartTargets reads from the same arguments; without them here, -o
// or --print would be refused as unknown.
const Command kAhnentafelCommand{
    .name = "ahnentafel",
    .summary = "the Ahnentafel chart of a base individual",
    .operands = "FOLDER",
    .options = kOptions,
    .sharedOptions = ChartTargets::kOptions,
    .about =
        "Writes the Ahnentafel chart of the base individual of the database in FOLDER:\n"
        "every ancestor in number order, generation by generation, the bytes the\n"
        "dialogue writes to AHNENTAF.TXT (UTF-8, CR LF line ends), or as a PDF the pages\n"
        "the chart prints, one PDF page for each. Nothing is written to the working\n"
        "folder.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake, 65 no individual has the RIN, 66 no\n"
        "database in FOLDER, 69 the printer cannot take the job, 73 FILE cannot be\n"
        "created, 74 a read or write error.\n",
    .run = runAhnentafel,
};

}  // namespace gorven
