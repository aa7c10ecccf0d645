#include "gedcom_source/gedcom_records.h"

#include <algorithm>

#include "gedcom_source/gedcom_lines.h"
#include "gedcom_source/gedcom_links.h"
#include "gedcom_source/gedcom_rins.h"

namespace gorven {
namespace {

// What a line of a record is to the reading: the value of each kind goes to its own place.
enum class Node {
  kOther,
  kHead,
  kHeadGedc,
  kIndividual,
  kFamily,
  kName,
  kEvent,
  kDate,
  kFamc,
};

// A line of the structure the reading is in, one for each level down to the current line.
struct Frame {
  Node node = Node::kOther;
  std::string* value = nullptr;  // where the line's value and its continuation lines go
};

// The parts of an individual's record the reading gathers before it knows the whole record.
struct PersonLines {
  std::string name;
  std::string givenPart;  // GIVN, SURN and NSFX of the first NAME, for a NAME without a value
  std::string surnamePart;
  std::string suffixPart;
  std::string sex;
  size_t sexLine = 0;
  bool named = false;
  GedcomEvent birth;
  GedcomEvent christening;
  GedcomEvent death;
  GedcomEvent burial;
};

std::string cleanText(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  const size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return clean.substr(first, clean.find_last_not_of(' ') + 1 - first);
}

void cleanEvent(GedcomEvent& event) {
  event.date = cleanText(event.date);
  event.datePhrase = cleanText(event.datePhrase);
  event.place = cleanText(event.place);
}

std::string joined(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  return std::string(a) + " " + std::string(b);
}

// The given names, with a suffix, and the surname of a NAME value "William Lee /Parry/ Jr."; without
// slashes the whole value is the given names.
void readName(const PersonLines& lines, GedcomPerson& person) {
  const std::string name = cleanText(lines.name);
  if (name.empty()) {
    person.given = joined(cleanText(lines.givenPart), cleanText(lines.suffixPart));
    person.surname = cleanText(lines.surnamePart);
    return;
  }
  const size_t open = name.find('/');
  if (open == std::string::npos) {
    person.given = name;
    return;
  }
  const size_t close = name.find('/', open + 1);
  const std::string_view whole(name);
  person.surname = cleanText(whole.substr(open + 1, close == std::string::npos ? close : close - open - 1));
  const std::string suffix = close == std::string::npos ? "" : cleanText(whole.substr(close + 1));
  person.given = joined(cleanText(whole.substr(0, open)), suffix);
}

}  // namespace

// One pass over the lines: each record's lines go to the places the frames name; links are kept as
// written until every record is known.
class GedcomReading {
 public:
  GedcomReading(std::string_view text, GedcomRecords& records, GedcomLinks& links)
      : lines_(text), records_(records), links_(links) {}

  void run() {
    GedcomLine line;
    if (!firstLineIsHead(line)) return;
    startRecord(line);
    bool ended = false;
    while (records_.failure.empty() && lines_.next(&line)) {
      if (line.fault.empty() && line.level == 0 && line.tag == "TRLR") {
        ended = true;
        break;
      }
      read(line);
    }
    finishRecord();
    if (!ended)
      addProblem(GedcomProblemKind::kNoTrailer, 0,
                 "the file ends without its trailer (0 TRLR): it may be cut short");
  }

 private:
  bool firstLineIsHead(GedcomLine& line) {
    if (!lines_.next(&line)) {
      records_.failure = "the file holds no GEDCOM lines";
      return false;
    }
    if (!line.fault.empty() || line.level != 0 || line.tag != "HEAD") {
      records_.failure = "not a GEDCOM file: its first line is not 0 HEAD";
      return false;
    }
    return true;
  }

  void addProblem(GedcomProblemKind kind, size_t line, std::string message) {
    records_.problems.push_back({kind, line, std::move(message)});
    if (leavesLinesOut(kind)) ++records_.linesLeftOut;
  }

