/*
 * Turns the links that GEDCOM lines state, often from both sides, into one consistent set of
 * parents, spouses and children. Each link is first resolved to the place of its target and
 * gathered by individual or family, while husbands and wives go straight into the family. Once all
 * links are gathered, three passes compare the two sides, fill in what one side lacks and add a
 * problem for it. People and families are addressed by their places in the records' vectors, where
 * a negative number means nobody or no family.
 */
#include "gedcom_source/gedcom_links.h"

#include <algorithm>

#include "gedcom_source/gedcom_lines.h"

namespace gorven {
namespace {

std::string_view tagOf(LinkKind kind) {
  switch (kind) {
    case LinkKind::kChildOf:
      return "FAMC";
    case LinkKind::kSpouseIn:
      return "FAMS";
    case LinkKind::kHusband:
      return "HUSB";
    case LinkKind::kWife:
      return "WIFE";
    case LinkKind::kChild:
      break;
  }
  return "CHIL";
}

// FAMC and FAMS stand under an individual and so must name a family; the other three stand under a
// family and must name an individual.
RecordKind targetOf(LinkKind kind) {
  return kind == LinkKind::kChildOf || kind == LinkKind::kSpouseIn ? RecordKind::kFamily
                                                                   : RecordKind::kIndividual;
}

std::string pointer(std::string_view xref) { return "@" + std::string(xref) + "@"; }

// A link whose target is known: the record it names and the line that named it.
struct Target {
  int index;
  size_t line;
  bool adoptive = false;  // a FAMC whose pedigree is not the birth family's
};

// Keeps repeated lines from adding the same link twice, and tells whether the other side states a
// link too.
bool holds(const std::vector<Target>& targets, int index) {
  return std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.index == index; });
}

// Pedigrees of a FAMC that are not the birth family.
bool isAdoptive(std::string_view pedigree) {
  // Setting bit 0x20 lowers ASCII letters, so "ADOPTED" matches "adopt". It alters some other
  // characters as well, but only in this copy. An empty pedigree matches nothing and counts as
  // birth.
  std::string lower(pedigree);
  for (char& c : lower) c = static_cast<char>(c | 0x20);
  return lower.find("adopt") != std::string::npos || lower.find("foster") != std::string::npos ||
         lower.find("seal") != std::string::npos;
}

class LinkResolution {
 public:
  // The three tables get their sizes here and are indexed without a check later, so all people and
  // families must be in the records before this runs.
  LinkResolution(const GedcomLinks& links, GedcomRecords& records)
      : links_(links),
        records_(records),
        childOf_(records.people.size()),
        spouseIn_(records.people.size()),
        children_(records.families.size()) {}

  // Every link must be taken before any pass runs, because a link counts as one-sided only when
  // the other side's lines are all known.
  void run() {
    for (const GedcomLinks::Link& link : links_.links) take(link);
    settleChildren();
    settleParents();
    settleSpouses();
  }

 private:
  // Every problem is recorded, but linesLeftOut grows only for the kinds that leavesLinesOut
  // names.
  void problem(GedcomProblemKind kind, size_t line, std::string message) {
    records_.problems.push_back({kind, line, std::move(message)});
    if (leavesLinesOut(kind)) ++records_.linesLeftOut;
  }

  GedcomPerson& person(int index) { return records_.people[static_cast<size_t>(index)]; }
  GedcomFamily& family(int index) { return records_.families[static_cast<size_t>(index)]; }

