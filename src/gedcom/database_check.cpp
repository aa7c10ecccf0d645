/*
 * Reads a whole PAF database and hands what is inconsistent in it to the caller's sink, counting
 * as it goes. One DatabaseCheck serves one call: it builds the family records and the number of
 * name records first, and the steps of run() then test links against these. Problems found in this
 * class go through problem(), which counts and reports together; checkNameTree reports to the same
 * sink itself, so its result is added to the count afterwards.
 */
#include "gedcom/database_check.h"

#include <array>
#include <string>
#include <utility>

#include "db/family_records.h"
#include "gedcom/ancestor_loops.h"
#include "gedcom/name_tree_check.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

std::string rinText(int rin) { return "RIN " + std::to_string(rin); }

// A name link and the field it stands in, as a message names it.
struct NameField {
  // A view of a string literal wherever a NameField is filled here, so it needs no owner.
  std::string_view field;
  int16_t link;
};

// Holds references to the caller's database and sink, so it must not outlive the call. The counts
// are not reset, so an object is good for one run().
class DatabaseCheck {
 public:
  DatabaseCheck(const Database& db, const ProblemSink& report)
      : db_(db), report_(report), records_(db), nameRecords_(nameRecordCount(db)) {}

  CheckCounts run() {
    checkHighestRin();
    // A negative link leads nowhere even from a record that holds nothing else.
    for (int rin = 1; rin <= records_.lastRin(); ++rin) checkIndividual(rin);
    for (int link = 1; link <= records_.lastMarriage(); ++link) checkMarriage(link);
    // The returned vector lives until this loop ends, so each of its entries can be moved out.
    for (std::vector<int>& loop : ancestorLoops(records_)) reportLoop(std::move(loop));
    counts_.problems += checkNameTree(db_, report_);
    counts_.individuals = records_.individualCount();
    counts_.families = records_.familyCount();
    // The header and the tree's entry are not names: 5 records give 3. The test keeps the unsigned
    // subtraction from wrapping for a file of 0 or 1 records.
    counts_.names = nameRecords_ > 2 ? static_cast<int>(nameRecords_ - 2) : 0;
    return counts_;
  }

 private:
  // Records count from RIN 0, so 101 records end at RIN 100: a highest RIN of 100 passes, 101 is
  // reported. A file without records counts as ending at 0.
  void checkHighestRin() {
    const uint64_t records = individualRecordCount(db_);
    const uint64_t lastRecordRin = records == 0 ? 0 : records - 1;
    if (records_.highestRin() <= static_cast<double>(lastRecordRin)) return;
    problem({ProblemKind::kHighestRinBeyondFile,
             {},
             {},
             {},
             "indiv2.dat: the highest RIN " + bareNumber(records_.highestRin()) +
                 " is beyond its last record, the record of RIN " + std::to_string(lastRecordRin)});
  }

  void checkIndividual(int rin) {
    const IndividualRecord& person = records_.individual(rin);
    checkMarriageLink(rin, "parents link", person.parentsLink, ProblemKind::kParentsLinkBeyondFile,
                      ProblemKind::kParentsLinkToEmpty);
    // The couple is looked up only for a link found to name a filled record, which also keeps the
    // lookup within the file.
    if (checkMarriageLink(rin, "marriage link", person.marriageLink, ProblemKind::kMarriageLinkBeyondFile,
                          ProblemKind::kMarriageLinkToEmpty)) {
      checkOwnMarriage(rin, person.marriageLink);
    }
    const std::array<NameField, 9> names = {{{"surname", person.surnameLink},
                                             {"first given name", person.givenName1Link},
                                             {"second given name", person.givenName2Link},
                                             {"birth place's first piece", person.birthPlaceLinks[0]},
                                             {"birth place's second piece", person.birthPlaceLinks[1]},
                                             {"birth place's third piece", person.birthPlaceLinks[2]},
                                             {"death place's first piece", person.deathPlaceLinks[0]},
                                             {"death place's second piece", person.deathPlaceLinks[1]},
                                             {"death place's third piece", person.deathPlaceLinks[2]}}};
    for (const NameField& name : names) checkNameLink(rinText(rin), {rin}, {}, name);
    // Only a record that holds an individual is asked for its sex, while the links above are
    // checked in an empty slot too.
    if (records_.isIndividual(rin)) checkSex(rin, person.sex);
  }

  // True when the link names a marriage record that holds something; otherwise reports a link that
  // leaves the file or names an empty record.
  bool checkMarriageLink(int rin, std::string_view field, int link, ProblemKind beyond, ProblemKind empty) {
    const std::string which = rinText(rin) + ": the " + std::string(field) + " " + std::to_string(link);
    if (link < 0) problem({ProblemKind::kNegativeLink, {rin}, {link}, {}, which + kNegativeLinkEnding});
    // 0 means no link and passes without a report; a negative link has been reported just above.
    if (link <= 0) return false;
    if (link > records_.lastMarriage()) {
      problem({beyond,
               {rin},
               {link},
               {},
               which + " is beyond marr2.dat, whose last record is link " +
                   std::to_string(records_.lastMarriage())});
      return false;
    }
    // Asked only for links from 1 to the last marriage, the others having returned above.
    if (records_.holdsMarriage(link)) return true;
    problem({empty, {rin}, {link}, {}, which + " names an empty marriage record"});
    return false;
  }

