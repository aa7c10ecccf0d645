/*
 * Writes the descendants of one individual, as a report or as JSON lines. The options are read
 * first, then the database is opened and the base resolved, and the whole descendancy is gathered
 * before either form is written from it. Loops in the records do not stop the output: they are
 * told afterwards and change only the exit status.
 */
#include "commands/descendants_command.h"

#include <memory>
#include <optional>

#include "commands/chart_targets.h"
#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/family_json.h"
#include "commands/kinship_family.h"
#include "commands/person_lookup.h"
#include "commands/picture_options.h"
#include "descendants/descendancy.h"
#include "descendants/descendants_report.h"

namespace gorven {
namespace {

// The generations a report or a tree may be asked for: more than anyone has recorded.
constexpr int kMostGenerations = 100;

// No option means the register numbering, while an unknown name is a usage mistake; the last line
// relies on usageMistake not returning.
Numbering numberingOption(const Arguments& args) {
  const std::optional<std::string> name = args.value("--numbering");
  if (!name) return Numbering::kRegister;
  const std::optional<Numbering> numbering = numberingNamed(*name);
  if (!numbering)
    usageMistake("option '--numbering' takes register, daboville or henry, not '" + *name + "'");
  return *numbering;
}

// JSON goes to a file or standard output, never to the printer or a PDF.
void refuseChartOptions(const Arguments& args) {
  // -o is not in this list because JSON may go to a file too. An option that directs or shapes the
  // printed chart has to be added here, or it would be accepted with --json and have no effect.
  for (const char* option : {"--format", "--paper", "--print", "--printer", "--print-as"}) {
    if (args.has(option)) usageMistake("option '" + std::string(option) + "' does not go with '--json'");
  }
}

// Writes one object on each line, ending in LF and not in the CR LF of the text report. The output
// is opened here, after the descendancy has been gathered, so a failure while gathering leaves an
// existing file untouched.
void writeJson(const CommandContext& context, CommandDatabase& database, const Arguments& args,
               const Descendancy& descendancy, Numbering numbering) {
  const std::unique_ptr<CheckedTextWriter> output = openCommandOutput(
      context.files, database.policy(), args.value("-o"), context.standardOutput, LineEnd::kLf);
  // The numbers are worked out once for the whole descendancy, then passed with each place, the
  // index of a descendant in descendancy.descendants.
  const std::vector<std::string> numbers = descendantNumbers(descendancy, numbering);
  for (size_t place = 0; place < descendancy.descendants.size(); ++place) {
    output->writeLine(descendantJson(descendancy, numbers, place));
  }
  // A file takes its name only on closing; leaving this out would lose the output.
  output->close();
}

constexpr OptionRule kOptions[] = {
    {.name = "--base",
     .value = "WHO",
     .help = "the individual whose descendants are given",
     .required = true},
    {"--generations", "N",
     "the generations given, the base's the first, from 1 to\n"
     "100 (all of them unless given)"},
    {"--numbering", "register|daboville|henry",
     "register (a running number, 1, 2, 3), daboville (1.2.3)\n"
     "or henry (123, the tenth child A); register unless given"},
    {"--json", "", "one JSON object a descendant instead of the text"},
};

int runDescendants(const Arguments& args, CommandContext& context) {
  // These options are checked before the database is opened, so a mistake in them is reported as
  // one even when the folder is missing as well.
  const int generations = generationsOption(args, kMostGenerations, 0);
  const Numbering numbering = numberingOption(args);
  const bool json = args.has("--json");
  // Must be refused here: with --json no ChartTargets is built below, so nothing later would look
  // at these options.
  if (json) refuseChartOptions(args);
  const std::string baseText = args.required("--base");
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const Rin base = individualNamed(context, database, "--base", baseText);
  // Covers both forms of output, since the JSON and the report take their file from the same -o.
  database.refuseAsOutput(args.value("-o"));
  // Stays null with --json; it is dereferenced only in the branch that writes the report.
  std::unique_ptr<ChartTargets> targets;
  if (!json) targets = std::make_unique<ChartTargets>(args, context, database.policy());
  const Descendancy descendancy = gatherDescendancy(database.store(), base, generations);
  if (json) {
    writeJson(context, database, args, descendancy, numbering);
  } else {
    writeDescendantsReport(descendancy, numbering, *targets->open());
  }
  // Called after the output is written, so a descendancy with loops ends with status 65 although
  // its report or JSON is whole.
  return tellLoops(context, descendancy);
}

}  // namespace

// Each loop gets a line of its own: two loops give two lines and one status of 65, and no loops
// give no line and 0.
int tellLoops(const CommandContext& context, const Descendancy& descendancy) {
  for (const std::vector<int>& loop : descendancy.loops) {
    sayOnStandardError(context, "gorven: " + loopLine(AncestorLoop{loop}) +
                                    "; each of them is given once, and named where it comes again");
  }
  return descendancy.loops.empty() ? kExitDone : kExitBadData;
}

// The text options are this command's own, while those for the output and the printer are shared
// with the other chart command through ChartTargets::kOptions. The exit status 65 has two meanings
// here, a person not found or looping records, and only the messages tell them apart.
const Command kDescendantsCommand{
    .name = "descendants",
    .summary = "every descendant of an individual, generation by generation",
    .operands = "FOLDER",
    .options = kOptions,
    .sharedOptions = ChartTargets::kOptions,
    .about =
        "Writes the descendants report of the base individual of the database in\n"
        "FOLDER: the base and every descendant, generation by generation, each with\n"
        "RIN, name, birth and death, and each marriage with the spouse, the marriage's\n"
        "date and place and its children in birth order (RIN order where a date is\n"
        "missing), those with children of their own marked \"+\". A descendant reached\n"
        "through two lines is given in full once, and every later place says \"see N\".\n"
        "Text in 80 columns (UTF-8, CR LF line ends), or as a PDF the pages it prints.\n"
        "WHO is a RIN or a name as the charts write names (see gorven find).\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake, 65 no individual has the RIN or a\n"
        "name names nobody or several, or the records loop (each loop named on\n"
        "standard error, the report written whole), 66 no database in FOLDER, 69 the\n"
        "printer cannot take the job, 73 FILE cannot be created, 74 a read or write\n"
        "error.\n",
    .run = runDescendants,
};

}  // namespace gorven