  void read(const GedcomLine& line) {
    if (skipDeeperThan_ >= 0 && (!line.fault.empty() || line.level > skipDeeperThan_)) {
      ++records_.linesLeftOut;
      return;
    }
    skipDeeperThan_ = -1;
    if (!line.fault.empty()) {
      addProblem(GedcomProblemKind::kMalformedLine, line.number,
                 "not a GEDCOM line: " + std::string(line.fault));
      return;
    }
    if (line.level == 0) {
      finishRecord();
      startRecord(line);
      return;
    }
    if (static_cast<size_t>(line.level) > frames_.size()) {
      addProblem(GedcomProblemKind::kLevelJump, line.number,
                 "level " + std::to_string(line.level) + " after level " +
                     std::to_string(frames_.size() - 1) + ": the line is left out with the lines below it");
      skipDeeperThan_ = static_cast<int>(frames_.size());
      return;
    }
    frames_.resize(static_cast<size_t>(line.level));
    if (line.tag == "CONC" || line.tag == "CONT") {
      if (std::string* value = frames_.back().value) {
        if (line.tag == "CONT") *value += '\n';
        appendValueText(*value, line.value);
      }
      frames_.push_back({});
      return;
    }
    frames_.push_back(frameOf(line));
    if (std::string* value = frames_.back().value) appendValueText(*value, line.value);
  }

  // --- Records.

  void startRecord(const GedcomLine& line) {
    frames_.assign(1, Frame{});
    kind_ = Node::kOther;
    if (line.tag == "HEAD") {
      frames_[0].node = kind_ = Node::kHead;
      return;
    }
    const bool individual = line.tag == "INDI";
    const bool family = line.tag == "FAM";
    if (line.xref.empty()) {
      if (individual || family) {
        addProblem(GedcomProblemKind::kRecordWithoutXref, line.number,
                   "an " + std::string(line.tag) + " record without a cross-reference is left out");
        skipDeeperThan_ = 0;
      }
      return;
    }
    const auto [known, isNew] =
        links_.records.try_emplace(line.xref, GedcomLinks::Record{line.tag,
                                                                  individual ? RecordKind::kIndividual
                                                                  : family   ? RecordKind::kFamily
                                                                             : RecordKind::kOther,
                                                                  0, line.number});
    if (!isNew) {
      addProblem(GedcomProblemKind::kDefinedTwice, line.number,
                 "@" + std::string(line.xref) + "@ is defined a second time (first on line " +
                     std::to_string(known->second.line) + "); this record is left out");
      skipDeeperThan_ = 0;
      return;
    }
    if (individual) {
      known->second.index = static_cast<int>(records_.people.size());
      if (records_.people.size() == kMostGedcomPeople) {
        records_.failure =
            "more than " + std::to_string(kMostGedcomPeople) + " individuals, the most GORVEN reads";
        return;
      }
      GedcomPerson& person = records_.people.emplace_back();
      person.xref = line.xref;
      person.line = line.number;
      person_ = PersonLines{};
      frames_[0].node = kind_ = Node::kIndividual;
    } else if (family) {
      known->second.index = static_cast<int>(records_.families.size());
      GedcomFamily& couple = records_.families.emplace_back();
      couple.xref = line.xref;
      couple.line = line.number;
      frames_[0].node = kind_ = Node::kFamily;
    }
  }

  void finishRecord() {
    if (kind_ == Node::kIndividual) {
      GedcomPerson& person = records_.people.back();
      readName(person_, person);
      readSex(person);
      cleanEvent(person_.birth);
      cleanEvent(person_.christening);
      cleanEvent(person_.death);
      cleanEvent(person_.burial);
      person.birth = std::move(person_.birth.holdsAnything() ? person_.birth : person_.christening);
      person.death = std::move(person_.death.holdsAnything() ? person_.death : person_.burial);
    } else if (kind_ == Node::kFamily) {
      cleanEvent(records_.families.back().marriage);
    } else if (kind_ == Node::kHead) {
      records_.version = cleanText(records_.version);
    }
    kind_ = Node::kOther;
  }

  void readSex(GedcomPerson& person) {
    const std::string sex = cleanText(person_.sex);
    if (sex == "M" || sex == "m" || sex == "F" || sex == "f") {
      person.sex = static_cast<char>(sex[0] & ~0x20);
    } else if (!sex.empty() && sex != "U" && sex != "X" && sex != "N" && sex != "u" && sex != "x") {
      addProblem(GedcomProblemKind::kUnknownSex, person_.sexLine,
                 "the sex " + sex + " of @" + person.xref + "@ is none GEDCOM knows (M, F, U, X)");
    }
  }

  // --- The lines of records.

