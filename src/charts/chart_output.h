#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_sink.h"

namespace gorven {

// Whether a printer line adds 1 to the chart's PrinterLineCount.
enum class PageCount { kCounted, kUncounted };

// Where a chart goes: its sinks, each taking one of the chart's forms (see ChartForm). A line is built
// once, in UTF-8, and given to the sinks of every form it is for, the screen's first, then the chart
// file's, then the printed pages'; each sink converts it for its device. The output also counts the
// lines on the current printed page, by which the charts end their pages.
class ChartOutput {
 public:
  explicit ChartOutput(std::vector<std::unique_ptr<ChartSink>> sinks);
  // The output of one sink.
  explicit ChartOutput(std::unique_ptr<ChartSink> sink);

  // Whether a sink takes `form`: the charts write a form's own lines only when one does.
  bool takes(ChartForm form) const { return !sinksOf(form).empty(); }

  // One line in every form.
  void writeLine(std::string_view line, PageCount count = PageCount::kCounted);
  // One line in the chart file and on the printed pages; not on the screen.
  void writeFileAndPrinterLine(std::string_view line);
  void writeScreenLine(std::string_view line);
  // A screen line placed at columns and in colours.
  void writeScreenLine(const ConsoleLine& line);
  void writeFileLine(std::string_view line);
  void writePrinterLine(std::string_view line, PageCount count = PageCount::kCounted);
  // The form-feed line, which ends the printed page; counted as a line of the page it ends.
  void endPrinterPage();
  // A control sequence of the old printer for the printed pages, with no line end and not counted.
  void writePrinterControl(std::string_view bytes);
  // The title of the printed job: the words of `title` apart by one blank each, as the spooler lists the
  // job.
  void titlePrinterJob(std::string_view title);

  // The lines on the current printed page (the chart's PrinterLineCount): each counted printer line adds 1.
  int printerLinesOnPage() const { return printerLinesOnPage_; }
  // A new printed page has begun with `lines` lines on it.
  void startPrinterPage(int lines) { printerLinesOnPage_ = lines; }

  // The chart is done, or ends early: each sink hands on what it was given (the printer job is submitted,
  // the chart file closed).
  void finish();

 private:
  const std::vector<ChartSink*>& sinksOf(ChartForm form) const { return byForm_[static_cast<size_t>(form)]; }
  void write(ChartForm form, std::string_view line);
  void countPrinterLine(PageCount count);

  std::vector<std::unique_ptr<ChartSink>> sinks_;
  std::array<std::vector<ChartSink*>, 3> byForm_;
  int printerLinesOnPage_ = 0;
};

// Ends a chart in every form: an empty line and the trailer line; on the printed pages also the form-feed
// line and the reset sequences; then the output is finished. The chart closes its database and index
// files when it returns.
void writeChartTrailer(ChartOutput& output);

}  // namespace gorven
