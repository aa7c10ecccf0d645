/*
 * Counts what the ancestry of a base individual holds and prints it as text or as one JSON object.
 * runSummary builds the index entries, which carry the counts, and summaryOf adds the inbreeding
 * coefficient, the names and the ancestors with the most paths. textLines and jsonLine print from
 * that Summary, which points into the entries, so the entries must live until the output is
 * written. A loop found while the inbreeding is worked out takes away that one number and does not
 * end the command.
 */
#include "commands/summary_command.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/command_progress.h"
#include "commands/json_text.h"
#include "commands/kinship_family.h"
#include "commands/person_lookup.h"
#include "index/ancestor_entries.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

// The command's description speaks of "the ten ancestors", so the two must change together. An
// ancestry with fewer gives a shorter list.
constexpr size_t kMostPathsShown = 10;

// What the summary tells, gathered from the counts and the database.
struct Summary {
  ListedPerson base;
  // Borrowed from the AncestorEntries that summaryOf was given, so it holds good as long as they
  // live. It is null until summaryOf sets it, and the printers read it without a test.
  const AncestryCounts* counts = nullptr;
  bool limited = false;
  // The base's inbreeding coefficient; none when a loop of the parents links is in the way, which
  // `loop` then tells.
  std::optional<BinaryFraction> inbreeding;
  // Has a meaning only while `inbreeding` is empty; otherwise it is as it was first made.
  AncestorLoop loop;
  // The ancestors reached by the most paths, the lower number first among equals, with their names.
  std::vector<std::pair<AncestryCounts::Ancestor, std::string>> mostPaths;
};

Summary summaryOf(const CommandDatabase& database, const AncestorEntries& entries) {
  Summary summary;
  KinshipFamily family(database);
  // The try block holds the inbreeding alone, so after a loop the steps below still fill the rest
  // of the summary.
  try {
    summary.inbreeding = family.kinship().inbreeding(family.nodeOf(entries.baseRin()));
  } catch (const AncestorLoop& loop) {
    summary.loop = loop;
  }
  summary.base = listedPerson(database, entries.baseRin());
  summary.counts = &entries.counts();
  summary.limited = entries.limited();
  // A copy, because the counts are const here and the sort changes the order.
  std::vector<AncestryCounts::Ancestor> ancestors = entries.counts().ancestors;
  const auto shown = std::min(ancestors.size(), kMostPathsShown);
  // Puts the first `shown` entries in order and leaves the others in no particular order, which is
  // enough as the loop below reads no further. The names are looked up after the sort, for the
  // entries shown and not for the whole ancestry.
  std::partial_sort(ancestors.begin(), ancestors.begin() + static_cast<std::ptrdiff_t>(shown),
                    ancestors.end(),
                    [](const AncestryCounts::Ancestor& a, const AncestryCounts::Ancestor& b) {
                      // Among ancestors with 8 paths and lowest number 40, 8 paths and 33, and 12
                      // paths and 70, the one with 12 comes first, then 33, then 40.
                      return a.paths != b.paths ? a.paths > b.paths : a.lowestNumber < b.lowestNumber;
                    });
  for (size_t i = 0; i < shown; ++i) {
    const Rin rin = ancestors[i].rin;
    summary.mostPaths.emplace_back(ancestors[i], listedPerson(database, rin).name);
  }
  return summary;
}

// 2^(g - 1), the ancestors generation g can hold, counted from 1 for the base individual.
uint64_t possiblePaths(size_t g) { return uint64_t{1} << (g - 1); }

// The share of the generation's paths that lead to someone reached by another path too.
double collapse(const AncestryCounts::Generation& generation) {
  // 16 paths that lead to 12 people give 1 - 12 / 16 = 0.25; as many people as paths give 0. The
  // casts come before the division, which would otherwise drop the fraction. `paths` must not be
  // 0.
  return 1 - static_cast<double>(generation.people) / static_cast<double>(generation.paths);
}

