/*
 * Answers how two individuals are related, by blood or through one marriage, and prints the answer
 * as text or as JSON. runRelate turns the two arguments into nodes of the family graph, and
 * relationOf gathers the answer in one Relation: the kinship numbers, then the common ancestry,
 * then either the shortest lines or, without shared blood, what byMarriage finds. textLines and
 * jsonLine both print from that Relation. People are passed about as node numbers, which have a
 * meaning only together with the KinshipFamily that gave them.
 */
#include "commands/relate_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/json_text.h"
#include "commands/kinship_family.h"
#include "commands/person_lookup.h"
#include "kinship/common_ancestry.h"

namespace gorven {
namespace {

// The default of --lines. The option's text in kOptions names the number too, so the two must
// change together.
constexpr size_t kLinesShown = 3;

// How the two are related, gathered for the text and the JSON alike.
struct Relation {
  // Nodes of the family graph as nodeOf gives them, not RINs. They are equal when both arguments
  // name the same person.
  int a = 0;
  int b = 0;
  // The first line of the answer, without its full stop.
  std::string sentence;
  // The nearest relationship's term; empty when they are not related by blood.
  std::string term;
  // Null when a and b are the same person; otherwise set, even when it holds no relationship, so a
  // reader has to test for both. The pointers in `lines` lead into its relationships. Because it
  // is held by pointer, a Relation can be moved without those addresses changing.
  std::unique_ptr<CommonAncestry> common;
  BinaryFraction kinship;
  mpf_class coefficient;
  // The shortest lines, each with the relationship it belongs to.
  std::vector<std::pair<const Relationship*, std::vector<int>>> lines;
  // The nearest relationship through one marriage, when they are not related by blood.
  std::optional<std::string> byMarriage;
};

size_t linesOption(const Arguments& args) {
  const std::optional<std::string> text = args.value("--lines");
  if (!text) return kLinesShown;
  if (!isRinText(*text)) usageMistake("option '--lines' takes a number, not '" + *text + "'");
  // Seven digits or more are taken as 999999 without being read, which keeps std::stoul from
  // throwing on a number too large for it. A 0 is accepted and shows no lines.
  return text->size() > 6 ? 999999 : std::stoul(*text);
}

RelationshipKind kindOf(const Relationship& relationship) {
  // The 1 is the number of couples: a relationship taken alone counts once. nearestKind sets its
  // own count.
  return {relationship.up, relationship.down, relationship.half, 1};
}

// The nearest relationship: "double" where several couples (or people) give the same one.
RelationshipKind nearestKind(const std::vector<Relationship>& relationships) {
  // The first entry is the nearest, as the relationships come nearest first; the list must not be
  // empty. The count restarts at 0 because the loop meets that first entry again. Two entries of 2
  // up and 2 down give 2 couples, and a third of 3 up and 3 down is passed over. `half` stays true
  // only if each of the entries counted is a half relationship.
  RelationshipKind kind = kindOf(relationships.front());
  kind.couples = 0;
  for (const Relationship& relationship : relationships) {
    if (relationship.up != kind.up || relationship.down != kind.down) continue;
    ++kind.couples;
    kind.half = kind.half && relationship.half;
  }
  return kind;
}

std::string throughText(KinshipFamily& family, const std::vector<int>& through) {
  std::string text;
  // One node gives its name alone; the two of a couple are joined as "M and N".
  for (int node : through) text += (text.empty() ? "" : " and ") + family.nameOf(node);
  return text;
}

// "A is the wife of B".
std::string throughMarriage(const std::string& nameA, const std::string& term, const std::string& nameB) {
  std::string sentence = nameA;
  sentence += " is the ";
  sentence += term;
  return sentence += " of " + nameB;
}

// "A is the wife of M, the nephew of B".
std::string throughMarriage(const std::string& nameA, const std::string& first, const std::string& nameM,
                            const std::string& second, const std::string& nameB) {
  std::string sentence = nameA;
  // The parts are told apart by their addresses, not their texts, so a name that equals a term
  // still gets the right joining words. The loop adds " is the wife", " of M" and ", the nephew"
  // in turn, and the return adds " of B".
  for (const std::string* part : {&first, &nameM, &second}) {
    sentence += part == &nameM ? " of " : part == &first ? " is the " : ", the ";
    sentence += *part;
  }
  return sentence += " of " + nameB;
}

// The nearest way through one marriage at either end: A's husband or wife related to B, or A related to
// B's.
std::optional<std::string> byMarriage(KinshipFamily& family, int a, int b) {
  std::optional<std::string> nearest;
  int nearestLinks = 0;
  auto consider = [&](int links, std::string sentence) {
    // Only strictly fewer links replace the sentence, so among equals the first one found stays,
    // and A's marriages are tried before B's. A way of 2 up and 1 down counts 3 links and gives
    // way to one of 1 up and 1 down, which counts 2.
    if (!nearest || links < nearestLinks) {
      nearest = std::move(sentence);
      nearestLinks = links;
    }
  };
  const std::string nameA = family.nameOf(a);
  const std::string nameB = family.nameOf(b);
  for (int spouse : family.spousesOf(a)) {
    // No way can be nearer than a marriage between the two themselves, so the search ends here.
    // The test also keeps the line below from comparing a person with himself or herself.
    if (spouse == b) return throughMarriage(nameA, spouseTerm(family.sexOf(a)), nameB);
    const CommonAncestry common(family.graph(), spouse, b);
    if (common.relationships().empty()) continue;
    const Relationship& nearestOne = common.relationships().front();
    consider(
        nearestOne.up + nearestOne.down,
        throughMarriage(nameA, spouseTerm(family.sexOf(a)), family.nameOf(spouse),
                        relationshipTerm(nearestKind(common.relationships()), family.sexOf(spouse)), nameB));
  }
  // At this end the two steps change places: A's blood relationship to the spouse comes first and
  // the spouse's marriage to B second, as in "A is the nephew of M, the husband of B". The first
  // term therefore takes A's sex and the second the spouse's.
  for (int spouse : family.spousesOf(b)) {
    const CommonAncestry common(family.graph(), a, spouse);
    if (common.relationships().empty()) continue;
    const Relationship& nearestOne = common.relationships().front();
    consider(nearestOne.up + nearestOne.down,
             throughMarriage(nameA, relationshipTerm(nearestKind(common.relationships()), family.sexOf(a)),
                             family.nameOf(spouse), spouseTerm(family.sexOf(spouse)), nameB));
  }
  return nearest;
}

// Twice the kinship divided by the square root of (1 + A's inbreeding) x (1 + B's inbreeding).
// Full siblings whose parents are neither related nor inbred have a kinship of 1/4 and no
// inbreeding: 2 x 0.25 / 1 = 0.5. With inbreeding of 0 or more the product is at least 1, so the
// divisor is never 0. The root need not be a fraction, so the result is a floating number of
// limited precision, while the kinship stays exact.
mpf_class coefficientOfRelationship(const BinaryFraction& kinship, const BinaryFraction& inbreedingA,
                                    const BinaryFraction& inbreedingB) {
  const BinaryFraction one = BinaryFraction::whole(1);
  const mpf_class product = (one + inbreedingA).value() * (one + inbreedingB).value();
  return 2 * kinship.value() / mpf_class(sqrt(product), 128);
}

// Has three ways out: the same person, no shared blood, and related by blood. The kinship and the
// coefficient are set before the first of them, so the printers can count on both in each case;
// `term` and `lines` are filled in the last case alone. An AncestorLoop thrown on the way is left
// to the caller.
Relation relationOf(KinshipFamily& family, int a, int b, size_t linesShown) {
  Relation relation;
  relation.a = a;
  relation.b = b;
  Kinship& kinship = family.kinship();
  relation.kinship = kinship.kinship(a, b);
  relation.coefficient =
      coefficientOfRelationship(relation.kinship, kinship.inbreeding(a), kinship.inbreeding(b));
  const std::string nameA = family.nameOf(a);
  const std::string nameB = family.nameOf(b);
  if (a == b) {
    relation.sentence = nameA + " is the same person";
    return relation;
  }
  relation.common = std::make_unique<CommonAncestry>(family.graph(), a, b);
  const std::vector<Relationship>& relationships = relation.common->relationships();
  if (relationships.empty()) {
    relation.sentence = nameA + " and " + nameB + " are not related by blood";
    relation.byMarriage = byMarriage(family, a, b);
    return relation;
  }
  relation.term = relationshipTerm(nearestKind(relationships), family.sexOf(a));
  relation.sentence = nameA + " is the " + relation.term + " of " + nameB;
  for (const Relationship& relationship : relationships) {
    // Each relationship is asked for what is still wanted: with 3 lines to show and 2 from the
    // nearest, the next is asked for 1. The address stored with a line is that of an entry in
    // relation.common, which is why the loop goes over a reference and not over a copy.
    if (relation.lines.size() >= linesShown) break;
    for (std::vector<int>& line : relation.common->lines(relationship, linesShown - relation.lines.size())) {
      relation.lines.emplace_back(&relationship, std::move(line));
    }
  }
  return relation;
}

// "A (1) -> B (2) -> C (4) <- D (5)": up to the common ancestor (or couple), then down.
std::string lineText(KinshipFamily& family, const std::vector<int>& line, const Relationship& relationship) {
  std::string text;
  for (size_t i = 0; i < line.size(); ++i) {
    // The node at index `up` is the common ancestor; arrows up to it point right and those after
    // it point left. With 2 up and 1 down the four nodes read "A -> P -> C <- B". At that index
    // the text comes from `through`, so that a couple is named in full where the line itself holds
    // one node.
    if (i > 0) text += static_cast<int>(i) <= relationship.up ? " -> " : " <- ";
    text += static_cast<int>(i) == relationship.up ? throughText(family, relationship.through)
                                                   : family.nameOf(line[i]);
  }
  return text;
}

std::vector<std::string> textLines(KinshipFamily& family, const Relation& relation) {
  std::vector<std::string> lines = {relation.sentence + "."};
  if (relation.byMarriage) lines.push_back(*relation.byMarriage + ".");
  // `common` is null for the same person and has no relationships for two people not related by
  // blood; both skip this list. The line on common ancestors further down is left out for the same
  // person alone.
  if (relation.common && !relation.common->relationships().empty()) {
    lines.emplace_back();
    lines.emplace_back("Relationships, nearest first:");
    for (const Relationship& relationship : relation.common->relationships()) {
      lines.push_back("  " + relationshipTerm(kindOf(relationship), family.sexOf(relation.a)) + ", through " +
                      throughText(family, relationship.through) + ": " + std::to_string(relationship.up) +
                      " and " + std::to_string(relationship.down) + " links, " +
                      relationship.linesUp.get_str() + " x " + relationship.linesDown.get_str() + " lines");
    }
  }
  lines.emplace_back();
  if (relation.common) {
    lines.push_back("Common ancestors: " + std::to_string(relation.common->commonAncestorCount()));
  }
  lines.push_back("Kinship coefficient: " + fractionAndPercent(relation.kinship));
  lines.push_back("Coefficient of relationship: " + percentText(relation.coefficient));
  if (!relation.lines.empty()) {
    lines.emplace_back();
    lines.emplace_back("Shortest lines:");
    for (const auto& [relationship, line] : relation.lines) {
      lines.push_back("  " + lineText(family, line, *relationship));
    }
  }
  return lines;
}

std::string jsonLine(KinshipFamily& family, const Relation& relation) {
  JsonObject json;
  json.addJson("a", family.jsonOf(relation.a)).addJson("b", family.jsonOf(relation.b));
  json.add("sentence", relation.sentence + ".");
  // The term is empty for the same person as well as for two not related by blood, so null here
  // does not tell the two apart; the sentence does.
  if (relation.term.empty()) {
    json.addJson("relationship", "null");
  } else {
    json.add("relationship", relation.term);
  }
  const std::vector<Relationship> none;
  // For the same person `none` takes the place of the missing ancestry, so that the key
  // "relationships" is still written, as an empty array. It is a named object because the
  // reference needs something that lasts.
  const std::vector<Relationship>& relationships = relation.common ? relation.common->relationships() : none;
  json.addJson("relationships", jsonArray(relationships, [&](const Relationship& relationship) {
                 return JsonObject()
                     .add("term", relationshipTerm(kindOf(relationship), family.sexOf(relation.a)))
                     .addJson("through",
                              jsonArray(relationship.through, [&](int node) { return family.jsonOf(node); }))
                     .add("up", static_cast<uint64_t>(relationship.up))
                     .add("down", static_cast<uint64_t>(relationship.down))
                     .addJson("linesUp", relationship.linesUp.get_str())
                     .addJson("linesDown", relationship.linesDown.get_str())
                     .add("half", relationship.half)
                     .text();
               }));
  if (relation.common) json.add("commonAncestors", uint64_t{relation.common->commonAncestorCount()});
  addFraction(json, "kinship", relation.kinship);
  json.addJson("relationshipCoefficient", decimalText(relation.coefficient));
  json.addJson("lines", jsonArray(relation.lines, [&](const auto& relationshipAndLine) {
                 return jsonArray(relationshipAndLine.second, [&](int node) { return family.jsonOf(node); });
               }));
  // The key is left out when the two are the same person or related by blood. Without shared blood
  // it is present, as a sentence or as null when no marriage links them.
  if (relation.byMarriage) {
    json.add("byMarriage", *relation.byMarriage + ".");
  } else if (relation.common && relation.common->relationships().empty()) {
    json.addJson("byMarriage", "null");
  }
  return json.text();
}

constexpr OptionRule kOptions[] = {
    {"--lines", "N", "show at most N of the shortest lines (3 unless given)"},
    {"--json", "",
     "one JSON object instead of the text, the fractions as\n"
     "\"1/16\" beside their decimals"},
};

int runRelate(const Arguments& args, CommandContext& context) {
  const std::vector<std::string>& positionals = args.positionals();
  // Nothing at all is answered with the missing folder; a folder with one individual or none is
  // answered with the need for two.
  if (positionals.size() < 3)
    usageMistake(positionals.empty() ? "the data folder is missing" : "two individuals are needed");
  if (positionals.size() > 3) usageMistake("unexpected argument '" + positionals[3] + "'");
  // Read before the database is opened, so that a mistake in --lines ends the command first.
  const size_t linesShown = linesOption(args);
  CommandDatabase database(context.files, positionals[0]);
  // "relate" stands where individualNamed expects the name of an option, so its messages begin
  // with "relate" and the text typed.
  const Rin rinA = individualNamed(context, database, "relate", positionals[1]);
  const Rin rinB = individualNamed(context, database, "relate", positionals[2]);
  KinshipFamily family(database);
  const int a = family.nodeOf(rinA);
  const int b = family.nodeOf(rinB);
  Relation relation;
  try {
    relation = relationOf(family, a, b, linesShown);
  } catch (const AncestorLoop& loop) {
    // The output is opened further down, so a loop leaves no half-written answer. The code below
    // relies on this call not returning, since `relation` would still be empty.
    failOnLoop(loop);
  }
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), std::nullopt, context.standardOutput, LineEnd::kLf);
  if (args.has("--json")) {
    output->writeLine(jsonLine(family, relation));
  } else {
    for (const std::string& line : textLines(family, relation)) output->writeLine(line);
  }
  output->close();
  // The test a == b has to come first: `common` is null in that case and must not be read. The
  // answer is printed in full whichever status follows; the status lets a script tell the cases
  // apart.
  const bool related = a == b || !relation.common->relationships().empty() || relation.byMarriage;
  return related ? kExitDone : kExitAnswerIsNo;
}

}  // namespace

