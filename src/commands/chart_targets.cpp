#include "commands/chart_targets.h"

#include "charts/chart_sinks.h"
#include "commands/picture_options.h"
#include "pictures/pdf_pages.h"
#include "pictures/text_pages.h"
#include "platform/printing/spooler_printer.h"

namespace gorven {
namespace {

// The printed pages as a PDF on `paper`, each sheet drawn and written when it is full, so that a chart of
// any length takes the memory of a page; the file takes its name when the chart is done.
class PdfFileSink final : public ChartSink {
 public:
  PdfFileSink(std::unique_ptr<ByteOutput> file, const Paper& paper)
      : ChartSink(ChartForm::kPrinter),
        file_(std::move(file)),
        pages_([this](const TextPage& sheet) { file_->draw([&] { pdf_->add(sheet); }); }) {
    file_->draw([&] {
      pdf_ = std::make_unique<TextPagesWriter>(paper,
                                               [this](std::string_view bytes) { file_->writePart(bytes); });
    });
  }

  void writeLine(std::string_view line) override { pages_.writeLine(line); }
  void endPage() override { pages_.endPage(); }
  void titleJob(std::string_view title) override { pages_.titleJob(title); }
  void finish() override {
    pages_.finish();
    file_->draw([&] { pdf_->finish(pages_.title()); });
    file_->close();
  }

 private:
  std::unique_ptr<ByteOutput> file_;
  std::unique_ptr<TextPagesWriter> pdf_;
  PdfPages pages_;
};

}  // namespace

ChartTargets::ChartTargets(const Arguments& arguments, const CommandContext& context, FailurePolicy& policy)
    : arguments_(arguments), context_(context), policy_(policy) {
  pdf_ = outputFormat(arguments, {"txt", "pdf"}, "txt") == "pdf";
  if (pdf_) {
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
  settings.destination = arguments.value("--printer").value_or("");
  if (arguments.has("--printer") && !isDestinationName(settings.destination)) {
    usageMistake("option '--printer' takes the name of a printer (lpstat -a lists them)");
  }
  if (arguments.has("--print")) {
    printer_ = context.makePrinter(settings);
  } else if (arguments.has("--printer") || arguments.has("--print-as")) {
    usageMistake("options '--printer' and '--print-as' go with '--print'");
  }
  if (printer_ != nullptr) checkedPrinter_ = std::make_unique<CheckedPrinter>(*printer_, policy);
}

ChartTargets::~ChartTargets() = default;

std::unique_ptr<ChartOutput> ChartTargets::open() {
  const std::optional<std::string> file = arguments_.value("-o");
  // The printer first: its job is submitted before the PDF is written, so that a job the printer cannot
  // take leaves the file as it was.
  std::vector<std::unique_ptr<ChartSink>> sinks;
  if (checkedPrinter_ != nullptr) sinks.push_back(std::make_unique<PrinterSink>(*checkedPrinter_));
  if (pdf_) {
    sinks.push_back(std::make_unique<PdfFileSink>(
        std::make_unique<ByteOutput>(context_.files, policy_, file, context_.standardOutput), paper_));
  } else {
    sinks.push_back(std::make_unique<ChartFileSink>(
        openCommandOutput(context_.files, policy_, file, context_.standardOutput)));
  }
  return std::make_unique<ChartOutput>(std::move(sinks));
}

}  // namespace gorven