std::string fixed(double value, int decimals) {
  char text[32];
  // std::to_chars pays no heed to the locale, so the decimal sign is a dot, as JSON needs. It
  // writes no closing null, so the string's end is taken from result.ptr. The buffer is ample for
  // the shares and percentages passed here.
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

std::string rightAligned(const std::string& text, size_t width) {
  // A text as wide as the column or wider comes back whole: digits are never cut off to fit.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A column of a table: its heading and the width it has when its texts are narrow, the blanks before
// them included. A column of width 0 holds texts (names), left-aligned two blanks after the column before.
struct Column {
  const char* heading;
  size_t width;
};

// Counted into the width of each column of numbers but the first, and put before a column of texts
// by the line function below.
constexpr size_t kColumnGap = 2;

// The table's lines, its headings first: the columns of numbers right-aligned, each widened where a text
// would come nearer than two blanks to the column before.
std::vector<std::string> tableLines(const std::vector<Column>& columns,
                                    const std::vector<std::vector<std::string>>& rows) {
  std::vector<size_t> widths;
  for (size_t c = 0; c < columns.size(); ++c) {
    const size_t gap = c == 0 ? 0 : kColumnGap;
    size_t width = columns[c].width;
    // With a width of 12, a text of 11 characters needs 11 + 2 = 13, so the column becomes 13 wide
    // in each line, its heading included. A width of 0 is left as it is: texts there are neither
    // measured nor padded, so such a column belongs at the end, or the columns after it would not
    // line up.
    if (width != 0) {
      width = std::max(width, std::string_view(columns[c].heading).size() + gap);
      for (const std::vector<std::string>& row : rows) width = std::max(width, row[c].size() + gap);
    }
    widths.push_back(width);
  }
  // Headings and rows go through this one function, which is what keeps them in line. Each row
  // must hold one text for each column, in the order of the columns; nothing here checks that.
  const auto line = [&](const std::vector<std::string>& texts) {
    std::string text;
    for (size_t c = 0; c < texts.size(); ++c) {
      text += widths[c] != 0 ? rightAligned(texts[c], widths[c]) : std::string(kColumnGap, ' ') + texts[c];
    }
    return text;
  };
  std::vector<std::string> headings(columns.size());
  std::transform(columns.begin(), columns.end(), headings.begin(),
                 [](const Column& column) { return column.heading; });
  std::vector<std::string> lines = {line(headings)};
  for (const std::vector<std::string>& row : rows) lines.push_back(line(row));
  return lines;
}

std::vector<std::string> generationLines(const AncestryCounts& counts) {
  std::vector<std::vector<std::string>> rows;
  for (size_t g = 1; g <= counts.generations.size(); ++g) {
    const AncestryCounts::Generation& generation = counts.generations[g - 1];
    // `g` starts at 1 because possiblePaths shifts by g - 1: generation 5 gives 1 << 4 = 16. A
    // shift of 64 or more would be undefined, so `g` must not go beyond 64. With 16 paths to 12
    // people the row reads 5, 16, 12, 16 and 25.0%.
    rows.push_back({std::to_string(g), groupedCount(generation.paths), groupedCount(generation.people),
                    groupedCount(possiblePaths(g)), fixed(100 * collapse(generation), 1) + "%"});
  }
  return tableLines({{"Generation", 10}, {"Paths", 12}, {"People", 8}, {"Possible", 23}, {"Collapse", 10}},
                    rows);
}

std::vector<std::string> mostPathsLines(const Summary& summary) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [ancestor, name] : summary.mostPaths) {
    // The order of these texts has to match the headings below. The name comes last, in the column
    // of width 0, so that long names push nothing aside.
    rows.push_back({bareNumber(ancestor.rin.value()), groupedCount(ancestor.paths),
                    groupedCount(ancestor.lowestNumber), name});
  }
  return tableLines({{"RIN", 8}, {"Paths", 12}, {"Lowest number", 15}, {"Name", 0}}, rows);
}

std::vector<std::string> textLines(const Summary& summary) {
  const AncestryCounts& counts = *summary.counts;
  // The birth is left out, label and all, when it is empty. Without an inbreeding coefficient its
  // line names the first RIN of the loop instead, so the loop must hold at least one.
  std::vector<std::string> lines = {
      "Base individual: " + summary.base.rin + "  " + summary.base.name +
          (summary.base.birth.empty() ? "" : "  b: " + summary.base.birth),
      "Paths (index entries): " + groupedCount(counts.entries),
      "Distinct ancestors: " + groupedCount(counts.ancestors.size()),
      "Generations reached: " + std::to_string(counts.generations.size()),
      "Inbreeding coefficient: " + (summary.inbreeding
                                        ? fractionAndPercent(*summary.inbreeding)
                                        : "none, as RIN " + std::to_string(summary.loop.rins.front()) +
                                              " is their own ancestor (" + summary.loop.text() + ")"),
      "Paths beyond generation 52, not in the index: " + groupedCount(counts.pathsBeyondLargestNumber),
  };
  if (summary.limited)
    lines.push_back("The index is limited to " + groupedCount(counts.entries) + " entries.");
  lines.emplace_back();
  const std::vector<std::string> generations = generationLines(counts);
  lines.insert(lines.end(), generations.begin(), generations.end());
  lines.emplace_back();
  lines.push_back("Reached by the most paths:");
  const std::vector<std::string> mostPaths = mostPathsLines(summary);
  lines.insert(lines.end(), mostPaths.begin(), mostPaths.end());
  return lines;
}