  void checkOwnMarriage(int rin, int link) {
    const MarriageRecord& couple = records_.marriage(link);
    if (fieldOf(couple.husbandRin) == rin || fieldOf(couple.wifeRin) == rin) return;
    problem({ProblemKind::kNotInOwnMarriage,
             {rin},
             {link},
             {},
             rinText(rin) + ": the marriage link " + std::to_string(link) + " names a marriage in which " +
                 rinText(rin) + " is neither husband nor wife"});
  }

  // Callers fill either `rins` or `marriages`, whichever owns the field. Both are taken by value
  // and moved into the one problem a call can report.
  void checkNameLink(const std::string& owner, std::vector<int> rins, std::vector<int> marriages,
                     const NameField& name) {
    const std::string which =
        owner + ": the " + std::string(name.field) + " link " + std::to_string(name.link);
    if (name.link < 0) {
      problem({ProblemKind::kNegativeLink,
               std::move(rins),
               std::move(marriages),
               {name.link},
               which + kNegativeLinkEnding});
      return;
    }
    // Links below 0 have returned by now; cast to unsigned they would become huge and pass for
    // links beyond the file. With 500 records, 499 is the last good link and 500 is reported.
    if (name.link == 0 || static_cast<uint64_t>(name.link) < nameRecords_) return;
    // Without records there is no last link, and subtracting 1 from 0 would wrap.
    const std::string lastLink = nameRecords_ == 0 ? "none" : "link " + std::to_string(nameRecords_ - 1);
    problem({ProblemKind::kNameLinkBeyondFile,
             std::move(rins),
             std::move(marriages),
             {name.link},
             which + " is beyond name2.dat, whose last record is " + lastLink});
  }

  // A blank is the files' unknown sex.
  void checkSex(int rin, char sex) {
    if (sex == 'M' || sex == 'F' || sex == ' ') return;
    // Where char is signed, a byte above 127 would print as a negative number; this way 0xE9 shows
    // as "code 233". Visible ASCII is quoted, so a small m is reported as "m".
    const auto code = static_cast<unsigned char>(sex);
    const std::string shown =
        code > 32 && code < 127 ? "\"" + std::string(1, sex) + "\"" : "code " + std::to_string(code);
    problem({ProblemKind::kUnknownSex,
             {rin},
             {},
             {},
             rinText(rin) + ": the sex is " + shown + ", neither M nor F"});
  }

  void checkMarriage(int link) {
    const MarriageRecord& couple = records_.marriage(link);
    checkSpouse(link, "husband", fieldOf(couple.husbandRin));
    checkSpouse(link, "wife", fieldOf(couple.wifeRin));
    const std::string owner = "marriage " + std::to_string(link);
    const std::array<NameField, 3> places = {
        {{"marriage place's first piece", couple.marriagePlaceLinks[0]},
         {"marriage place's second piece", couple.marriagePlaceLinks[1]},
         {"marriage place's third piece", couple.marriagePlaceLinks[2]}}};
    for (const NameField& place : places) checkNameLink(owner, {}, {link}, place);
  }

  // The order of the tests picks the kind: with a highest RIN of 250, 251 is above it, while 250
  // can only be an empty slot. 0 is a spouse not known and passes. A negative RIN goes into the
  // problem's `rins` as it is, so a sink must not use those numbers as indexes unchecked.
  void checkSpouse(int link, std::string_view role, int rin) {
    const std::string which =
        "marriage " + std::to_string(link) + ": the " + std::string(role) + " RIN " + std::to_string(rin);
    if (rin < 0) {
      problem({ProblemKind::kNegativeLink, {rin}, {link}, {}, which + " is negative and names nobody"});
    } else if (rin == 0) {
      return;
    } else if (static_cast<double>(rin) > records_.highestRin()) {
      problem({ProblemKind::kSpouseAboveHighestRin,
               {rin},
               {link},
               {},
               which + " is above the highest RIN " + bareNumber(records_.highestRin())});
    } else if (!records_.isIndividual(rin)) {
      problem({ProblemKind::kSpouseEmptySlot, {rin}, {link}, {}, which + " is an empty slot"});
    }
  }

  // Needs a loop that is not empty, with its first RIN repeated at the end, as ancestorLoops gives
  // it. Someone who is their own parent comes as {9, 9} and reads "9 -> 9".
  void reportLoop(std::vector<int> loop) {
    std::string path;
    for (int rin : loop) path += (path.empty() ? "" : " -> ") + std::to_string(rin);
    // Put together before the loop is moved into the problem, since it reads the loop's first RIN.
    const std::string message =
        rinText(loop.front()) + " is their own ancestor: " + path + ", each a child of the next";
    problem({ProblemKind::kOwnAncestor, std::move(loop), {}, {}, message});
  }

  // The callers pass a temporary, which ends with the call, so a sink that keeps a problem must
  // copy it.
  void problem(const Problem& found) {
    ++counts_.problems;
    report_(found);
  }

  const Database& db_;
  const ProblemSink& report_;
  const FamilyRecords records_;
  const uint64_t nameRecords_;
  CheckCounts counts_;
};

}  // namespace

CheckCounts checkDatabase(const Database& db, const ProblemSink& report) {
  return DatabaseCheck(db, report).run();
}

}  // namespace gorven
