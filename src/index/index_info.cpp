/*
 * Ties an ancestor index to the database it was built from. describeDatabase takes a snapshot of a
 * folder's database files, writeIndexInfo stores one as lines of text, and readIndexInfo turns
 * those lines back into a snapshot, or into nothing when a line cannot be parsed. indexNotes
 * compares the stored snapshot with a fresh one through indexMismatch and then checks the index
 * file itself. The index's size and checksum are left empty by describeDatabase, so a caller that
 * wants them recorded sets them before writing.
 */
#include "index/index_info.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <string_view>

#include "index/ancestor_index.h"
#include "platform/base/number_to_text.h"
#include "platform/base/text_to_number.h"
#include "source/family_source.h"

namespace gorven {
namespace {

// The layout parseFile reads back. The name ends at the first blank there, so a file name must not
// hold one.
std::string fileLine(const IndexInfo::DatabaseFile& file) {
  if (!file.info) return "file " + file.name + " missing";
  return "file " + file.name + " " + std::to_string(file.info->size) + " " +
         std::to_string(file.info->modifiedNanoseconds);
}

template <typename Number>
bool parseNumber(std::string_view text, Number* number, int base = 10) {
  // The whole text must be a number: "12x" stops at the "x" and fails, and so do an empty text and
  // a value too large for the type.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number, base);
  return error == std::errc() && end == text.data() + text.size();
}

// A folder's path as one line: its backslashes, line feeds and carriage returns escaped.
std::string escapedPath(std::string_view path) {
  std::string line;
  for (const char c : path) {
    if (c == '\\') {
      line += "\\\\";
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}

// The path of an escaped line. A backslash before any other character stands for itself, as in the info
// files of earlier versions, which escaped nothing.
std::string unescapedPath(std::string_view line) {
  std::string path;
  for (size_t i = 0; i < line.size(); ++i) {
    // The last character has a NUL as its neighbour, so a backslash at the end of the line is kept
    // as it is.
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (line[i] == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
      path += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      // Steps over the second character of the pair, so that an escaped backslash followed by "n"
      // yields a backslash and an "n", not a line feed.
      ++i;
    } else {
      path += line[i];
    }
  }
  return path;
}

// Sixteen digits hold the largest 64-bit value, so the conversion always fits. 255 becomes
// fourteen zeros and "ff", the fixed width parseLine demands of a checksum.
std::string hexadecimal(uint64_t value) {
  std::array<char, 16> digits{};
  const std::string text(digits.begin(), std::to_chars(digits.begin(), digits.end(), value, 16).ptr);
  return std::string(16 - text.size(), '0') + text;
}

// Reads one "file" value: a name, then "missing" or the size and the modification time.
bool parseFile(std::string_view value, IndexInfo::DatabaseFile* file) {
  const size_t blank = value.find(' ');
  if (blank == std::string_view::npos) return false;
  file->name = std::string(value.substr(0, blank));
  const std::string_view rest = value.substr(blank + 1);
  // Success with `info` left empty is how a missing file is told from one that was there.
  if (rest == "missing") return true;
  const size_t second = rest.find(' ');
  FileInfo info;
  if (second == std::string_view::npos || !parseNumber(rest.substr(0, second), &info.size) ||
      !parseNumber(rest.substr(second + 1), &info.modifiedNanoseconds)) {
    return false;
  }
  file->info = info;
  return true;
}

// Adds one line to `info`. The keys may come in any order; a repeated "folder" replaces the
// earlier one, while "file" lines add up in the order read. An unknown key fails, and with it the
// whole info file.
bool parseLine(std::string_view line, IndexInfo* info) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view key = line.substr(0, blank);
  const std::string_view value = line.substr(blank + 1);
  if (key == "folder") {
    info->folder = unescapedPath(value);
  } else if (key == "typed") {
    info->typedFolder = unescapedPath(value);
  } else if (key == "base") {
    info->baseRin = rinOfText(value);
  } else if (key == "index") {
    info->indexSize.emplace();
    return parseNumber(value, &*info->indexSize);
  } else if (key == "checksum") {
    info->indexChecksum.emplace();
    // The length is checked too, since a checksum cut short would otherwise still parse, as a
    // smaller number.
    return value.size() == 16 && parseNumber(value, &*info->indexChecksum, 16);
  } else if (key == "file") {
    info->databaseFiles.emplace_back();
    return parseFile(value, &info->databaseFiles.back());
  } else {
    return false;
  }
  return true;
}

// Two missing files count as the same, a missing and a present one as different. Contents are not
// compared, only size and modification time.
bool sameFile(const IndexInfo::DatabaseFile& a, const IndexInfo::DatabaseFile& b) {
  if (a.name != b.name || a.info.has_value() != b.info.has_value()) return false;
  return !a.info ||
         (a.info->size == b.info->size && a.info->modifiedNanoseconds == b.info->modifiedNanoseconds);
}

}  // namespace

IndexInfo describeDatabase(CheckedFileSystem& files, const std::string& dataFolder, Rin baseRin) {
  IndexInfo info;
  info.folder = files.absoluteFolder(dataFolder);
  // Drops the closing "/" unseen, so a folder passed without one would lose its last letter.
  info.typedFolder = dataFolder.substr(0, dataFolder.size() - 1);
  info.baseRin = baseRin;
  // A missing file is listed as well: indexMismatch compares the lists position by position, so
  // both snapshots need the same names in the same order.
  for (const char* name : sourceFileNames()) {
    IndexInfo::DatabaseFile file{name, std::nullopt};
    const std::string path = files.findInFolder(dataFolder, name);
    if (files.fileExists(path)) file.info = files.fileInfo(path);
    info.databaseFiles.push_back(file);
  }
  return info;
}

void writeIndexInfo(CheckedFileSystem& files, const IndexInfo& info) {
  const std::unique_ptr<CheckedTextWriter> file = files.createTextFile(kIndexInfoFileName);
  for (const std::string& line :
       {"folder " + escapedPath(info.folder), "typed " + escapedPath(info.typedFolder),
        "base " + bareNumber(info.baseRin.value())}) {
    file->writeLine(line);
  }
  // An unset size or checksum gets no line, and reading the file back leaves it unset again.
  if (info.indexSize) file->writeLine("index " + std::to_string(*info.indexSize));
  if (info.indexChecksum) file->writeLine("checksum " + hexadecimal(*info.indexChecksum));
  for (const IndexInfo::DatabaseFile& databaseFile : info.databaseFiles)
    file->writeLine(fileLine(databaseFile));
  file->close();
}

std::optional<IndexInfo> readIndexInfo(CheckedFileSystem& files) {
  if (!files.fileExists(kIndexInfoFileName)) return std::nullopt;
  const std::unique_ptr<CheckedTextReader> file = files.openTextFile(kIndexInfoFileName);
  IndexInfo info;
  std::string line;
  while (file->readLine(&line)) {
    if (!parseLine(line, &info)) return std::nullopt;
  }
  // The folder is the one value that must be there, as indexMismatch compares it first; a file
  // lacking the size or checksum is still accepted.
  if (info.folder.empty()) return std::nullopt;
  return info;
}

std::optional<std::string> indexMismatch(const IndexInfo& built, const IndexInfo& now) {
  // The absolute folders are compared, not the typed ones, so two spellings of one folder do not
  // count as a mismatch.
  if (built.folder != now.folder) {
    return "It was built for " + built.typedFolder + ", base RIN " + bareNumber(built.baseRin.value()) + ".";
  }
  // The sizes are compared first because std::equal reads as many entries of `now` as `built` has,
  // and would run past the end of a shorter list.
  const bool same =
      built.databaseFiles.size() == now.databaseFiles.size() &&
      std::equal(built.databaseFiles.begin(), built.databaseFiles.end(), now.databaseFiles.begin(), sameFile);
  if (same) return std::nullopt;
  return "The database has changed since it was built.";
}

std::vector<std::string> indexNotes(CheckedFileSystem& files, const std::string& dataFolder) {
  std::vector<std::string> notes;
  const std::optional<IndexInfo> built = readIndexInfo(files);
  if (!built) {
    notes.emplace_back("Nothing tells which database this index was built for.");
  } else {
    const IndexInfo now = describeDatabase(files, dataFolder, built->baseRin);
    // For another folder the line of indexMismatch names the base RIN already, so it is not told
    // twice.
    if (built->folder == now.folder)
      notes.push_back("It was built for base RIN " + bareNumber(built->baseRin.value()) + ".");
    if (std::optional<std::string> mismatch = indexMismatch(*built, now))
      notes.push_back(std::move(*mismatch));
  }
  const uint64_t size = files.fileInfo(kIndexFileName).size;
  // The entry length can be tested even without an info file; the recorded size only when there is
  // one. The checksum waits for both tests to pass, so at most one of the two notes appears.
  if (size % kIndexEntryLength != 0 || (built && built->indexSize && *built->indexSize != size)) {
    notes.emplace_back("The index is incomplete or was changed since it was built.");
  } else if (built && built->indexChecksum &&
             *built->indexChecksum != indexChecksum(openAncestorIndex(files))) {
    notes.emplace_back("The index was changed since it was built.");
  }
  return notes;
}

}  // namespace gorven
