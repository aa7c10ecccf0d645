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

// The option's value; a usage mistake when it is not given.
std::string required(const Arguments& args, std::string_view option) {
  std::optional<std::string> value = args.value(option);
  if (!value) usageMistake("option '" + std::string(option) + "' is missing");
  return *value;
}

int runDescendant(const std::vector<std::string>& arguments, CommandContext& context) {
  const Arguments args(
      arguments,
      {{"--ancestor", true}, {"--descendant", true}, {"--base", true}, {"--title", true}, {"--nearest"}},
      ChartTargets::kOptions);
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const std::string ancestorWho = required(args, "--ancestor");
  const std::string descendantWho = required(args, "--descendant");
  const Rin ancestor = individualNamed(context, database, "--ancestor", ancestorWho);
  const Rin descendant = individualNamed(context, database, "--descendant", descendantWho);
  const std::optional<std::string> baseText = args.value("--base");
  const Rin base = baseText ? rinOfOption(database, "--base", *baseText) : descendant;
  database.refuseAsOutput(args.value("-o"));
  ChartTargets targets(args, context, database.policy());
  CommandProgress progress(context, args);
  AncestorEntries entries(database.store(), base, kIndexEntryBound,
                          [&](uint64_t paths) { progress.pathsCounted(paths); });
  progress.end();
  const LinesOfDescent lines = findLinesOfDescent(entries, ancestor, descendant);
  const std::optional<LineOfDescent>& line = args.has("--nearest") ? lines.nearest : lines.dialogues;
  if (!line) {
    sayOnStandardError(context, "gorven: individual " + bareNumber(descendant.value()) +
                                    " is not a descendant of " + bareNumber(ancestor.value()) +
                                    " in the ancestor index of base RIN " + bareNumber(base.value()));
    return kExitAnswerIsNo;
  }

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

const Command kDescendantCommand{
    "descendant",
    "the descendant chart of a line of descent",
    "Usage: gorven descendant FOLDER --ancestor WHO --descendant WHO [--base RIN]\n"
    "                         [--nearest] [--title TEXT] [-o FILE]\n"
    "                         [--format txt|pdf] [--paper a4|letter] [--print]\n"
    "                         [--printer NAME] [--print-as raw|text] [--quiet]\n"
    "Writes the descendant chart of the line from the ancestor down to the\n"
    "descendant in the database in FOLDER, the bytes the dialogue writes to\n"
    "descdat.txt (UTF-8, CR LF line ends) for the same choices and title, or as a\n"
    "PDF the pages the chart prints. WHO is a RIN or a name as the charts write\n"
    "names, SURNAME or \"SURNAME, Given\" (see gorven find); a name must name one\n"
    "individual. Where the ancestor stands on several lines, the line is the\n"
    "dialogue's, and standard error tells when a shorter one is there. Nothing is\n"
    "written to the working folder.\n"
    "\n"
    "  --ancestor WHO       the first individual of the line\n"
    "  --descendant WHO     the last individual of the line\n"
    "  --base RIN           the base individual of the ancestor index the line is\n"
    "                       sought in (the descendant unless given)\n"
    "  --nearest            chart the line of the fewest generations\n"
    "  --title TEXT         the chart's title (none unless given)\n"
    "  -o FILE              write the chart to FILE, replaced whole when the chart\n"
    "                       is done (a device or a pipe is written in place);\n"
    "                       standard output without -o or with -o -\n"
    "  --format txt|pdf     the chart's text, or its printed pages as a PDF; without\n"
    "                       --format, a PDF when FILE ends in .pdf\n"
    "  --paper a4|letter    the paper of the PDF, or another that libpaper knows\n"
    "                       (the system's, /etc/papersize, unless given)\n"
    "  --print              also print the chart, as the dialogue's B does\n"
    "  --printer NAME       print on the destination NAME\n"
    "  --print-as raw|text  print the old printer's bytes (raw) or the PDF (text)\n"
    "  --quiet              no progress line on standard error\n"
    "\n"
    "Exit status: 0 done, 1 not a descendant, 64 a usage mistake, 65 no individual\n"
    "has the RIN or a name names nobody or several (listed on standard error), 66\n"
    "no database in FOLDER, 69 the printer cannot take the job, 73 FILE cannot be\n"
    "created, 74 a read or write error.\n",
    runDescendant,
};

}  // namespace gorven
