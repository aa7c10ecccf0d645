#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pictures/canvas.h"

namespace gorven {

// A canvas made into the bytes of a PDF, SVG or PNG file with cairo, its text laid out by pango. Text is
// real text (in a PDF it can be searched and copied), set in the DejaVu fonts. A PDF has pages of its
// own; SVG and PNG show the pages one under the other in one picture. A PNG has 150 pixels to the inch,
// and at most 32,767 each way (cairo's bound, 5.5 m): a larger one fails. Links exist in a PDF only.
// Memory that cairo cannot have is thrown as std::bad_alloc, any other failure of cairo (a picture too
// large) as std::runtime_error; GLib, which pango takes its memory through, ends the program when it has
// none to give, and then does so as out of memory (endOutOfMemory).
class CairoCanvas : public Canvas {
 public:
  // Takes the bytes of the file as cairo makes them. What it throws is thrown again by the canvas's call
  // that wrote them (the write ends the drawing).
  using ByteWriter = std::function<void(std::string_view bytes)>;

  // `pages` pages of `pageWidth` x `pageHeight`; `title` is the PDF's document title. A PDF may have any
  // number of pages.
  CairoCanvas(PictureFormat format, double pageWidth, double pageHeight, int pages, const std::string& title);
  // A PDF whose bytes go to `write` as they are made, each page's when the next starts: a document of
  // any number of pages in the memory of one. Its title can be given until it is finished.
  CairoCanvas(double pageWidth, double pageHeight, ByteWriter write);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  // REQUIRES: for an SVG or PNG, fewer than `pages` pages have been started.
  void nextPage() override;
  void rectangle(Point topLeft, double width, double height, const Paint& paint) override;
  void sector(Point centre, double innerRadius, double outerRadius, double startAngle, double endAngle,
              const Paint& paint) override;
  void line(Point from, Point to, Rgb colour, double width) override;
  TextExtent measure(std::string_view text, const Font& font) override;
  void text(std::string_view text, const Font& font, Point start, Rgb colour, double rotation,
            double maxWidth) override;
  void beginLink(int page) override;
  void endLink() override;

  // The PDF's document title.
  void setTitle(const std::string& title);

  // Ends the picture and returns the bytes of its file (those that have not gone to a ByteWriter).
  std::string finish();

 private:
  CairoCanvas(PictureFormat format, double pageWidth, double pageHeight, int pages, ByteWriter write);

  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace gorven
