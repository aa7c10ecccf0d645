/*
 * Turns what a user types for a person, a RIN or a name, into RINs of the database, and gathers
 * the texts that show a person. Text of digits alone is taken as a RIN and checked against the
 * database's highest RIN; other text goes to bearersOf, which splits it at the comma and asks the
 * store. individualNamed builds on forEachIndividualNamed and insists on exactly one match.
 */
#include "commands/person_lookup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "charts/person_texts.h"
#include "commands/arguments.h"
#include "platform/base/cp437.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

std::string_view trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  // Text of blanks alone has to leave here, as substr throws when it is asked to start at npos.
  // The view returned elsewhere points into `text`, which must outlive it.
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// One part of a typed name: "*" at its end asks for the names that begin with it.
struct TypedPart {
  std::string text;
  NameMatch match = NameMatch::kWhole;
};

TypedPart typedPartOf(std::string_view part) {
  part = trimmed(part);
  TypedPart typed;
  // The star goes first and then the blanks before it, so "AMB *" gives "AMB" with kPrefix. One
  // star is taken off, so "AMB**" still holds one and is refused below, as "A*B" is.
  if (part.ends_with('*')) {
    typed.match = NameMatch::kPrefix;
    part = trimmed(part.substr(0, part.size() - 1));
  }
  if (part.find('*') != std::string_view::npos) usageMistake("a '*' stands only at the end of a name");
  typed.text = part;
  return typed;
}

// The bearers of the name, its surname before the comma; a given name of words that no name of the store
// is whole taken as the first given name and the second.
std::unique_ptr<NameBearers> bearersOf(const FamilyStore& store, std::string_view name) {
  // Without a comma `comma` is npos, and substr(0, npos) takes the whole name as the surname.
  const size_t comma = name.find(',');
  const TypedPart surname = typedPartOf(name.substr(0, comma));
  const TypedPart givenName = typedPartOf(comma == std::string_view::npos ? "" : name.substr(comma + 1));
  NameQuery query{surname.text, surname.match, givenName.text, givenName.match, ""};
  std::unique_ptr<NameBearers> bearers = store.findBearers(query);
  const size_t blank = givenName.text.find(' ');
  // "AMBRUNNER, Anna Maria" is first looked up with the given name "Anna Maria"; if nobody bears
  // it, "Anna" and "Maria" are tried as the first and second. A given name with a star is not
  // split. The result is null when nobody is found, which the caller must test.
  if (bearers || givenName.match == NameMatch::kPrefix || blank == std::string::npos) return bearers;
  query.givenName = givenName.text.substr(0, blank);
  query.secondGivenName = trimmed(std::string_view(givenName.text).substr(blank));
  return store.findBearers(query);
}

// A header whose highest RIN is below 1, of an empty or damaged file, leaves no RIN to name.
std::string rinRange(const CommandDatabase& database) {
  const std::string highest = bareNumber(database.highestRin());
  if (!(database.highestRin() >= 1)) return "indiv2.dat names no RIN: its highest RIN is " + highest;
  return "the RINs go from 1 to " + highest;
}

}  // namespace

bool isRinText(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

Rin rinOfOption(const CommandDatabase& database, std::string_view option, const std::string& text) {
  if (!isRinText(text)) {
    usageMistake("option '" + std::string(option) + "' takes a RIN (digits), not '" + text + "'");
  }
  const Rin rin = rinOfText(text);
  // "0" passes isRinText and is refused here, as data that names nobody and not as a usage
  // mistake.
  if (!(rin.value() >= 1 && rin.value() <= database.highestRin())) {
    throw CommandFailure{kExitBadData, std::string(option) + " " + text + ": no individual has that RIN (" +
                                           rinRange(database) + ")"};
  }
  return rin;
}

Rin baseOption(const CommandDatabase& database, const Arguments& args) {
  return rinOfOption(database, "--base", args.value("--base").value_or("1"));
}

ListedPerson listedPerson(const CommandDatabase& database, Rin rin) {
  const Database& db = database.db();
  const PersonTexts texts = readPersonTexts(db, readIndividual(db, rin), rin);
  std::string name = texts.surname;
  appendGivenNameG1(name, texts.given1);
  appendGivenNameG2(name, texts.given1, texts.given2);
  return ListedPerson{texts.rin, name, singleBlanks(texts.birth), singleBlanks(texts.death)};
}

void forEachIndividualNamed(const CommandDatabase& database, std::string_view name,
                            const std::function<void(Rin rin)>& visit) {
  if (isRinText(name)) {
    const Rin rin = rinOfText(name);
    // A RIN out of range visits nobody and raises no failure, unlike rinOfOption.
    if (rin.value() >= 1 && rin.value() <= database.highestRin()) visit(rin);
    return;
  }
  if (const std::unique_ptr<NameBearers> bearers = bearersOf(database.store(), name)) {
    bearers->forEach([&](Rin rin) {
      visit(rin);
      return true;
    });
  }
}

Rin individualNamed(const CommandContext& context, const CommandDatabase& database, std::string_view option,
                    const std::string& who) {
  const std::string asked = std::string(option) + " " + who;
  // Digits go to rinOfOption, so that an unknown RIN is answered with the range of RINs and not
  // with "nobody bears that name".
  if (isRinText(who)) return rinOfOption(database, option, who);
  std::vector<Rin> found;
  forEachIndividualNamed(database, who, [&](Rin rin) { found.push_back(rin); });
  if (found.size() == 1) return found.front();
  if (found.empty()) throw CommandFailure{kExitBadData, asked + ": nobody bears that name"};
  sayOnStandardError(context, "gorven: " + asked + ": " + std::to_string(found.size()) +
                                  " individuals bear that name; give the RIN of one:");
  for (const Rin rin : found) {
    const ListedPerson listed = listedPerson(database, rin);
    sayOnStandardError(context, "  " + listed.rin + "\t" + listed.name + "\t" + listed.birth);
  }
  // The message is empty because the list above has told the user already; the failure carries the
  // exit status.
  throw CommandFailure{kExitBadData, ""};
}

}  // namespace gorven
