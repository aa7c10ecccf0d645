#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "commands/arguments.h"
#include "commands/command.h"
#include "commands/command_database.h"
#include "family/rin.h"

namespace gorven {

// Whether `text` is a RIN as the commands take one: digits only.
bool isRinText(std::string_view text);

// The RIN `text` gives as the value of `option` (--base): digits that name an individual of the database,
// 1 to its highest RIN. Other text is a usage mistake; digits that name nobody throw CommandFailure with
// EX_DATAERR.
Rin rinOfOption(const CommandDatabase& database, std::string_view option, const std::string& text);
// The base individual of --base, RIN 1 unless it is given.
Rin baseOption(const CommandDatabase& database, const Arguments& args);

// An individual as the commands show one, in UTF-8: the RIN, the name as the charts write it ("SURNAME,
// Given1 Given2"), and the birth and death dates with their blanks taken together ("Abt 1850").
struct ListedPerson {
  std::string rin;
  std::string name;
  std::string birth;
  std::string death;
};
ListedPerson listedPerson(const CommandDatabase& database, Rin rin);

// Hands every individual that `name` (UTF-8) stands for to `visit`, in ascending RIN order: a RIN (the one
// individual), or a name as the charts write it, "SURNAME" or "SURNAME, Given", found as the dialogue's
// name search finds it (the name tree, then without regard to case and accents). A given name of several
// words that no name record holds whole is taken as the first given name and the second. A "*" at the end
// of the surname or of the given name stands for the names that begin so, without regard to case and
// accents ("AMB*", "AMBRUNNER, Jo*", "AMB*, Jo*"); a "*" anywhere else is a usage mistake.
void forEachIndividualNamed(const CommandDatabase& database, std::string_view name,
                            const std::function<void(Rin rin)>& visit);

// The one individual that `who`, the value of `option` (--ancestor, --descendant), stands for. When it
// stands for nobody, or for several (who are then listed on standard error: RIN, name, birth), throws
// CommandFailure with EX_DATAERR.
Rin individualNamed(const CommandContext& context, const CommandDatabase& database, std::string_view option,
                    const std::string& who);

}  // namespace gorven
