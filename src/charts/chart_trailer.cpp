#include "charts/chart_trailer.h"

namespace gorven {
namespace {

constexpr std::string_view kTrailerLine = "     Created by GORVEN.EXE - genealogy charts for the terminal";
constexpr std::string_view kFormFeedLine = "\f";
// DC2 ends condensed print; ESC 'l' 0 puts the left margin back to column 0.
constexpr std::string_view kPrinterReset[] = {"\x12", std::string_view("\x1b\x6c\x00", 3)};

}  // namespace

void writeChartTrailer(ChartOutput& output) {
  output.writeLine("");
  output.writeLine(kTrailerLine);
  output.writePrinterLine(kFormFeedLine);
  for (std::string_view bytes : kPrinterReset) output.writePrinterBytes(bytes);
  output.finish();
}

}  // namespace gorven
