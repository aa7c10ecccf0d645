#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorven {

// The kinds of picture file.
enum class PictureFormat { kPdf, kSvg, kPng };
// The format of name `name`: "pdf", "svg" or "png", as --format takes them and as their files end; none
// for any other name.
std::optional<PictureFormat> pictureFormatNamed(std::string_view name);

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

// What the pictures are drawn on: pages of one size, drawn in points from each page's top left corner.
// CairoCanvas draws into a file's bytes; tests record what is drawn.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Ends the page drawn on and starts the next.
  virtual void nextPage() = 0;

  virtual void rectangle(Point topLeft, double width, double height, const Paint& paint) = 0;
  // A ring's sector about `centre`, from `startAngle` to `endAngle` (radians, clockwise from the x axis, as
  // the page's y grows downwards); an inner radius of 0 makes it a slice.
  virtual void sector(Point centre, double innerRadius, double outerRadius, double startAngle,
                      double endAngle, const Paint& paint) = 0;
  virtual void line(Point from, Point to, Rgb colour, double width) = 0;

  virtual TextExtent measure(std::string_view text, const Font& font) = 0;
  // Sets `text` with its baseline starting at `start`, turned by `rotation` (radians, clockwise) about
  // that point. With a `maxWidth` above 0, a text wider than that is cut short with an ellipsis.
  virtual void text(std::string_view text, const Font& font, Point start, Rgb colour = kBlack,
                    double rotation = 0, double maxWidth = 0) = 0;

  // What is drawn between these two is a link to page `page` (from 1), where the format has links.
  virtual void beginLink(int page) = 0;
  virtual void endLink() = 0;
};

}  // namespace gorven
