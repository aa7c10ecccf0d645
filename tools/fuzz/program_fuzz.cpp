// Runs the whole program on a database and an index made of the fuzzer's bytes: the dialogue (every
// dialogue, the walk, the selection and both charts), answered by a script made of them too, or, when the
// script's first line names a command, that command with the script's further lines as its arguments (see
// program_input.h). Every command of the program's command table can be run so.
//
// Besides the sanitizers' reports and the program's own failures (an exception that escapes, a hang), the
// promises below are checked after every run, whichever way it ended: the database files are never written
// (not even when a command line names one as its output file); the dialogue leaves none of the work
// files that index builds of earlier versions made; a command leaves nothing in the working folder but the
// files its command line names, ends with one of its documented exit statuses, an export that succeeds
// writes GEDCOM lines, and a request for a command's usage writes its usage alone.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/commands.h"
#include "dialogue/index_build.h"
#include "tools/fuzz/program_harness.h"

namespace {

using namespace gorven;

// The paths a command line names: its arguments, and the values of those of the form --name=value.
std::set<std::string> namedPaths(const std::vector<std::string>& arguments) {
  std::set<std::string> named(arguments.begin(), arguments.end());
  for (const std::string& argument : arguments) {
    const size_t equals = argument.find('=');
    if (equals != std::string::npos) named.insert(argument.substr(equals + 1));
  }
  return named;
}

void checkDatabaseUnchanged(const fuzz::ProgramInput& input, const test::MemoryFileSystem& memory) {
  for (size_t i = 0; i < std::size(fuzz::kDatabaseFileNames); ++i) {
    const std::string path = std::string(fuzz::kDataFolder) + fuzz::kDatabaseFileNames[i];
    if (memory.fileBytes(path) != input.files[i]) std::abort();
  }
}

// The exit statuses of the commands: done, the answer no, and those of sysexits.h.
bool isCommandStatus(int status) { return status == 0 || status == 1 || (status >= 64 && status <= 78); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isTagCharacter(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Reads one GEDCOM line: a level (a number without leading zeros), a blank, an optional cross-reference
// (@...@) and a blank, a tag, and an optional blank and value without line ends in it. -1 when it is none.
int gedcomLevel(std::string_view line) {
  size_t at = 0;
  while (at < line.size() && isDigit(line[at])) ++at;
  if (at == 0 || at > 2 || (at == 2 && line[0] == '0')) return -1;
  const int level = std::stoi(std::string(line.substr(0, at)));
  if (at == line.size() || line[at] != ' ') return -1;
  ++at;
  if (at < line.size() && line[at] == '@') {
    const size_t close = line.find('@', at + 1);
    if (close == std::string_view::npos || close == at + 1 || close + 1 >= line.size() ||
        line[close + 1] != ' ')
      return -1;
    at = close + 2;
  }
  const size_t tagStart = at;
  while (at < line.size() && isTagCharacter(line[at])) ++at;
  if (at == tagStart || (at < line.size() && line[at] != ' ')) return -1;
  if (line.find_first_of("\r\n", at) != std::string_view::npos) return -1;
  return level;
}

// Whether `text` is a GEDCOM file line by line: every line one (ended by CR LF or LF), the first the
// header at level 0, the last the trailer, and no line more than one level deeper than the one before.
bool isGedcom(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end + 1);
  }
  if (lines.empty() || lines.front() != "0 HEAD" || lines.back() != "0 TRLR") return false;
  int previous = -1;
  for (std::string_view line : lines) {
    const int level = gedcomLevel(line);
    if (level < 0 || level > previous + 1) return false;
    previous = level;
  }
  return true;
}

// The bytes the input put at `path`, one of its paths.
const std::string& placedBytes(const fuzz::ProgramInput& input, const std::string& path) {
  for (size_t i = 0; i < std::size(fuzz::kDatabaseFileNames); ++i) {
    if (path == std::string(fuzz::kDataFolder) + fuzz::kDatabaseFileNames[i]) return input.files[i];
  }
  return input.files[3];
}

void checkCommand(const fuzz::ProgramInput& input, const std::vector<std::string>& arguments,
                  const fuzz::CommandRun& run, const test::MemoryFileSystem& memory) {
  const std::set<std::string> named = namedPaths(arguments);
  checkDatabaseUnchanged(input, memory);
  // Only the files the command line names may be made or written.
  const std::set<std::string> before = fuzz::inputPaths(input);
  std::vector<std::string> written;
  for (const std::string& path : memory.paths()) {
    const bool placed = before.count(path) != 0;
    if (placed && memory.fileBytes(path) == placedBytes(input, path)) continue;
    if (named.count(path) == 0) std::abort();
    written.push_back(path);
  }
  if (!isCommandStatus(run.exitStatus)) std::abort();
  // A request for the usage writes the usage and nothing else; it is no export.
  if (asksForUsage(std::span(arguments).subspan(1))) {
    if (run.exitStatus != 0 || !run.output.starts_with("Usage: gorven ") || !written.empty()) std::abort();
    return;
  }
  // The export goes to the file its command line names, or else to standard output.
  if (arguments.front() == "export" && run.exitStatus == 0) {
    if (written.empty() && !isGedcom(run.output)) std::abort();
    for (const std::string& path : written) {
      if (!isGedcom(memory.fileBytes(path))) std::abort();
    }
  }
}

void checkDialogue(const fuzz::ProgramInput& input, const test::MemoryFileSystem& memory) {
  checkDatabaseUnchanged(input, memory);
  for (const char* temporary : kEarlierBuildFileNames) {
    if (memory.paths().count(temporary) != 0) std::abort();
  }
}

}  // namespace

// fontconfig keeps its configuration and font lists for the life of the process, as pango asks it to,
// once a command has drawn a picture: not a leak of the program's own (the tests' suppressions say the
// same).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ProgramInput input = fuzz::decodeProgramInput({reinterpret_cast<const char*>(data), size});
  test::MemoryFileSystem memory;
  const std::vector<std::string> arguments = fuzz::commandLineOf(input);
  if (arguments.empty()) {
    fuzz::runWholeProgram(input, memory);
    checkDialogue(input, memory);
  } else if (const std::optional<fuzz::CommandRun> run = fuzz::runCommandLine(input, arguments, memory)) {
    checkCommand(input, arguments, *run, memory);
  }
  return 0;
}
