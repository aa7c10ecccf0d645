#include "commands/person_lookup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "charts/person_texts.h"
#include "commands/arguments.h"
#include "db/dates.h"
#include "db/names.h"
#include "db/number_text.h"
#include "platform/base/cp437.h"
#include "select/name_search.h"

namespace gorven {
namespace {

std::string_view trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// One part of a typed name, in code page 437: "*" at its end asks for the names that begin with it.
struct TypedPart {
  std::string text;
  NameMatch match = NameMatch::kWhole;
};

TypedPart typedPartOf(std::string_view part) {
  part = trimmed(part);
  TypedPart typed;
  if (part.ends_with('*')) {
    typed.match = NameMatch::kPrefix;
    part = trimmed(part.substr(0, part.size() - 1));
  }
  if (part.find('*') != std::string_view::npos) usageMistake("a '*' stands only at the end of a name");
  typed.text = utf8ToCp437(part);
  return typed;
}

NameQuery queryOf(const TypedPart& surname, const TypedPart& givenName) {
  NameQuery query = nameQueryOf(surname.text, givenName.text);
  query.surnameMatch = surname.match;
  query.givenNameMatch = givenName.match;
  return query;
}

// The name records of the name, its surname before the comma; a given name of words that no record holds
// whole as the first given name and the second.
std::optional<NameLinks> linksOf(const Database& db, std::string_view name) {
  const size_t comma = name.find(',');
  const TypedPart surname = typedPartOf(name.substr(0, comma));
  const TypedPart givenName = typedPartOf(comma == std::string_view::npos ? "" : name.substr(comma + 1));
  std::optional<NameLinks> links = findNameLinks(db, queryOf(surname, givenName));
  const size_t blank = givenName.text.find(' ');
  if (links || givenName.match == NameMatch::kPrefix || blank == std::string::npos) return links;
  NameQuery query = queryOf(surname, TypedPart{givenName.text.substr(0, blank)});
  query.foldedSecondGivenName = foldedName(trimmed(std::string_view(givenName.text).substr(blank)));
  return findNameLinks(db, query);
}

std::string rinRange(const CommandDatabase& database) {
  return "the RINs go from 1 to " + bareNumber(database.highestRin());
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
  if (!(rin.value() >= 1 && rin.value() <= database.highestRin())) {
    throw CommandFailure{kExitBadData, std::string(option) + " " + text + ": no individual has that RIN (" +
                                           rinRange(database) + ")"};
  }
  return rin;
}

Rin baseOption(const CommandDatabase& database, const Arguments& args) {
  return rinOfOption(database, "--base", args.value("--base").value_or("1"));
}

ListedPerson listedPerson(const Database& db, Rin rin, const IndividualRecord& person) {
  const PersonTexts texts = readPersonTexts(db, person, rin);
  std::string name = texts.surname;
  appendGivenNameG1(name, texts.given1);
  appendGivenNameG2(name, texts.given1, texts.given2);
  return ListedPerson{texts.rin, name, singleBlanks(texts.birth), singleBlanks(texts.death)};
}

void forEachIndividualNamed(const CommandDatabase& database, std::string_view name,
                            const std::function<void(Rin rin, const IndividualRecord& person)>& visit) {
  const Database& db = database.db();
  if (isRinText(name)) {
    const Rin rin = rinOfText(name);
    if (rin.value() >= 1 && rin.value() <= database.highestRin()) visit(rin, readIndividual(db, rin));
    return;
  }
  const std::optional<NameLinks> links = linksOf(db, name);
  if (!links) return;
  forEachBearer(db, *links, database.highestRin(), [&](Rin rin, const IndividualRecord& person) {
    visit(rin, person);
    return true;
  });
}

Rin individualNamed(const CommandContext& context, const CommandDatabase& database, std::string_view option,
                    const std::string& who) {
  const std::string asked = std::string(option) + " " + who;
  if (isRinText(who)) return rinOfOption(database, option, who);
  struct Bearer {
    Rin rin;
    IndividualRecord person;
  };
  std::vector<Bearer> found;
  forEachIndividualNamed(database, who, [&](Rin rin, const IndividualRecord& person) {
    found.push_back({rin, person});
  });
  if (found.size() == 1) return found.front().rin;
  if (found.empty()) throw CommandFailure{kExitBadData, asked + ": nobody bears that name"};
  sayOnStandardError(context, "gorven: " + asked + ": " + std::to_string(found.size()) +
                                  " individuals bear that name; give the RIN of one:");
  for (const Bearer& bearer : found) {
    const ListedPerson listed = listedPerson(database.db(), bearer.rin, bearer.person);
    sayOnStandardError(context, "  " + listed.rin + "\t" + listed.name + "\t" + listed.birth);
  }
  throw CommandFailure{kExitBadData, ""};
}

}  // namespace gorven