// The collapse is given here as a share with four decimals, 0.2500, where the text's table has a
// percentage, 25.0%. It goes in through addJson, which makes it a number and not a quoted string.
std::string generationJson(size_t g, const AncestryCounts::Generation& generation) {
  return JsonObject()
      .add("generation", uint64_t{g})
      .add("paths", generation.paths)
      .add("people", generation.people)
      .add("possible", possiblePaths(g))
      .addJson("collapse", fixed(collapse(generation), 4))
      .text();
}

std::string jsonLine(const Summary& summary) {
  const AncestryCounts& counts = *summary.counts;
  // Holds finished JSON objects as text. The function given to jsonArray at the end therefore
  // returns them unchanged; treating them as strings would quote them.
  std::vector<std::string> generations;
  for (size_t g = 1; g <= counts.generations.size(); ++g) {
    generations.push_back(generationJson(g, counts.generations[g - 1]));
  }
  const std::string mostPaths = jsonArray(summary.mostPaths, [](const auto& ancestorAndName) {
    const auto& [ancestor, name] = ancestorAndName;
    return JsonObject()
        .addJson("rin", bareNumber(ancestor.rin.value()))
        .add("name", name)
        .add("paths", ancestor.paths)
        .add("lowestNumber", ancestor.lowestNumber)
        .text();
  });
  // The RIN is text in a ListedPerson, so it is added as ready JSON to come out as a number, as
  // the RINs of the ancestors do.
  const std::string base = JsonObject()
                               .addJson("rin", summary.base.rin)
                               .add("name", summary.base.name)
                               .add("birth", summary.base.birth)
                               .text();
  JsonObject json;
  json.addJson("base", base)
      .add("paths", counts.entries)
      .add("ancestors", uint64_t{counts.ancestors.size()})
      .add("generations", uint64_t{counts.generations.size()})
      .add("pathsBeyondGeneration52", counts.pathsBeyondLargestNumber)
      .add("limited", summary.limited);
  if (summary.inbreeding) {
    addFraction(json, "inbreeding", *summary.inbreeding);
  } else {
    // Both keys are written even without a coefficient, so a reader finds null and need not test
    // whether they exist.
    json.addJson("inbreeding", "null").addJson("inbreedingDecimal", "null");
  }
  return json
      .addJson("byGeneration",
               jsonArray(generations, [](const std::string& generation) { return generation; }))
      .addJson("mostPaths", mostPaths)
      .text();
}

constexpr OptionRule kOptions[] = {
    {"--base", "RIN", "the base individual (RIN 1 unless given)"},
    {"--json", "", "one JSON object instead of the text"},
    kQuietOption,
};

int runSummary(const Arguments& args, CommandContext& context) {
  // The folder and the base individual are settled before the count starts, so a mistake in either
  // is told at once.
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const Rin base = baseOption(database, args);
  CommandProgress progress(context, args);
  // The function holds `progress` by reference, so `progress` has to be made before the entries
  // and outlive the use they make of it.
  const AncestorEntries entries(database.store(), base, kIndexEntryBound,
                                [&](uint64_t paths) { progress.pathsCounted(paths); });
  // The progress is ended before the output is opened, so that none of it falls among the lines of
  // the answer.
  progress.end();
  const Summary summary = summaryOf(database, entries);
  // This command has no option for a file, so std::nullopt stands for the name of one and the
  // answer goes to standard output.
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, database.policy(), std::nullopt, context.standardOutput, LineEnd::kLf);
  if (args.has("--json")) {
    output->writeLine(jsonLine(summary));
  } else {
    for (const std::string& line : textLines(summary)) output->writeLine(line);
  }
  output->close();
  return kExitDone;
}

}  // namespace

const Command kSummaryCommand{
    .name = "summary",
    .summary = "what the ancestry of a base individual holds, counted",
    .operands = "FOLDER",
    .options = kOptions,
    .about =
        "Counts the ancestor index of the base individual of the database in FOLDER:\n"
        "its paths (the index's entries, the base's own included), the distinct\n"
        "ancestors and the generations reached; for each generation the paths, the\n"
        "distinct people, the 2^(g-1) possible and the pedigree collapse (the share of\n"
        "the paths that lead to someone a path of the generation reached already);\n"
        "the ten ancestors reached by the most paths with their lowest numbers; and the\n"
        "paths beyond generation 52, which the index leaves out.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake, 65 no individual has the RIN, 66 no\n"
        "database in FOLDER, 74 a read or write error.\n",
    .run = runSummary,
};

}  // namespace gorven