  // The record a link names; -1 (reported) when it names none of the kind its tag names.
  int targetOf(const GedcomLinks::Link& link) {
    const std::optional<std::string_view> xref = pointerOf(link.value);
    if (!xref) {
      // pointerOf gives none both for "@VOID@" and for a value that is no pointer; only the latter
      // is reported.
      if (link.value != "@VOID@") {
        problem(GedcomProblemKind::kPointerToNothing, link.line,
                std::string(tagOf(link.kind)) + " without a pointer is left out");
      }
      return -1;
    }
    const auto found = links_.records.find(*xref);
    // The qualification is needed because the member function of the same name hides the free one.
    const RecordKind wanted = gorven::targetOf(link.kind);
    if (found != links_.records.end() && found->second.kind == wanted) return found->second.index;
    const std::string named = std::string(tagOf(link.kind)) + " @" + std::string(*xref) + "@";
    if (found == links_.records.end()) {
      problem(GedcomProblemKind::kPointerToNothing, link.line,
              named + " points to no record; the link is left out");
    } else {
      problem(GedcomProblemKind::kPointerToNothing, link.line,
              named + " points to a " + std::string(found->second.tag) + " record, not " +
                  (wanted == RecordKind::kFamily ? "a family" : "an individual") + "; the link is left out");
    }
    return -1;
  }

  void take(const GedcomLinks::Link& link) {
    const int target = targetOf(link);
    if (target < 0) return;
    const auto owner = static_cast<size_t>(link.owner);
    switch (link.kind) {
      case LinkKind::kChildOf:
        // For a repeated FAMC the first line stays, with its pedigree and line number; a later one
        // cannot change whether the family counts as adoptive.
        if (!holds(childOf_[owner], target)) {
          childOf_[owner].push_back({target, link.line, isAdoptive(link.pedigree)});
        }
        break;
      case LinkKind::kSpouseIn:
        if (!holds(spouseIn_[owner], target)) spouseIn_[owner].push_back({target, link.line});
        break;
      case LinkKind::kHusband:
        // The first HUSB that resolves holds the place. One that points to nothing never gets here
        // and so leaves it free.
        if (family(link.owner).husband < 0) family(link.owner).husband = target;
        break;
      case LinkKind::kWife:
        if (family(link.owner).wife < 0) family(link.owner).wife = target;
        break;
      case LinkKind::kChild:
        if (!holds(children_[owner], target)) children_[owner].push_back({target, link.line});
        break;
    }
  }

  // A family's children: its CHIL lines, then the individuals whose FAMC alone names it.
  void settleChildren() {
    // CHIL lines go first so that children keep the order in which the family lists them; those
    // known only by their FAMC follow in the order of the individuals.
    for (size_t f = 0; f < children_.size(); ++f) {
      for (const Target& child : children_[f]) {
        family(static_cast<int>(f)).children.push_back(child.index);
        if (!holds(childOf_[static_cast<size_t>(child.index)], static_cast<int>(f))) {
          problem(GedcomProblemKind::kOneSidedLink, child.line,
                  pointer(family(static_cast<int>(f)).xref) + " lists " + pointer(person(child.index).xref) +
                      " as a child (CHIL), who does not name it (FAMC)");
        }
      }
    }
    for (size_t p = 0; p < childOf_.size(); ++p) {
      for (const Target& parents : childOf_[p]) {
        // The family lists this child itself, so the loop above has already added it.
        if (holds(children_[static_cast<size_t>(parents.index)], static_cast<int>(p))) continue;
        family(parents.index).children.push_back(static_cast<int>(p));
        problem(GedcomProblemKind::kOneSidedLink, parents.line,
                pointer(person(static_cast<int>(p)).xref) + " names " + pointer(family(parents.index).xref) +
                    " as its parents' family (FAMC), which does not list it as a child (CHIL)");
      }
    }
  }

  // The parents: the first FAMC that is not adoptive, else the first FAMC, else the first family that
  // lists the individual as a child.
  void settleParents() {
    for (size_t p = 0; p < childOf_.size(); ++p) {
      const int individual = static_cast<int>(p);
      const std::vector<Target>& families = childOf_[p];
      // With F1 marked "adopted" and F2 without a pedigree, F2 becomes the parents' family
      // although F1 comes first; with both marked "adopted", F1 does.
      const auto birth =
          std::find_if(families.begin(), families.end(), [](const Target& t) { return !t.adoptive; });
      if (birth != families.end())
        person(individual).parents = birth->index;
      else if (!families.empty())
        person(individual).parents = families.front().index;
    }
    for (size_t f = 0; f < children_.size(); ++f) {
      for (const Target& child : children_[f]) {
        // Reaches only individuals whose own lines gave no family. Families are visited in order,
        // so the first one listing the child wins and later ones find the parents set.
        if (person(child.index).parents < 0) person(child.index).parents = static_cast<int>(f);
      }
    }
  }

