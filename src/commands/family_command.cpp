#include "commands/family_command.h"

#include <charconv>
#include <memory>
#include <optional>

#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/family_json.h"
#include "commands/person_lookup.h"
#include "commands/picture_options.h"
#include "descendants/family_sheet.h"
#include "descendants/family_sheet_drawing.h"

namespace gorven {
namespace {

constexpr OptionRule kOptions[] = {
    {.name = "--rin", .value = "RIN", .help = "the husband or the wife", .required = true},
    {"--marriage", "K", "the individual's K-th marriage (the first unless given)"},
    {"--json", "", "one JSON object instead of the text"},
    {"-o", "FILE",
     "write the sheet to FILE, replaced whole when it is done;\n"
     "standard output without -o or with -o -"},
    {"--format", "txt|pdf",
     "the text or the form; without --format, the form when\n"
     "FILE ends in .pdf"},
    {"--paper", "a4|letter", "the paper of the form, or another that libpaper knows"},
};

// The marriage --marriage names, from 1; 1 unless it is given.
int marriageOption(const Arguments& args) {
  const std::optional<std::string> text = args.value("--marriage");
  if (!text) return 1;
  int number = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  if (error != std::errc() || end != text->data() + text->size() || number < 1) {
    usageMistake("option '--marriage' takes a number of 1 or more, not '" + *text + "'");
  }
  return number;
}

void writeText(const CommandContext& context, CommandDatabase& database, const Arguments& args,
               const std::vector<std::string>& lines) {
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), args.value("-o"), context.standardOutput,
                        args.has("--json") ? LineEnd::kLf : LineEnd::kCrLf);
  for (const std::string& line : lines) output->writeLine(line);
  output->close();
}

int runFamily(const Arguments& args, CommandContext& context) {
  const bool pdf = outputFormat(args, {"txt", "pdf"}, "txt") == "pdf";
  if (pdf && args.has("--json")) usageMistake("option '--json' does not go with a PDF");
  if (!pdf && args.has("--paper"))
    usageMistake("option '--paper' goes with a PDF (--format pdf, or -o FILE.pdf)");
  const Paper paper = pdf ? paperOption(args) : Paper();
  const int number = marriageOption(args);
  const std::string rinText = args.required("--rin");
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const Rin rin = rinOfOption(database, "--rin", rinText);
  const size_t marriages = database.store().marriages(rin).size();
  if (number > 1 && static_cast<size_t>(number) > marriages) {
    throw CommandFailure{kExitBadData, "individual " + rinText + " has " + std::to_string(marriages) +
                                           (marriages == 1 ? " marriage" : " marriages") + ", not " +
                                           std::to_string(number)};
  }
  database.refuseAsOutput(args.value("-o"));
  const FamilySheet sheet = readFamilySheet(database.store(), rin, number);
  if (pdf) {
    ByteOutput output(context.files, database.policy(), args.value("-o"), context.standardOutput);
    output.write([&] { return drawFamilySheet(sheet, paper); });
  } else {
    writeText(context, database, args,
              args.has("--json") ? std::vector{familySheetJson(sheet)} : familySheetLines(sheet));
  }
  return kExitDone;
}

}  // namespace

const Command kFamilyCommand{
    .name = "family",
    .summary = "the family group sheet of a couple and their children",
    .operands = "FOLDER",
    .options = kOptions,
    .about =
        "Writes the family group sheet of the individual RIN of the database in FOLDER\n"
        "and a spouse: the husband and the wife, each with birth, death, parents and\n"
        "other spouses; their marriage; and every child in birth order with birth,\n"
        "death and their own spouses and marriages. Text in 80 columns (UTF-8, CR LF\n"
        "line ends), or as a PDF a form of labelled boxes, a page a family where it\n"
        "fits. An individual without a marriage has a sheet of their own.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake, 65 no individual has the RIN, or the\n"
        "individual has fewer marriages than K, 66 no database in FOLDER, 73 FILE\n"
        "cannot be created or the form drawn, 74 a read or write error.\n",
    .run = runFamily,
};

}  // namespace gorven
