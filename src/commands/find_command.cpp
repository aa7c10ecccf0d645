#include "commands/find_command.h"

#include "commands/arguments.h"
#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/json_text.h"
#include "commands/person_lookup.h"

namespace gorven {
namespace {

std::string textLine(const ListedPerson& person) {
  return person.rin + "\t" + person.name + "\t" + person.birth + "\t" + person.death;
}

std::string jsonLine(const ListedPerson& person) {
  return JsonObject()
      .addJson("rin", person.rin)
      .add("name", person.name)
      .add("birth", person.birth)
      .add("death", person.death)
      .text();
}

constexpr OptionRule kOptions[] = {
    {"--json", "", "one JSON object a line:\n{\"rin\":..,\"name\":..,\"birth\":..,\"death\":..}"},
};

int runFind(const Arguments& args, CommandContext& context) {
  if (args.positionals().size() < 2)
    usageMistake(args.positionals().empty() ? "the data folder is missing" : "the name is missing");
  if (args.positionals().size() > 2) usageMistake("unexpected argument '" + args.positionals()[2] + "'");
  CommandDatabase database(context.files, args.positionals()[0]);
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), std::nullopt, context.standardOutput, LineEnd::kLf);
  const bool json = args.has("--json");
  bool found = false;
  forEachIndividualNamed(database, args.positionals()[1], [&](Rin rin) {
    const ListedPerson listed = listedPerson(database, rin);
    output->writeLine(json ? jsonLine(listed) : textLine(listed));
    found = true;
  });
  output->close();
  return found ? kExitDone : kExitAnswerIsNo;
}

}  // namespace

const Command kFindCommand{
    .name = "find",
    .summary = "find people by name: RIN, name, birth and death",
    .operands = "FOLDER NAME",
    .options = kOptions,
    .about =
        "Lists everyone of the database in FOLDER whom the dialogue's name search offers\n"
        "for NAME, one line each: RIN, name, birth date and death date, tab separated.\n"
        "NAME is written as the charts write names, SURNAME or \"SURNAME, Given\", and\n"
        "found as the dialogue finds it, also without regard to case and accents. A *\n"
        "at the end of the surname or the given name finds the names that begin so\n"
        "(\"AMB*\", \"AMBRUNNER, Jo*\"); a RIN finds that individual.\n",
    .exitStatuses =
        "Exit status: 0 someone found, 1 nobody found, 64 a usage mistake, 66 no\n"
        "database in FOLDER, 74 a read or write error.\n",
    .run = runFind,
};

}  // namespace gorven
