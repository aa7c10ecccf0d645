/*
 * Turns pages of text lines into a PDF, one sheet per page. The typesetter splits the printer's
 * lines into sheets and hands them to a writer, which measures the monospaced font once on its own
 * canvas and then lays out and draws each page. Each page gets its own layout, so a wide or long
 * page shrinks only its own font. Pages are added in order and the document is finished once,
 * after the last.
 */
#include "pictures/text_pages.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "pictures/cairo_canvas.h"
#include "platform/base/cp437.h"
#include "platform/printing/printer.h"

namespace gorven {
namespace {

// About 15 mm.
constexpr double kMargin = 42.5;
constexpr double kWidestLeading = 1.25;
// The size the font is measured at: large, so that the measured widths are exact.
constexpr double kMeasuringSize = 100;

FontMeasures monospacedMeasures(Canvas& canvas) {
  const TextExtent extent =
      canvas.measure(std::string(kPrinterColumns, '0'), Font{Font::kMonospace, kMeasuringSize});
  return FontMeasures{extent.width / kPrinterColumns / kMeasuringSize, extent.ascent / kMeasuringSize,
                      extent.descent / kMeasuringSize};
}

void drawPage(Canvas& canvas, const TextPage& page, const TextPageLayout& layout) {
  const Font font{Font::kMonospace, layout.fontSize};
  double baseline = layout.firstBaseline;
  for (const std::string& line : page) {
    // An empty line draws nothing but still moves the baseline, so blank lines keep their height.
    if (!line.empty()) canvas.text(line, font, Point{layout.margin, baseline});
    baseline += layout.linePitch;
  }
}

}  // namespace

size_t textPageColumns(const TextPage& page) {
  size_t columns = kPrinterColumns;
  // Counts characters, not bytes: a box-drawing character of three UTF-8 bytes takes one column.
  for (const std::string& line : page) columns = std::max(columns, utf8Length(line));
  return columns;
}

TextPageLayout textPageLayout(const Paper& paper, size_t lines, size_t columns,
                              const FontMeasures& measures) {
  TextPageLayout layout;
  layout.margin = kMargin;
  const double width = paper.width - 2 * kMargin;
  const double height = paper.height - 2 * kMargin;
  // The maximum comes before the subtraction, since an unsigned 0 - 1 would wrap to a huge count.
  const double gaps = static_cast<double>(std::max<size_t>(lines, 1) - 1);
  const double lineHeight = measures.ascent + measures.descent;
  layout.fontSize = width / (static_cast<double>(columns) * measures.advance);
  // From the first line's top to the last line's bottom the lines fill the height.
  layout.linePitch = gaps > 0 ? (height - lineHeight * layout.fontSize) / gaps : height;
  // With pitch equal to size, the lines take size * (gaps + lineHeight). For example, height 757,
  // 80 lines and lineHeight 1.2 give 757 / 80.2, about 9.44 points.
  if (layout.linePitch < layout.fontSize) {
    layout.fontSize = height / (gaps + lineHeight);
    layout.linePitch = layout.fontSize;
  }
  layout.linePitch = std::min(layout.linePitch, kWidestLeading * layout.fontSize);
  layout.firstBaseline = kMargin + measures.ascent * layout.fontSize;
  return layout;
}

// `measures_` is measured on `canvas_`, so `canvas_` must stay declared before it.
TextPagesWriter::TextPagesWriter(const Paper& paper, CairoCanvas::ByteWriter write)
    : paper_(paper),
      canvas_(paper.width, paper.height, std::move(write)),
      measures_(monospacedMeasures(canvas_)) {}

void TextPagesWriter::add(const TextPage& page) {
  if (started_) canvas_.nextPage();
  started_ = true;
  drawPage(canvas_, page, textPageLayout(paper_, page.size(), textPageColumns(page), measures_));
}

void TextPagesWriter::finish(const std::string& title) {
  canvas_.setTitle(title);
  canvas_.finish();
}

std::string textPagesPdf(const std::vector<TextPage>& pages, const Paper& paper, const std::string& title) {
  std::string pdf;
  TextPagesWriter writer(paper, [&](std::string_view bytes) { pdf += bytes; });
  for (const TextPage& page : pages) writer.add(page);
  writer.finish(title);
  return pdf;
}

Status TextPagesTypesetter::typeset(std::string_view lines, const std::string& title,
                                    std::string* pdf) const {
  // `*pdf` is assigned only after the whole document is made, so these failures leave the caller's
  // string as it was.
  try {
    *pdf = textPagesPdf(printedSheets(lines), systemPaper(), title);
  } catch (const std::bad_alloc&) {
    return Status::DeviceFault("The print job cannot be made: not enough memory.");
  } catch (const std::runtime_error& failure) {
    return Status::DeviceFault(std::string("The print job cannot be made: ") + failure.what() + ".");
  }
  return Status::OK();
}

}  // namespace gorven