const Command kRelateCommand{
    .name = "relate",
    .summary = "how two individuals are related, and their exact kinship",
    .operands = "FOLDER WHO WHO",
    .options = kOptions,
    .about =
        "Tells how the two individuals of the database in FOLDER are related by blood:\n"
        "the nearest relationship in words (\"... is the second cousin once removed of\n"
        "...\"), then every relationship through a nearest common ancestor or couple,\n"
        "nearest first, with the links of both lines and how many lines of those\n"
        "lengths there are; the number of common ancestors; the kinship coefficient,\n"
        "exact, as a fraction and as a percentage; the coefficient of relationship;\n"
        "and the shortest lines, each from the first individual up to the common\n"
        "ancestor and down to the second. Two individuals not related by blood are\n"
        "said to be so, with the nearest relationship through one marriage at either\n"
        "end when there is one. WHO is a RIN or a name as the charts write names,\n"
        "SURNAME or \"SURNAME, Given\" (see gorven find); a name must name one\n"
        "individual.\n",
    .exitStatuses =
        "Exit status: 0 related, 1 not related by blood nor through one marriage, 64 a\n"
        "usage mistake, 65 no individual has the RIN, a name names nobody or several\n"
        "(listed on standard error), or someone in either ancestry is their own\n"
        "ancestor, 66 no database in FOLDER, 74 a read or write error.\n",
    .run = runRelate,
};

}  // namespace gorven
