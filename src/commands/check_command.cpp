/*
 * Checks a whole database and reports on standard output, as plain lines or, with --json, as one
 * JSON object a line. checkDatabase finds the problems and calls back for each, and the callback
 * writes it in the chosen form. The counts it returns make the closing line and decide the exit
 * status, so a script can tell from the status alone whether something was found.
 */
#include "commands/check_command.h"

#include <memory>
#include <string>
#include <vector>

#include "commands/arguments.h"
#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/json_text.h"
#include "gedcom/database_check.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

// The numbers go in as bare digits, without the grouping that countsText uses for readers.
std::string numbersJson(const std::vector<int>& numbers) {
  return jsonArray(numbers, [](int number) { return std::to_string(number); });
}

// The three lists are JSON already and go in through addJson; the kind and the message are plain
// text and go through add.
std::string problemJson(const Problem& problem) {
  return JsonObject()
      .add("kind", problemKindName(problem.kind))
      .addJson("rins", numbersJson(problem.rins))
      .addJson("marriages", numbersJson(problem.marriages))
      .addJson("names", numbersJson(problem.names))
      .add("message", problem.message)
      .text();
}

// Widens a count to the unsigned type used for output; the number must not be negative, as -1
// would turn into 18446744073709551615.
uint64_t count(int number) { return static_cast<uint64_t>(number); }

std::string countsText(const CheckCounts& counts) {
  return "Individuals: " + groupedCount(count(counts.individuals)) +
         "  Families: " + groupedCount(count(counts.families)) +
         "  Names: " + groupedCount(count(counts.names)) +
         "  Problems: " + groupedCount(count(counts.problems));
}

std::string countsJson(const CheckCounts& counts) {
  return JsonObject()
      .add("individuals", count(counts.individuals))
      .add("families", count(counts.families))
      .add("names", count(counts.names))
      .add("problems", count(counts.problems))
      .text();
}

constexpr OptionRule kOptions[] = {
    {"--json", "",
     "one JSON object a problem: {\"kind\":..,\"rins\":[..],\n"
     "\"marriages\":[..],\"names\":[..],\"message\":..}, and a\n"
     "last one with the counts: {\"individuals\":..,\n"
     "\"families\":..,\"names\":..,\"problems\":..}"},
};

int runCheck(const Arguments& args, CommandContext& context) {
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  // No file name is passed, so the report goes to the standard output descriptor, with lines
  // ending in LF alone.
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), std::nullopt, context.standardOutput, LineEnd::kLf);
  const bool json = args.has("--json");
  // Problems are written as they are reported and not collected here, so a long report needs no
  // list in memory, and the counts can only come last.
  const CheckCounts counts = checkDatabase(database.db(), [&](const Problem& problem) {
    output->writeLine(json ? problemJson(problem) : problem.message);
  });
  // Written also when no problem was found, so the report has at least this line.
  output->writeLine(json ? countsJson(counts) : countsText(counts));
  output->close();
  // As diff answers whether the files differ: 1 when something was found.
  return counts.problems == 0 ? kExitDone : kExitAnswerIsNo;
}

}  // namespace

// Has no shared options: the report has no other target, and -o is refused as an unknown option.
const Command kCheckCommand{
    .name = "check",
    .summary = "the links of a database that point nowhere, its loops",
    .operands = "FOLDER",
    .options = kOptions,
    .about =
        "Reads the whole database in FOLDER and names, one line each, what a chart would\n"
        "follow silently: parents and marriage links to marriage records beyond\n"
        "marr2.dat or empty; husbands and wives above the highest RIN or in empty\n"
        "slots; marriage links to marriages in which the person is neither husband nor\n"
        "wife; people who are their own ancestors (the loop, as RINs); name links\n"
        "beyond name2.dat; sexes other than M, F and a blank (unknown); a name tree out\n"
        "of order or with a loop; a highest RIN beyond indiv2.dat. A last line gives the\n"
        "counts of individuals, families, names and problems.\n",
    .exitStatuses =
        "Exit status: 0 no problem found, 1 problems found, 64 a usage mistake, 66 no\n"
        "database in FOLDER, 74 a read or write error.\n",
    .run = runCheck,
};

}  // namespace gorven
