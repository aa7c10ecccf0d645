#include "gedcom_source/gedcom_records.h"

#include <algorithm>
#include <string_view>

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
  std::string_view* value = nullptr;  // where the line's value and its continuation lines go
};

// The parts of an individual's record the reading gathers before it knows the whole record.
struct PersonLines {
  std::string_view name;
  std::string_view givenPart;  // GIVN, SURN and NSFX of the first NAME, for a NAME without a value
  std::string_view surnamePart;
  std::string_view suffixPart;
  std::string_view sex;
  size_t sexLine = 0;
  bool named = false;
  GedcomEvent birth;
  GedcomEvent christening;
  GedcomEvent death;
  GedcomEvent burial;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// `text` without blanks and tabs at either end.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// One pass over the lines: each record's lines go to the places the frames name; links are kept as
// written until every record is known.
class GedcomReading {
 public:
  GedcomReading(std::string_view text, GedcomRecords& records, GedcomLinks& links)
      : lines_(text), records_(records), links_(links) {}

  // Makes room for as many individuals, families and cross-references as the text has records, and for a
  // link on every fourth line: room the reading may leave unused costs no memory, while growing moves
  // everything read so far.
  void reserve() {
    const std::string_view text = lines_.text();
    size_t lines = 0;
    size_t records = 0;
    for (size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', pos + 1)) {
      ++lines;
      if (text.substr(pos + 1, 2) == "0 ") ++records;
    }
    records_.people.reserve(std::min(records, kMostGedcomPeople));
    records_.families.reserve(records);
    links_.records.reserve(records);
    links_.links.reserve(lines / 4);
  }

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
      if (std::string_view* value = frames_.back().value)
        continueValue(value, line.value, line.tag == "CONT");
      frames_.push_back({});
      return;
    }
    frames_.push_back(frameOf(line));
    if (std::string_view* value = frames_.back().value) setValue(value, line.value);
  }

  // --- Texts.

  // Keeps `text` with the records; a view of it.
  std::string_view made(std::string text) { return records_.texts.made.emplace_back(std::move(text)); }

  void setValue(std::string_view* target, std::string_view value) {
    if (value.find("@@") == std::string_view::npos) {
      *target = value;
      return;
    }
    std::string text;
    appendValueText(text, value);
    *target = made(std::move(text));
  }

  // A CONC or CONT line's value after the value it continues; a CONT's line end is read as a blank.
  void continueValue(std::string_view* target, std::string_view value, bool newLine) {
    std::string text(*target);
    if (newLine) text += ' ';
    appendValueText(text, value);
    *target = made(std::move(text));
  }

  // The value without blanks at either end, its tabs as blanks.
  std::string_view cleaned(std::string_view value) {
    value = trimmed(value);
    if (value.find('\t') == std::string_view::npos) return value;
    std::string text(value);
    std::replace(text.begin(), text.end(), '\t', ' ');
    return made(std::move(text));
  }

  void clean(GedcomEvent& event) {
    event.date = cleaned(event.date);
    event.datePhrase = cleaned(event.datePhrase);
    event.place = cleaned(event.place);
  }

  // `a` and `b`, with a blank between them when both are there.
  std::string_view joined(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    return made(std::string(a) + " " + std::string(b));
  }

  // The given names, with a suffix, and the surname of a NAME value "William Lee /Parry/ Jr."; without
  // slashes the whole value is the given names.
  void readName(GedcomPerson& person) {
    const std::string_view name = cleaned(person_.name);
    if (name.empty()) {
      person.given = joined(cleaned(person_.givenPart), cleaned(person_.suffixPart));
      person.surname = cleaned(person_.surnamePart);
      return;
    }
    const size_t open = name.find('/');
    if (open == std::string_view::npos) {
      person.given = name;
      return;
    }
    const size_t close = name.find('/', open + 1);
    person.surname =
        trimmed(name.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
    person.given = joined(trimmed(name.substr(0, open)),
                          close == std::string_view::npos ? "" : trimmed(name.substr(close + 1)));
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
      readName(person);
      readSex(person);
      for (GedcomEvent* event : {&person_.birth, &person_.christening, &person_.death, &person_.burial}) {
        clean(*event);
      }
      person.birth = person_.birth.holdsAnything() ? person_.birth : person_.christening;
      person.death = person_.death.holdsAnything() ? person_.death : person_.burial;
    } else if (kind_ == Node::kFamily) {
      clean(records_.families.back().marriage);
    } else if (kind_ == Node::kHead) {
      records_.version = cleaned(records_.version);
    }
    kind_ = Node::kOther;
  }

  void readSex(GedcomPerson& person) {
    const std::string_view sex = cleaned(person_.sex);
    if (sex == "M" || sex == "m" || sex == "F" || sex == "f") {
      person.sex = static_cast<char>(sex[0] & ~0x20);
    } else if (!sex.empty() && sex != "U" && sex != "X" && sex != "N" && sex != "u" && sex != "x") {
      addProblem(GedcomProblemKind::kUnknownSex, person_.sexLine,
                 "the sex " + std::string(sex) + " of @" + std::string(person.xref) +
                     "@ is none GEDCOM knows (M, F, U, X)");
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
        if (tag == "PEDI") links_.links.back().pedigree = line.value;
        return {};
      case Node::kOther:
        break;
    }
    return {};
  }

  Frame headCharacterSet(const GedcomLine& line) {
    const std::string_view name = cleaned(line.value);
    if (!name.empty() && !characterSetNamed(name)) {
      addProblem(
          GedcomProblemKind::kUnknownCharacterSet, line.number,
          "the character set " + std::string(name) + " is none GORVEN knows; the file is read as UTF-8");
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
    links_.links.push_back({kind, owner, trimmed(line.value), line.number, {}});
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

GedcomRecords readGedcomRecords(std::string bytes) {
  GedcomRecords records;
  records.texts.file = std::make_unique<const std::string>(std::move(bytes));
  DecodedText text = decodeGedcomText(*records.texts.file);
  records.characterSet = text.set;
  const std::string_view utf8 = text.utf8();
  records.texts.decoded = std::move(text.converted);
  GedcomLinks links;
  GedcomReading reading(utf8, records, links);
  reading.reserve();
  reading.run();
  if (!records.failure.empty()) return records;
  resolveLinks(links, records);
  assignRins(records);
  std::stable_sort(records.problems.begin(), records.problems.end(),
                   [](const GedcomProblem& a, const GedcomProblem& b) { return a.line < b.line; });
  return records;
}

}  // namespace gorven
