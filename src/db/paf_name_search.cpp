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
  std::vector<int> surnames;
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

std::optional<NameLinks> findNameLinks(const Database& db, const NameQuery& query) {
  NameLinks links{findMatches(db, utf8ToCp437Exactly(query.surname), query.surnameMatch), std::nullopt,
                  std::nullopt};
  if (links.surnames.empty()) return std::nullopt;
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
  return std::ranges::binary_search(links.surnames, person.surnameLink) &&
         isAmong(person.givenName1Link, links.givenNames) &&
         isAmong(person.givenName2Link, links.secondGivenNames);
}

class PafBearers final : public NameBearers {
 public:
  PafBearers(const Database& db, NameLinks links) : db_(db), links_(std::move(links)) {}

  // Records beyond the end of indiv2.dat never bear a name, however large the header's highest RIN is.
  void forEach(const std::function<bool(Rin rin)>& visit) const override {
    const uint64_t last = lastStoredRin(db_, highestRin(db_));
    for (uint64_t r = 1; r <= last; ++r) {
      const Rin rin(static_cast<float>(r));
      if (bearsNames(readIndividual(db_, rin), links_) && !visit(rin)) return;
    }
  }

 private:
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
