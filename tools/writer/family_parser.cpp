/*
 * Turns the text of a family description into a Family, one line at a time. Each line is split
 * into plain words and key=value settings, and its first word picks the reader that adds a person,
 * a couple or damage to the family. Child lines are only gathered on the way and linked at the
 * end, when the people and couples they name have been read. The first error ends the reading and
 * is returned with its line number; the family then holds what was read before it.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/writer/description_values.h"
#include "tools/writer/family_writer.h"
#include "tools/writer/record_damage.h"

namespace gorven::writer {
namespace {

// One line of a description: its plain words in order, and its key=value settings.
struct Line {
  // The first word is the kind of the line, so its arguments count from words[1].
  std::vector<std::string> words;
  // A key given twice on a line keeps its last value.
  std::map<std::string, std::string> settings;
};

// The carriage return counts as a blank, so that lines ending in CR LF read like lines ending in
// LF alone.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one word or setting from `*pos` on; double quotes enclose a part that may hold blanks.
Status readToken(std::string_view text, size_t* pos, Line* line) {
  std::string key;
  std::string current;
  bool isSetting = false;
  bool quoted = false;
  // Stops on the blank after the token and leaves it to splitLine, which calls only on a character
  // that is not blank, so each call moves on.
  for (; *pos < text.size() && (quoted || !isBlank(text[*pos])); ++*pos) {
    const char c = text[*pos];
    // The quotes themselves are dropped: given="Mary Ann" gives the key given and the value Mary
    // Ann.
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '=' && !quoted && !isSetting) {
      // Only the first = outside quotes divides a token: a=b=c gives the key a and the value b=c.
      isSetting = true;
      key = std::move(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (quoted) return Status::IoError("a quote is not closed");
  if (isSetting) {
    line->settings[key] = current;
  } else {
    line->words.push_back(current);
  }
  return Status::OK();
}

Status splitLine(std::string_view text, Line* line) {
  for (size_t pos = 0; pos < text.size();) {
    if (isBlank(text[pos])) {
      ++pos;
      continue;
    }
    Status status = readToken(text, &pos, line);
    if (!status.ok()) return status;
  }
  return Status::OK();
}

// Applies the settings of a line to the fields they name; a setting no field takes is an error.
class SettingReader {
 public:
  explicit SettingReader(const Line& line) : settings_(line.settings) {}

  void text(const char* key, std::string* field) {
    take(key, [&](const std::string& v) {
      *field = v;
      return Status::OK();
    });
  }
  void number(const char* key, int* field) {
    take(key, [&](const std::string& v) {
      return parseWholeNumber(v, field) ? Status::OK() : Status::IoError("bad number");
    });
  }
  void date(const char* key, FamilyDate* field) {
    take(key, [&](const std::string& v) { return parseDate(v, field); });
  }
  void place(const char* key, std::array<std::string, 3>* field) {
    take(key, [&](const std::string& v) { return parsePlace(v, field); });
  }

  // Ask this after the last field: a setting counts as unknown when no earlier call has taken it
  // out of the map.
  Status finish() const {
    if (!status_.ok()) return status_;
    if (!settings_.empty()) return Status::IoError("unknown setting " + settings_.begin()->first);
    return Status::OK();
  }

 private:
  // A missing key leaves the field at its default. Once a value has failed, later ones are no
  // longer applied, so the first error is the one reported.
  template <typename Apply>
  void take(const char* key, Apply apply) {
    auto found = settings_.find(key);
    if (found == settings_.end()) return;
    if (status_.ok()) status_ = apply(found->second);
    settings_.erase(found);
  }

  std::map<std::string, std::string> settings_;
  Status status_;
};

// The number that a person or couple line gives its record must be the next one.
Status checkNumber(const Line& line, size_t expected) {
  int number = 0;
  // The count of words is tested first, since words[1] need not exist.
  if (line.words.size() < 2 || !parseWholeNumber(line.words[1], &number) ||
      number != static_cast<int>(expected)) {
    return Status::IoError("expected number " + std::to_string(expected));
  }
  return Status::OK();
}

// The number must be the count of people so far plus one, which keeps RIN n at people[n - 1], as
// the links between records expect.
Status readPerson(const Line& line, Family* family) {
  Status status = checkNumber(line, family->people.size() + 1);
  if (!status.ok()) return status;
  if (line.words.size() != 3 || line.words[2].size() != 1) return Status::IoError("person <rin> <sex> ...");
  FamilyPerson person;
  person.sex = line.words[2][0];
  SettingReader reader(line);
  reader.text("surname", &person.surname);
  reader.text("given", &person.given1);
  reader.text("given2", &person.given2);
  reader.date("born", &person.birth);
  reader.place("bplace", &person.birthPlace);
  reader.date("died", &person.death);
  reader.place("dplace", &person.deathPlace);
  reader.number("marriage", &person.marriage);
  family->people.push_back(person);
  return reader.finish();
}

Status readCouple(const Line& line, Family* family) {
  Status status = checkNumber(line, family->couples.size() + 1);
  if (!status.ok()) return status;
  if (line.words.size() != 2) return Status::IoError("couple <number> ...");
  FamilyCouple couple;
  SettingReader reader(line);
  reader.number("husband", &couple.husband);
  reader.number("wife", &couple.wife);
  reader.date("date", &couple.date);
  reader.place("place", &couple.place);
  family->couples.push_back(couple);
  return reader.finish();
}

// Every setting of a damage line is a field of the one record it names.
Status readDamage(const Line& line, Family* family) {
  if (line.words.size() != 3 || line.settings.empty()) {
    return Status::IoError("damage <file> <number> <field>=<value> ...");
  }
  // The map hands the settings out in key order, not as written; damage that must happen in a
  // certain order needs lines of its own.
  for (const auto& [field, value] : line.settings) {
    FieldDamage damage;
    Status status = parseDamage(line.words[1], line.words[2], field, value, &damage);
    if (!status.ok()) return status;
    family->damage.push_back(damage);
  }
  return Status::OK();
}

// A child line kept for later, with its line number for an error that shows only when all lines
// are read.
struct ChildLink {
  int rin = 0;
  int couple = 0;
  int lineNumber = 0;
};

Status readChild(const Line& line, int lineNumber, std::vector<ChildLink>* children) {
  ChildLink child;
  child.lineNumber = lineNumber;
  if (line.words.size() != 4 || line.words[2] != "of" || !line.settings.empty() ||
      !parseWholeNumber(line.words[1], &child.rin) || !parseWholeNumber(line.words[3], &child.couple)) {
    return Status::IoError("child <rin> of <couple>");
  }
  children->push_back(child);
  return Status::OK();
}

Status readLine(std::string_view text, int lineNumber, Family* family, std::vector<ChildLink>* children) {
  const size_t first = text.find_first_not_of(" \t\r");
  // A # opens a comment only as the first character that is not blank; further on it belongs to a
  // word or value.
  if (first == std::string_view::npos || text[first] == '#') return Status::OK();
  Line line;
  Status status = splitLine(text, &line);
  if (!status.ok()) return status;
  // A line of settings alone, such as born=1850, has no words at all.
  if (line.words.empty()) return Status::IoError("a line starts with its kind");
  if (line.words[0] == "person") return readPerson(line, family);
  if (line.words[0] == "couple") return readCouple(line, family);
  if (line.words[0] == "child") return readChild(line, lineNumber, children);
  if (line.words[0] == "damage") return readDamage(line, family);
  return Status::IoError("unknown line kind " + line.words[0]);
}

// Children may be named before or after their parents' couple, so they are linked once every line is read.
Status linkChildren(const std::vector<ChildLink>& children, Family* family) {
  for (const ChildLink& child : children) {
    if (child.rin < 1 || static_cast<size_t>(child.rin) > family->people.size() || child.couple < 1 ||
        static_cast<size_t>(child.couple) > family->couples.size()) {
      return Status::IoError("line " + std::to_string(child.lineNumber) + ": no such person or couple");
    }
    // RIN 3 is people[2]. A person named by two child lines keeps the couple of the later one.
    family->people[static_cast<size_t>(child.rin) - 1].parents = child.couple;
  }
  return Status::OK();
}

}  // namespace

Status parseFamily(std::string_view description, Family* family) {
  *family = Family{};
  std::vector<ChildLink> children;
  int lineNumber = 0;
  for (size_t start = 0; start < description.size();) {
    // Without a further line feed, find gives npos and the minimum makes the rest of the text the
    // last line. For the text "a", line feed, "b", the lines start at 0 and 2, and the next start,
    // 4, ends the loop.
    size_t end = std::min(description.find('\n', start), description.size());
    ++lineNumber;
    Status status = readLine(description.substr(start, end - start), lineNumber, family, &children);
    if (!status.ok()) return Status::IoError("line " + std::to_string(lineNumber) + ": " + status.message());
    start = end + 1;
  }
  // These errors already name the line of the child, so no number is put before them here.
  return linkChildren(children, family);
}

}  // namespace gorven::writer
