/*
 * Works out from the options where a chart goes and sets up the way there. The constructor checks
 * the options and builds the printer chain: the real printer, the collected PDF pages, or both
 * behind PagesAndPrinter, wrapped in a CheckedPrinter. open then gives the chart its output, and
 * finish, called after the chart's last line, turns the collected pages into the PDF. For a text
 * chart finish has nothing to do, since the text goes straight to the chart file.
 */
#include "commands/chart_targets.h"

#include "commands/picture_options.h"
#include "pictures/text_pages.h"
#include "platform/printing/spooler_printer.h"

namespace gorven {
namespace {

// Hands a chart's printer stream to the printed pages of its PDF and, first, to the printer, which alone
// can fail: a retry after its failure finds the pages as they were.
class PagesAndPrinter : public Printer {
 public:
  PagesAndPrinter(PrintedPages& pages, Printer& printer) : pages_(pages), printer_(printer) {}

  Status checkReady() override { return printer_.checkReady(); }
  void titleJob(std::string_view title) override {
    printer_.titleJob(title);
    pages_.titleJob(title);
  }
  Status write(std::string_view bytes) override { return both(&Printer::write, bytes); }
  Status writeControl(std::string_view bytes) override { return both(&Printer::writeControl, bytes); }
  Status endJob() override {
    Status status = printer_.endJob();
    return status.ok() ? pages_.endJob() : status;
  }

 private:
  Status both(Status (Printer::*send)(std::string_view), std::string_view bytes) {
    // Sending to the pages first would put the same bytes into the PDF twice when a failed write
    // is repeated.
    Status status = (printer_.*send)(bytes);
    return status.ok() ? (pages_.*send)(bytes) : status;
  }

  PrintedPages& pages_;
  Printer& printer_;
};

}  // namespace

ChartTargets::ChartTargets(const Arguments& arguments, const CommandContext& context, FailurePolicy& policy)
    : arguments_(arguments), context_(context), policy_(policy) {
  pdf_ = outputFormat(arguments, {"txt", "pdf"}, "txt") == "pdf";
  if (pdf_) {
    // The paper is read only for a PDF; with text the option is refused rather than ignored.
    paper_ = paperOption(arguments);
  } else if (arguments.has("--paper")) {
    usageMistake("option '--paper' goes with a PDF (--format pdf, or -o FILE.pdf)");
  }
  SpoolerSettings settings;
  if (const std::optional<std::string> mode = arguments.value("--print-as")) {
    const std::optional<PrinterMode> asked = printerModeOfText(*mode);
    if (!asked) usageMistake("option '--print-as' takes raw or text, not '" + *mode + "'");
    settings.mode = *asked;
  }
  // Without --printer the destination stays empty, so the name is checked only when the option was
  // given.
  settings.destination = arguments.value("--printer").value_or("");
  if (arguments.has("--printer") && !isDestinationName(settings.destination)) {
    usageMistake("option '--printer' takes the name of a printer (lpstat -a lists them)");
  }
  // The printer is made only once its mode and destination have passed their checks. Options that
  // describe a printer are a mistake without --print.
  if (arguments.has("--print")) {
    printer_ = context.makePrinter(settings);
  } else if (arguments.has("--printer") || arguments.has("--print-as")) {
    usageMistake("options '--printer' and '--print-as' go with '--print'");
  }
  Printer* printer = printer_.get();
  if (pdf_) {
    if (printer_ != nullptr) pagesAndPrinter_ = std::make_unique<PagesAndPrinter>(pages_, *printer_);
    // A PDF has a printer even without --print, namely the pages themselves. A text chart without
    // --print leaves the pointer null, and then there is no checked printer either.
    printer = pagesAndPrinter_ != nullptr ? pagesAndPrinter_.get() : &pages_;
  }
  if (printer != nullptr) checkedPrinter_ = std::make_unique<CheckedPrinter>(*printer, policy);
}

ChartTargets::~ChartTargets() = default;

std::unique_ptr<ChartOutput> ChartTargets::open() {
  const std::optional<std::string> file = arguments_.value("-o");
  if (pdf_) {
    // A PDF chart writes no chart file: its content arrives as printer output, which is why the
    // target is printer only. The file object is made now, but its bytes come in finish.
    pdfFile_ = std::make_unique<ByteOutput>(context_.files, policy_, file, context_.standardOutput);
    return std::make_unique<ChartOutput>(nullptr, OutputTarget{true, false}, checkedPrinter_.get());
  }
  // Text always goes to the chart file, and to the printer as well only when one was set up.
  auto output = std::make_unique<ChartOutput>(nullptr, OutputTarget{checkedPrinter_ != nullptr, true},
                                              checkedPrinter_.get());
  output->useChartFile(openCommandOutput(context_.files, policy_, file, context_.standardOutput));
  return output;
}

void ChartTargets::finish() {
  // Null for a text chart, and also when open was not called.
  if (pdfFile_ != nullptr)
    pdfFile_->write([&] { return textPagesPdf(pages_.pages(), paper_, pages_.title()); });
}

}  // namespace gorven