  // The individuals' FAMS lines go first, as they may fill a free husband's or wife's place. The
  // second loop then sees the final couples and adds a family to each spouse who did not name it.
  void settleSpouses() {
    for (size_t p = 0; p < spouseIn_.size(); ++p) {
      for (const Target& own : spouseIn_[p]) takeOwnFamily(static_cast<int>(p), own);
    }
    for (size_t f = 0; f < records_.families.size(); ++f) {
      const GedcomFamily& couple = family(static_cast<int>(f));
      for (const auto& [spouse, role] :
           {std::pair{couple.husband, "husband (HUSB)"}, std::pair{couple.wife, "wife (WIFE)"}}) {
        if (spouse < 0) continue;
        std::vector<int>& own = person(spouse).spouseFamilies;
        // Skips a family already taken from a FAMS, including one whose place that FAMS has just
        // filled, so that link is not reported twice. Families added below come after the
        // individual's own.
        if (std::find(own.begin(), own.end(), static_cast<int>(f)) != own.end()) continue;
        own.push_back(static_cast<int>(f));
        problem(GedcomProblemKind::kOneSidedLink, couple.line,
                pointer(couple.xref) + " names " + pointer(person(spouse).xref) + " as " + role +
                    ", who does not name it (FAMS)");
      }
    }
  }

  // A FAMS: kept when the family names the individual as husband or wife, or has the place free that the
  // individual's sex (a man's the husband's, a woman's the wife's, anyone else's the first free) asks for.
  void takeOwnFamily(int individual, const Target& own) {
    // Both are references into the records' vectors, so filling the place changes the family at
    // once and the next individual who claims it finds it taken.
    GedcomFamily& couple = family(own.index);
    GedcomPerson& spouse = person(individual);
    if (couple.husband != individual && couple.wife != individual) {
      // Sex decides before vacancy: an "F" is refused when the wife's place is taken, even if the
      // husband's is free. For a sex that is neither "M" nor "F", husband 4 and wife -1 lead to
      // the wife's place.
      int* place = spouse.sex == 'M'    ? &couple.husband
                   : spouse.sex == 'F'  ? &couple.wife
                   : couple.husband < 0 ? &couple.husband
                                        : &couple.wife;
      if (*place >= 0) {
        problem(GedcomProblemKind::kNotInOwnFamily, own.line,
                pointer(spouse.xref) + " names " + pointer(couple.xref) +
                    " as its own family (FAMS), whose husband and wife are others; the link is left out");
        return;
      }
      *place = individual;
      problem(GedcomProblemKind::kOneSidedLink, own.line,
              pointer(spouse.xref) + " names " + pointer(couple.xref) +
                  " as its own family (FAMS), which does not name it; taken as its " +
                  (place == &couple.husband ? "husband" : "wife"));
    }
    // Reached without a report when the couple already names the individual; a refused link has
    // returned before this.
    spouse.spouseFamilies.push_back(own.index);
  }

  // Both are borrowed and must outlive this object, which exists only for the one call in
  // resolveLinks.
  const GedcomLinks& links_;
  GedcomRecords& records_;
  // These tables hold what the lines state and stay unchanged after the links are taken, so
  // additions made to the records by one pass are not mistaken for stated links by another.
  std::vector<std::vector<Target>> childOf_;   // by individual
  std::vector<std::vector<Target>> spouseIn_;  // by individual
  std::vector<std::vector<Target>> children_;  // by family
};

}  // namespace

void resolveLinks(const GedcomLinks& links, GedcomRecords& records) { LinkResolution(links, records).run(); }

}  // namespace gorven