  Frame frameOf(const GedcomLine& line) {
    const Node parent = frames_.back().node;
    const std::string_view tag = line.tag;
    switch (parent) {
      case Node::kHead:
        if (tag == "CHAR") return headCharacterSet(line);
        if (tag == "GEDC") return {Node::kHeadGedc};
        return {};
      case Node::kHeadGedc:
        return tag == "VERS" ? Frame{Node::kOther, &records_.version} : Frame{};
      case Node::kIndividual:
        return individualLine(line);
      case Node::kFamily:
        return familyLine(line);
      case Node::kName:
        if (tag == "GIVN") return {Node::kOther, &person_.givenPart};
        if (tag == "SURN") return {Node::kOther, &person_.surnamePart};
        if (tag == "NSFX") return {Node::kOther, &person_.suffixPart};
        return {};
      case Node::kEvent:
        if (tag == "DATE") return {Node::kDate, &event_->date};
        if (tag == "PLAC") return {Node::kOther, &event_->place};
        return {};
      case Node::kDate:
        return tag == "PHRASE" ? Frame{Node::kOther, &event_->datePhrase} : Frame{};
      case Node::kFamc:
        return tag == "PEDI" ? Frame{Node::kOther, &links_.links.back().pedigree} : Frame{};
      case Node::kOther:
        break;
    }
    return {};
  }

  Frame headCharacterSet(const GedcomLine& line) {
    const std::string name = cleanText(line.value);
    if (!name.empty() && !characterSetNamed(name)) {
      addProblem(GedcomProblemKind::kUnknownCharacterSet, line.number,
                 "the character set " + name + " is none GORVEN knows; the file is read as UTF-8");
    }
    return {};
  }

  Frame individualLine(const GedcomLine& line) {
    const std::string_view tag = line.tag;
    if (tag == "NAME") {
      if (person_.named) return {};
      person_.named = true;
      return {Node::kName, &person_.name};
    }
    if (tag == "SEX") {
      person_.sexLine = line.number;
      return {Node::kOther, &person_.sex};
    }
    if (tag == "BIRT") return eventFrame(person_.birth);
    if (tag == "CHR" || tag == "BAPM") return eventFrame(person_.christening);
    if (tag == "DEAT") return eventFrame(person_.death);
    if (tag == "BURI") return eventFrame(person_.burial);
    if (tag == "FAMC" || tag == "FAMS") {
      addLink(tag == "FAMC" ? LinkKind::kChildOf : LinkKind::kSpouseIn, line);
      return {tag == "FAMC" ? Node::kFamc : Node::kOther};
    }
    return {};
  }

  Frame familyLine(const GedcomLine& line) {
    const std::string_view tag = line.tag;
    if (tag == "HUSB") addLink(LinkKind::kHusband, line);
    if (tag == "WIFE") addLink(LinkKind::kWife, line);
    if (tag == "CHIL") addLink(LinkKind::kChild, line);
    if (tag == "MARR") return eventFrame(records_.families.back().marriage);
    return {};
  }

  // The event that the lines of a BIRT, CHR, ... go to: the slot of its kind while no earlier one holds
  // a date or a place, a discarded one after that.
  Frame eventFrame(GedcomEvent& slot) {
    if (slot.holdsAnything()) {
      discarded_ = GedcomEvent{};
      event_ = &discarded_;
    } else {
      event_ = &slot;
    }
    return {Node::kEvent};
  }

  void addLink(LinkKind kind, const GedcomLine& line) {
    const bool individual = kind == LinkKind::kChildOf || kind == LinkKind::kSpouseIn;
    const int owner = static_cast<int>(individual ? records_.people.size() : records_.families.size()) - 1;
    std::string_view value = line.value;
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    links_.links.push_back({kind, owner, value, line.number, {}});
  }

  GedcomLineReader lines_;
  GedcomRecords& records_;
  GedcomLinks& links_;
  std::vector<Frame> frames_;
  Node kind_ = Node::kOther;
  PersonLines person_;
  GedcomEvent* event_ = nullptr;
  GedcomEvent discarded_;
  // While at 0 or above, the lines below this level are left out (those of a record or a structure that
  // is).
  int skipDeeperThan_ = -1;
};

GedcomRecords readGedcomRecords(std::string_view bytes) {
  GedcomRecords records;
  DecodedText text = decodeGedcomText(bytes);
  records.characterSet = text.set;
  GedcomLinks links;
  GedcomReading(text.utf8, records, links).run();
  if (!records.failure.empty()) return records;
  resolveLinks(links, records);
  assignRins(records);
  std::stable_sort(records.problems.begin(), records.problems.end(),
                   [](const GedcomProblem& a, const GedcomProblem& b) { return a.line < b.line; });
  return records;
}

}  // namespace gorven
