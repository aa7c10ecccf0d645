#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gorven {

// The kinds of picture file, chosen by the file name's ending.
enum class PictureFormat { kPdf, kSvg, kPng };
// The format of a file name ending in .pdf, .svg or .png (in any case); none for any other name.
std::optional<PictureFormat> pictureFormatOf(std::string_view fileName);

// A colour of red, green and blue, each from 0 to 1.
struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{1, 1, 1};

// How a shape is painted: filled, outlined, or both.
struct Paint {
  std::optional<Rgb> fill;
  std::optional<Rgb> outline;
  double outlineWidth = 0.5;
};

struct Font {
  enum Family { kSans, kMonospace };
  Family family = kSans;
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
};

struct Point {
  double x = 0;
  double y = 0;
};

// The extent of a line of text set in a font: `ascent` above the baseline, `descent` below it.
struct TextExtent {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// A picture of one or more pages of the same size, drawn in points from each page's top left corner, and
// made into the bytes of a PDF, SVG or PNG file. Text is real text (in a PDF it can be searched and
// copied), set in the DejaVu fonts. A PDF has pages of its own; SVG and PNG show the pages one under the
// other in one picture. A PNG has 150 pixels to the inch.
class Canvas {
 public:
  // `title` is the PDF's document title.
  Canvas(PictureFormat format, double pageWidth, double pageHeight, int pages, const std::string& title);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Ends the page drawn on and starts the next; REQUIRES: fewer than `pages` pages have been started.
  void nextPage();

  void rectangle(Point topLeft, double width, double height, const Paint& paint);
  // A ring's sector about `centre`, from `startAngle` to `endAngle` (radians, clockwise from the x axis, as
  // the page's y grows downwards); an inner radius of 0 makes it a slice.
  void sector(Point centre, double innerRadius, double outerRadius, double startAngle, double endAngle,
              const Paint& paint);
  void line(Point from, Point to, Rgb colour, double width);

  TextExtent measure(std::string_view text, const Font& font);
  // Sets `text` with its baseline starting at `start`, turned by `rotation` (radians, clockwise) about
  // that point. With a `maxWidth` above 0, a text wider than that is cut short with an ellipsis.
  void text(std::string_view text, const Font& font, Point start, Rgb colour = kBlack, double rotation = 0,
            double maxWidth = 0);

  // Ends the picture and returns the bytes of its file.
  std::string finish();

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace gorven
