/*
 * Turns the arguments into a CommandLine in one pass from left to right, and holds the texts for
 * help and version. For an option with a value, isOption recognises both spellings and optionValue
 * then fetches the value, moving the loop's own index on when that value is the next argument. The
 * first mistake ends the pass with its message in `*error`. Nothing is printed here: the caller
 * shows the texts and messages.
 */
#include "app/command_line.h"

#include <optional>
#include <string_view>

#include "version.h"

namespace gorven {
namespace {

// The value of an option given as "--name=value" or as "--name value" (the next argument).
bool optionValue(const std::vector<std::string>& arguments, size_t* index, std::string_view name,
                 std::string* value, std::string* error) {
  const std::string& argument = arguments[*index];
  // "--printer=lp" has its "=" at index 9, the length of the name, so the value starts at index
  // 10. The size test keeps a bare "--printer" from being read past its end.
  if (argument.size() > name.size() && argument[name.size()] == '=') {
    *value = argument.substr(name.size() + 1);
  } else if (*index + 1 < arguments.size()) {
    *value = arguments[++*index];
  } else {
    *error = "option '" + std::string(name) + "' needs a value";
    return false;
  }
  // Catches "--printer=" as well as an empty next argument, so a caller that gets true has a value
  // of at least one character.
  if (value->empty()) *error = "option '" + std::string(name) + "' needs a value";
  return !value->empty();
}

// `text` as a message can show it: control characters as "?".
std::string printable(std::string text) {
  for (char& c : text) {
    // The cast matters where char is signed: bytes from 128 up, as in UTF-8 letters, would be
    // negative, compare below the blank and turn into "?".
    if (static_cast<unsigned char>(c) < ' ' || c == 127) c = '?';
  }
  return text;
}

bool isOption(std::string_view argument, std::string_view name) {
  // The "=" test keeps a longer word such as "--printers" from passing as "--printer". Indexing is
  // in bounds, since an argument that starts with the name but is not equal to it is longer.
  return argument == name || (argument.starts_with(name) && argument[name.size()] == '=');
}

}  // namespace

// `*commandLine` is filled as the pass goes, so after a false return it may hold the settings of
// earlier arguments. An option given twice keeps its last value.
bool parseCommandLine(const std::vector<std::string>& arguments, CommandLine* commandLine,
                      std::string* error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string value;
    if (argument == "--help" || argument == "-h") {
      // The pass goes on, so a mistake after --help still fails, and a later --version replaces
      // this action.
      commandLine->action = CommandLine::Action::kHelp;
    } else if (argument == "--version") {
      commandLine->action = CommandLine::Action::kVersion;
    } else if (isOption(argument, "--printer")) {
      if (!optionValue(arguments, &i, "--printer", &value, error)) return false;
      // Checked before it is stored, so a refused name never reaches the settings.
      if (!isDestinationName(value)) {
        *error =
            "option '--printer' takes a printer's name (NAME or NAME/INSTANCE, up to 127 characters each, "
            "without blanks, control characters, /, \\, #, ? or quotes, not beginning with -), not '" +
            printable(value) + "'";
        return false;
      }
      commandLine->printer.destination = value;
    } else if (isOption(argument, "--print-as")) {
      if (!optionValue(arguments, &i, "--print-as", &value, error)) return false;
      const std::optional<PrinterMode> mode = printerModeOfText(value);
      if (!mode) {
        *error = "option '--print-as' takes raw or text, not '" + value + "'";
        return false;
      }
      commandLine->printer.mode = *mode;
    } else if (argument.starts_with("-")) {
      *error = "unknown option '" + argument + "'";
      return false;
    } else {
      *error = "unexpected argument '" + argument + "'";
      return false;
    }
  }
  // Without arguments the loop does nothing and the defaults stand, which means kRun.
  return true;
}

// The exit statuses and file names are written out by hand, so a change to the constants elsewhere
// needs the same change here.
std::string usageText() {
  return R"(Usage: gorven [OPTION]...
       gorven COMMAND [ARGUMENT]...   (gorven help lists the commands)
Ancestor charts from the files of a PAF genealogy database: an Ahnentafel chart
and a descendant chart, shown on the screen and, as asked, written to a file in
the data folder and sent to the printer. Every other choice is asked on the
console; see gorven(1). The commands do the same without the dialogue.

Options:
  --printer NAME       print on the destination NAME (or NAME/INSTANCE) instead
                       of the default one
  --print-as raw|text  raw: the old printer's bytes unchanged, as one raw job
                       (for a raw queue); text: the chart's pages as a PDF the
                       program draws. By default a destination whose make and
                       model is "Local Raw Printer" gets raw, every other one
                       text.
  -h, --help           show this text and end
  --version            show the version and end

Files read: indiv2.dat, marr2.dat and name2.dat in the data folder (never
written).
Files written: in the data folder, AHNENTAF.TXT and descdat.txt when a chart
goes to the disk file; in the working folder, gorven.idx (the ancestor index),
gorven.idx.info (what it was built from) and gorven.idx.lock (while the program
holds the index).

Environment: TERM (the terminal's type), LPDEST and PRINTER (the default
destination, as lp takes it), HOME (the folder a leading ~ of a data folder
names).

When standard input is not a terminal, answers are read one a line and a plain
transcript is written.

Exit status:
  0      normal end
  1      abort after a failure
  2      the input ended before the program did
  3      the terminal is too small or unusable
  4      the transcript could not be written
  64     a mistake on the command line (an unknown option, a missing value, a
         name that is no printer's)
  128+n  ended by signal n
)";
}

// Ends in a newline because the caller writes it with fputs, which adds none.
std::string versionText() { return std::string("gorven ") + kVersion + "\n"; }

}  // namespace gorven
