#include "db/paf_name_search.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "db/names.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

// The links of the name records a query's names stand for, each in ascending order.
struct NameLinks {
  std::optional<std::vector<int>> surnames;          // none for a given name sought alone
  std::optional<std::vector<int>> givenNames;        // none when no given name was asked for
  std::optional<std::vector<int>> secondGivenNames;  // none when no second given name was asked for
};

// The record the name tree holds for `name`; only when it holds none, every record whose text folds as
// `name` does, so that a name typed in capitals with accents (HÜBENTHAL) finds the stored Hübenthal, whose
// tree key the code page's capitals do not give. A beginning is sought among all records.
std::vector<int> findMatches(const Database& db, std::string_view name, NameMatch match) {
  const std::string folded = foldedName(name);
  if (match == NameMatch::kPrefix) return findFoldedName(db, folded, NameMatch::kPrefix);
  if (std::optional<int> link = findName(db, upperName(name))) return {*link};
  return findFoldedName(db, folded);
}

// A given name without a surname (", Albert"): its bearers are sought among everyone.
bool seeksGivenNameAlone(const NameQuery& query) {
  return query.surname.empty() && query.surnameMatch == NameMatch::kWhole && !query.givenName.empty();
}

std::optional<NameLinks> findNameLinks(const Database& db, const NameQuery& query) {
  NameLinks links;
  if (!seeksGivenNameAlone(query)) {
    links.surnames = findMatches(db, utf8ToCp437Exactly(query.surname), query.surnameMatch);
    if (links.surnames->empty()) return std::nullopt;
  }
  if (!query.givenName.empty()) {
    links.givenNames = findMatches(db, utf8ToCp437Exactly(query.givenName), query.givenNameMatch);
    if (links.givenNames->empty()) return std::nullopt;
  }
  if (!query.secondGivenName.empty()) {
    links.secondGivenNames = findFoldedName(db, foldedName(utf8ToCp437Exactly(query.secondGivenName)));
    if (links.secondGivenNames->empty()) return std::nullopt;
  }
  return links;
}

bool isAmong(int link, const std::optional<std::vector<int>>& matches) {
  return !matches || std::ranges::binary_search(*matches, link);
}

bool bearsNames(const IndividualRecord& person, const NameLinks& links) {
  return isAmong(person.surnameLink, links.surnames) && isAmong(person.givenName1Link, links.givenNames) &&
         isAmong(person.givenName2Link, links.secondGivenNames);
}

// Which of the bearers a pass over the records hands on.
enum class Among { kEveryone, kWithoutSurname, kWithSurname };

class PafBearers final : public NameBearers {
 public:
  PafBearers(const Database& db, NameLinks links) : db_(db), links_(std::move(links)) {}

  void forEach(const std::function<bool(Rin rin)>& visit) const override {
    if (links_.surnames) {
      visitBearers(Among::kEveryone, visit);
    } else if (visitBearers(Among::kWithoutSurname, visit)) {
      visitBearers(Among::kWithSurname, visit);
    }
  }

 private:
  bool hasNoSurname(const IndividualRecord& person) const {
    return person.surnameLink <= 0 || isMissingSurname(chartName(db_, person.surnameLink).text());
  }

  // Hands the bearers `among` to `visit` in RIN order; false when visit asked to stop. Records beyond the
  // end of indiv2.dat never bear a name, however large the header's highest RIN is.
  bool visitBearers(Among among, const std::function<bool(Rin rin)>& visit) const {
    const uint64_t last = lastStoredRin(db_, highestRin(db_));
    for (uint64_t r = 1; r <= last; ++r) {
      const Rin rin(static_cast<float>(r));
      const IndividualRecord person = readIndividual(db_, rin);
      if (!bearsNames(person, links_)) continue;
      if (among != Among::kEveryone && hasNoSurname(person) != (among == Among::kWithoutSurname)) continue;
      if (!visit(rin)) return false;
    }
    return true;
  }

  const Database& db_;
  NameLinks links_;
};

}  // namespace

std::unique_ptr<NameBearers> findPafBearers(const Database& db, const NameQuery& query) {
  std::optional<NameLinks> links = findNameLinks(db, query);
  if (!links) return nullptr;
  return std::make_unique<PafBearers>(db, std::move(*links));
}

}  // namespace gorven
