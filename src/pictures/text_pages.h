#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pictures/cairo_canvas.h"
#include "pictures/paper.h"
#include "pictures/pdf_pages.h"
#include "platform/printing/typesetter.h"

namespace gorven {

// Where the lines of printed text pages stand on a sheet, in points.
struct TextPageLayout {
  double margin = 0;  // at every edge
  double fontSize = 0;
  double linePitch = 0;      // from one baseline to the next
  double firstBaseline = 0;  // from the sheet's top edge
};

// The measures of a font, in em: how far each character advances, how far a line reaches above its
// baseline and below it.
struct FontMeasures {
  double advance = 0;
  double ascent = 0;
  double descent = 0;
};

// The columns a page's lines need: the characters of its widest line, and the printer's 80 at least.
size_t textPageColumns(const TextPage& page);

// The layout of a page of `lines` lines of at most `columns` characters on `paper` in a monospaced font of
// `measures`: the columns fill the width between the margins, and the lines spread over the height, no
// further apart than 1.25 times the font size (so that the short last page of a chart is set as its full
// pages). On a page whose lines would have to stand closer than the font size, the font shrinks to make
// room.
TextPageLayout textPageLayout(const Paper& paper, size_t lines, size_t columns, const FontMeasures& measures);

// A PDF of one page of `paper` for each text page, its lines real text in DejaVu Sans Mono, each page set
// in the size that fits its columns (textPageColumns), written as the pages come: each page's bytes go
// to `write` once the next has come, so that a document of any number of pages takes the memory of one.
// Failures are thrown as CairoCanvas throws them.
class TextPagesWriter {
 public:
  TextPagesWriter(const Paper& paper, CairoCanvas::ByteWriter write);

  void add(const TextPage& page);
  // The end of the document, titled `title`. No pages give one empty page.
  void finish(const std::string& title);

 private:
  Paper paper_;
  CairoCanvas canvas_;
  FontMeasures measures_;
  bool started_ = false;
};

// The PDF of `pages` as TextPagesWriter writes it, titled `title`.
std::string textPagesPdf(const std::vector<TextPage>& pages, const Paper& paper, const std::string& title);

// The spooler printer's typesetter: the sheets of the printer lines (printedSheets) as textPagesPdf sets
// them, on the system's paper.
class TextPagesTypesetter final : public Typesetter {
 public:
  Status typeset(std::string_view lines, const std::string& title, std::string* pdf) const override;
};

}  // namespace gorven
