#pragma once

#include <memory>

#include "charts/chart_output.h"
#include "commands/arguments.h"
#include "commands/command.h"
#include "commands/command_output.h"
#include "commands/command_progress.h"
#include "pictures/paper.h"
#include "platform/base/failure_policy.h"
#include "platform/printing/checked_printer.h"

namespace gorven {

// Where a chart command's chart goes: where the dialogue's disk file goes, to the file of -o or to standard
// output, and with --print also to the printer, as the dialogue's printer selection sends it: to the
// spooler's destination of --printer in the mode of --print-as. As a PDF (--format pdf, or a file name
// ending in .pdf), the file holds the chart's printed pages instead, on the paper of --paper.
class ChartTargets {
 public:
  // The options a chart command takes for its targets, and --quiet for its progress line.
  static constexpr OptionRule kOptions[] = {
      {"-o", "FILE",
       "write the chart to FILE, replaced whole when the chart\n"
       "is done (a device or a pipe is written in place);\n"
       "standard output without -o or with -o -"},
      {"--format", "txt|pdf",
       "the chart's text, or its printed pages as a PDF; without\n"
       "--format, a PDF when FILE ends in .pdf"},
      {"--paper", "a4|letter",
       "the paper of the PDF, or another that libpaper knows\n"
       "(the system's, /etc/papersize, unless given)"},
      {"--print", "", "also print the chart, as the dialogue's B does"},
      {"--printer", "NAME", "print on the destination NAME"},
      {"--print-as", "raw|text", "print the old printer's bytes (raw) or the PDF (text)"},
      kQuietOption,
  };

  // --printer or --print-as without --print, --paper without a PDF, and values that name no mode, format or
  // paper are usage mistakes.
  ChartTargets(const Arguments& arguments, const CommandContext& context, FailurePolicy& policy);
  ~ChartTargets();
  ChartTargets(const ChartTargets&) = delete;
  ChartTargets& operator=(const ChartTargets&) = delete;

  // The output the chart is written through: the chart file's text, or the printed pages as a PDF, which
  // is drawn and written whole when the chart is done; and with --print also the printer. A file that
  // cannot be created throws CommandFailure with EX_CANTCREAT. It must not outlive the targets.
  std::unique_ptr<ChartOutput> open();
  // Whether the chart goes to standard output.
  bool writesStandardOutput() const { return isStandardOutput(arguments_.value("-o")); }

 private:
  const Arguments& arguments_;
  const CommandContext& context_;
  FailurePolicy& policy_;
  std::unique_ptr<Printer> printer_;
  std::unique_ptr<CheckedPrinter> checkedPrinter_;
  // For a PDF: its paper.
  bool pdf_ = false;
  Paper paper_;
};

}  // namespace gorven
