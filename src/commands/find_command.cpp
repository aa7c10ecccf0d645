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

// The RIN goes in through addJson, so it stands as a bare number; the other members are quoted and
// escaped, and an unknown date is an empty string rather than a missing member.
std::string jsonLine(const ListedPerson& person) {
  return JsonObject()
      .addJson("rin", person.rin)
      .add("name", person.name)
      .add("birth", person.birth)
      .add("death", person.death)
      .text();
}

constexpr OptionRule kOptions[] = {
    {"--given", "GIVEN",
     "the given name, as after the comma of NAME; NAME is\nthen the surname alone, or left out"},
    {"--json", "", "one JSON object a line:\n{\"rin\":..,\"name\":..,\"birth\":..,\"death\":..}"},
};

// The name sought: NAME, or with --given the surname NAME (none when left out) and the given name GIVEN,
// as "SURNAME, GIVEN" writes them.
std::string soughtName(const Arguments& args) {
  const std::vector<std::string>& positionals = args.positionals();
  const std::optional<std::string> given = args.value("--given");
  if (positionals.size() > 2) usageMistake("unexpected argument '" + positionals[2] + "'");
  if (positionals.size() < 2 && !given) usageMistake("the name is missing");
  std::string name = positionals.size() == 2 ? positionals[1] : "";
  if (!given) return name;
  if (name.find(',') != std::string::npos || isRinText(name))
    usageMistake("--given takes the given name of a surname without one, not of '" + name + "'");
  return name + ", " + *given;
}

int runFind(const Arguments& args, CommandContext& context) {
  if (args.positionals().empty()) usageMistake("the data folder is missing");
  const std::string name = soughtName(args);
  CommandDatabase database(context.files, args.positionals()[0]);
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), std::nullopt, context.standardOutput, LineEnd::kLf);
  const bool json = args.has("--json");
  bool found = false;
  forEachIndividualNamed(database, name, [&](Rin rin) {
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
    .operands = "FOLDER [NAME]",
    .options = kOptions,
    .about =
        "Lists everyone of the database in FOLDER whom the dialogue's name search offers\n"
        "for NAME, one line each: RIN, name, birth date and death date, tab separated.\n"
        "NAME is written as the charts write names, SURNAME or \"SURNAME, Given\", and\n"
        "found as the dialogue finds it, also without regard to case and accents. A *\n"
        "at the end of the surname or the given name finds the names that begin so\n"
        "(\"AMB*\", \"AMBRUNNER, Jo*\"); a RIN finds that individual. A given name\n"
        "without a surname (\", Albert\" or --given Albert) finds its bearers without a\n"
        "surname first, then the others.\n",
    .exitStatuses =
        "Exit status: 0 someone found, 1 nobody found, 64 a usage mistake, 66 no\n"
        "database in FOLDER, 74 a read or write error.\n",
    .run = runFind,
};

}  // namespace gorven
