#include "commands/inbreeding_command.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/json_text.h"
#include "commands/kinship_family.h"
#include "commands/person_lookup.h"

namespace gorven {
namespace {

struct Inbred {
  int node;
  BinaryFraction inbreeding;
};

std::vector<std::string> baseLines(KinshipFamily& family, int node, const BinaryFraction& inbreeding,
                                   const std::vector<Contribution>& contributions) {
  std::vector<std::string> lines = {family.nameOf(node),
                                    "Inbreeding coefficient: " + fractionAndPercent(inbreeding)};
  const ParentGraph& pedigree = family.graph();
  if (pedigree.fatherOf(node) < 0 || pedigree.motherOf(node) < 0) {
    lines.emplace_back("The father and the mother are not both known.");
  } else if (contributions.empty()) {
    lines.emplace_back("The father and the mother have no common ancestor.");
  } else {
    lines.emplace_back();
    lines.emplace_back("What each common ancestor of the father and the mother adds, the most first:");
    for (const Contribution& contribution : contributions) {
      lines.push_back("  " + fractionAndPercent(contribution.amount) + "  " +
                      family.nameOf(contribution.node));
    }
  }
  return lines;
}

std::string baseJson(KinshipFamily& family, int node, const BinaryFraction& inbreeding,
                     const std::vector<Contribution>& contributions) {
  JsonObject json;
  json.addJson("person", family.jsonOf(node));
  addFraction(json, "inbreeding", inbreeding);
  json.addJson("contributions", jsonArray(contributions, [&](const Contribution& contribution) {
                 JsonObject ancestor;
                 ancestor.addJson("ancestor", family.jsonOf(contribution.node));
                 return addFraction(ancestor, "contribution", contribution.amount).text();
               }));
  return json.text();
}

int runBase(KinshipFamily& family, int node, bool asJson, CheckedTextWriter& output) {
  BinaryFraction inbreeding;
  std::vector<Contribution> contributions;
  try {
    inbreeding = family.kinship().inbreeding(node);
    contributions = family.kinship().contributions(node);
  } catch (const AncestorLoop& loop) {
    failOnLoop(loop);
  }
  if (asJson) {
    output.writeLine(baseJson(family, node, inbreeding, contributions));
  } else {
    for (const std::string& line : baseLines(family, node, inbreeding, contributions)) output.writeLine(line);
  }
  return kExitDone;
}

// Everyone of the database whose F is above 0, the highest first (the lower RIN first among equals). A
// person whose ancestry holds a loop is left out; each loop is told on standard error, and the status is
// then 65.
int runAll(const CommandContext& context, const CommandDatabase& database, KinshipFamily& family, bool asJson,
           CheckedTextWriter& output) {
  std::vector<Inbred> inbred;
  std::set<std::vector<int>> loops;
  const auto last = static_cast<int>(std::min<uint64_t>(
      database.store().lastRin(), static_cast<uint64_t>(database.store().namedRinLimit())));
  for (int rin = 1; rin <= last; ++rin) {
    const int node = family.nodeOf(rinOfNumber(rin));
    try {
      const BinaryFraction& inbreeding = family.kinship().inbreeding(node);
      if (!inbreeding.isZero()) inbred.push_back({node, inbreeding});
    } catch (const AncestorLoop& loop) {
      if (loops.insert(loop.rins).second) {
        sayOnStandardError(context,
                           "gorven: " + loopLine(loop) + "; the people it is an ancestor of are left out");
      }
    }
  }
  std::stable_sort(inbred.begin(), inbred.end(),
                   [](const Inbred& a, const Inbred& b) { return compare(a.inbreeding, b.inbreeding) > 0; });
  for (const Inbred& person : inbred) {
    const Rin rin = rinOfNumber(family.graph().rinOf(person.node));
    const ListedPerson listed = listedPerson(database, rin);
    if (asJson) {
      JsonObject json;
      json.addJson("rin", listed.rin).add("name", listed.name);
      output.writeLine(addFraction(json, "inbreeding", person.inbreeding).text());
    } else {
      output.writeLine(listed.rin + "\t" + listed.name + "\t" + person.inbreeding.fractionText() + "\t" +
                       percentText(person.inbreeding.value()));
    }
  }
  return loops.empty() ? kExitDone : kExitBadData;
}

constexpr OptionRule kOptions[] = {
    {"--base", "RIN", "the base individual (RIN 1 unless given)"},
    {"--all", "", "everyone whose F is above 0 (not with --base)"},
    {"--json", "",
     "one JSON object (with --all one a line) instead of the\n"
     "text, the fractions as \"1/16\" beside their decimals"},
};

int runInbreeding(const Arguments& args, CommandContext& context) {
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  if (args.has("--all") && args.has("--base")) usageMistake("--all and --base exclude each other");
  KinshipFamily family(database);
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), std::nullopt, context.standardOutput, LineEnd::kLf);
  const int status = args.has("--all") ? runAll(context, database, family, args.has("--json"), *output)
                                       : runBase(family, family.nodeOf(baseOption(database, args)),
                                                 args.has("--json"), *output);
  output->close();
  return status;
}

}  // namespace

const Command kInbreedingCommand{
    .name = "inbreeding",
    .summary = "the exact inbreeding coefficient of a base, or of everyone",
    .operands = "FOLDER",
    .options = kOptions,
    .about =
        "Tells the inbreeding coefficient F of the base individual of the database in\n"
        "FOLDER (the kinship coefficient of the father and the mother), exact, as a\n"
        "fraction and as a percentage, and what each common ancestor of the father\n"
        "and the mother adds to it, the most first. With --all, everyone whose F is\n"
        "above 0, the highest first, one a line: RIN, name, fraction and percentage,\n"
        "separated by tabs.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake, 65 no individual has the RIN, or\n"
        "someone in an ancestry is their own ancestor (with --all, the others are\n"
        "listed), 66 no database in FOLDER, 74 a read or write error.\n",
    .run = runInbreeding,
};

}  // namespace gorven
