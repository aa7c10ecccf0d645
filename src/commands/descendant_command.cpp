/*
 * Charts one line of descent between two individuals. The names are resolved to RINs in the
 * database, the ancestor index of the base is built, and the lines between the two are sought in
 * it. One line is chosen and printed, or the answer is that there is none. The index entries serve
 * both the search and the printing, so they live until the chart is done.
 */
#include "commands/descendant_command.h"

#include <memory>
#include <optional>

#include "charts/descendant_chart.h"
#include "commands/chart_targets.h"
#include "commands/command_database.h"
#include "commands/command_progress.h"
#include "commands/person_lookup.h"
#include "index/ancestor_entries.h"
#include "platform/base/cp437.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

constexpr OptionRule kOptions[] = {
    {.name = "--ancestor", .value = "WHO", .help = "the first individual of the line", .required = true},
    {.name = "--descendant", .value = "WHO", .help = "the last individual of the line", .required = true},
    {"--base", "RIN",
     "the base individual of the ancestor index the line is\n"
     "sought in (the descendant unless given)"},
    {"--nearest", "", "chart the line of the fewest generations"},
    {"--title", "TEXT", "the chart's title (none unless given)"},
};

int runDescendant(const Arguments& args, CommandContext& context) {
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const std::string ancestorWho = args.required("--ancestor");
  const std::string descendantWho = args.required("--descendant");
  const Rin ancestor = individualNamed(context, database, "--ancestor", ancestorWho);
  const Rin descendant = individualNamed(context, database, "--descendant", descendantWho);
  const std::optional<std::string> baseText = args.value("--base");
  // Unlike the two ends of the line, the base is taken as a RIN and not as a name. With another
  // base than the descendant, the search covers that individual's ancestor index, so a real
  // descendant may be reported as none there.
  const Rin base = baseText ? rinOfOption(database, "--base", *baseText) : descendant;
  // Has to precede targets.open() below, so that a database file named with -o is refused before
  // it could be replaced.
  database.refuseAsOutput(args.value("-o"));
  ChartTargets targets(args, context, database.policy());
  CommandProgress progress(context, args);
  AncestorEntries entries(database.store(), base, kIndexEntryBound,
                          [&](uint64_t paths) { progress.pathsCounted(paths); });
  // The progress line shares standard error with the messages below, so it is erased before they
  // are written.
  progress.end();
  const LinesOfDescent lines = findLinesOfDescent(entries, ancestor, descendant);
  // Both choices are members of lines, so this refers to one of them without a copy, and lines
  // must outlive it.
  const std::optional<LineOfDescent>& line = args.has("--nearest") ? lines.nearest : lines.dialogues;
  // This answer returns before targets.open(), with a status that tells it from a failure.
  if (!line) {
    sayOnStandardError(context, "gorven: individual " + bareNumber(descendant.value()) +
                                    " is not a descendant of " + bareNumber(ancestor.value()) +
                                    " in the ancestor index of base RIN " + bareNumber(base.value()));
    return kExitAnswerIsNo;
  }

  // Relies on a nearest line being there whenever the chosen one is. With --nearest both are the
  // same line, so the note is not given. A chosen line of 6 persons beside a nearest of 4 is
  // reported as 6 generations against 4; the chart is still written.
  if (personsOnLine(*lines.nearest) < personsOnLine(*line)) {
    sayOnStandardError(context, "gorven: this line has " + std::to_string(personsOnLine(*line)) +
                                    " generations; the shortest has " +
                                    std::to_string(personsOnLine(*lines.nearest)) + " (--nearest charts it)");
  }
  // The chart goes where the dialogue's disk file goes, and to the printer as after B.
  const std::unique_ptr<ChartOutput> output = targets.open();
  // The entries hold every person of a line found in them, so the chart is always complete.
  // The title keeps the letters code page 437 has, as the dialogue's does.
  printDescentChart(database.db(), entries, *output, *line, descendant,
                    cp437ToUtf8(utf8ToCp437(args.value("--title").value_or(""))));
  return kExitDone;
}

}  // namespace

// A const object at namespace scope is private to its source file by default; the extern
// declaration in the header included above makes this one visible to the table of commands.
const Command kDescendantCommand{
    .name = "descendant",
    .summary = "the descendant chart of a line of descent",
    .operands = "FOLDER",
    .options = kOptions,
    .sharedOptions = ChartTargets::kOptions,
    .about =
        "Writes the descendant chart of the line from the ancestor down to the\n"
        "descendant in the database in FOLDER, the bytes the dialogue writes to\n"
        "descdat.txt (UTF-8, CR LF line ends) for the same choices and title, or as a\n"
        "PDF the pages the chart prints. WHO is a RIN or a name as the charts write\n"
        "names, SURNAME or \"SURNAME, Given\" (see gorven find); a name must name one\n"
        "individual. Where the ancestor stands on several lines, the line is the\n"
        "dialogue's, and standard error tells when a shorter one is there. Nothing is\n"
        "written to the working folder.\n",
    .exitStatuses =
        "Exit status: 0 done, 1 not a descendant, 64 a usage mistake, 65 no individual\n"
        "has the RIN or a name names nobody or several (listed on standard error), 66\n"
        "no database in FOLDER, 69 the printer cannot take the job, 73 FILE cannot be\n"
        "created, 74 a read or write error.\n",
    .run = runDescendant,
};

}  // namespace gorven
