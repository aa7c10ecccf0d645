/*
 * Draws pictures on a cairo surface for PDF, SVG or PNG, with pango setting the text, and gathers
 * the finished file in a string. The constructor builds the surface, context and layout that the
 * drawing methods share; each drawing call sets the colours and line widths it needs. A PDF has
 * real pages, while SVG and PNG stack the pages in one tall picture. finish releases the shared
 * objects and hands over the bytes, so it must be the last call on a canvas.
 */
#include "pictures/cairo_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <new>
#include <stdexcept>

namespace gorven {
namespace {

// Canvas units are points, 72 to the inch, so a PNG gets 150 pixels per inch: 612 points become
// 1275 pixels.
constexpr double kPngPixelsPerPoint = 150.0 / 72.0;
// Every text is laid out in its font at this size and then scaled to its own.
constexpr double kFontSize = 10;

// cairo's writer of the file's bytes: appends them to the std::string `closure`.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  // An exception must not travel through cairo's C code, so a failed allocation is turned into an
  // error status.
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

// The PDF and SVG surfaces keep the pointer to `bytes` and write to it until they are finished, so
// the string must stay where it is. An image surface does not use it.
cairo_surface_t* createSurface(PictureFormat format, double width, double height, int pages,
                               std::string* bytes) {
  switch (format) {
    case PictureFormat::kPdf:
      return cairo_pdf_surface_create_for_stream(appendBytes, bytes, width, height);
    case PictureFormat::kSvg: {
      cairo_surface_t* surface =
          cairo_svg_surface_create_for_stream(appendBytes, bytes, width, height * pages);
      cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
      return surface;
    }
    case PictureFormat::kPng:
      return cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                        static_cast<int>(std::lround(width * kPngPixelsPerPoint)),
                                        static_cast<int>(std::lround(height * pages * kPngPixelsPerPoint)));
  }
  return nullptr;
}

void setColour(cairo_t* cr, Rgb colour) { cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue); }

// The fill comes first, so that the outline's inner half lies on top of it. The preserving calls
// keep the path for the next step, and the final cairo_new_path stops it from joining the next
// shape.
void paintPath(cairo_t* cr, const Paint& paint) {
  if (paint.fill) {
    setColour(cr, *paint.fill);
    cairo_fill_preserve(cr);
  }
  if (paint.outline) {
    setColour(cr, *paint.outline);
    cairo_set_line_width(cr, paint.outlineWidth);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

}  // namespace

// The surface, its cairo context and the one pango layout every text is set in.
struct CairoCanvas::Drawing {
  PictureFormat format;
  double pageHeight;
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;

  // Pointers that finish has set to null are skipped, so nothing is released twice. Destroying an
  // unfinished surface can still write to `bytes`, which as a member outlives this body.
  ~Drawing() {
    if (layout != nullptr) g_object_unref(layout);
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
  }

  // Sets the text at kFontSize whatever font.size says; measure and text apply the scale. A width
  // set on the layout earlier stays in force, so both also set the width themselves.
  void setText(std::string_view text, const Font& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description,
                                      font.family == Font::kMonospace ? "DejaVu Sans Mono" : "DejaVu Sans");
    // Pango counts 1024 units to a point, so size 10 is passed as 10240.
    pango_font_description_set_size(description, static_cast<int>(kFontSize * PANGO_SCALE));
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }
};

CairoCanvas::CairoCanvas(PictureFormat format, double pageWidth, double pageHeight, int pages,
                         const std::string& title)
    : drawing_(std::make_unique<Drawing>()) {
  Drawing& d = *drawing_;
  d.format = format;
  d.pageHeight = pageHeight;
  d.surface = createSurface(format, pageWidth, pageHeight, pages, &d.bytes);
  // A throw from here on still releases what has been created, because drawing_ is already a
  // complete member and its destructor runs.
  check(cairo_surface_status(d.surface));
  if (format == PictureFormat::kPdf) {
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATOR, "GORVEN");
  }
  d.cr = cairo_create(d.surface);
  check(cairo_status(d.cr));
  // Text is laid out as if it stood upright at its size; the page's scale, a rotation or the text's own
  // size only transform what is drawn. So the layout never depends on them (and pango loads each font
  // once, not once for every angle).
  d.layout = pango_cairo_create_layout(d.cr);
  if (format == PictureFormat::kPng) cairo_scale(d.cr, kPngPixelsPerPoint, kPngPixelsPerPoint);
  if (format != PictureFormat::kPdf) {
    // A picture has no sheet of paper under it.
    setColour(d.cr, kWhite);
    cairo_paint(d.cr);
  }
  PangoContext* context = pango_layout_get_context(d.layout);
  // Sizes are points, and text is measured as it is drawn at any scale.
  pango_cairo_context_set_resolution(context, 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  // Keeps a line break inside a text from starting a second line.
  pango_layout_set_single_paragraph_mode(d.layout, TRUE);
  // The settings above changed the context without the layout's knowledge; this call makes the
  // layout take them up.
  pango_layout_context_changed(d.layout);
}

CairoCanvas::~CairoCanvas() = default;

void CairoCanvas::nextPage() {
  Drawing& d = *drawing_;
  if (d.format == PictureFormat::kPdf) {
    cairo_show_page(d.cr);
  } else {
    // Moves the origin down by a page, so that each page is drawn from its own top. With pages 800
    // high, y = 10 on the third page lands at 1610.
    cairo_translate(d.cr, 0, d.pageHeight);
  }
}

void CairoCanvas::rectangle(Point topLeft, double width, double height, const Paint& paint) {
  cairo_rectangle(drawing_->cr, topLeft.x, topLeft.y, width, height);
  paintPath(drawing_->cr, paint);
}

void CairoCanvas::sector(Point centre, double innerRadius, double outerRadius, double startAngle,
                         double endAngle, const Paint& paint) {
  cairo_t* cr = drawing_->cr;
  // cairo_arc draws a line from the current point to the start of the arc, so the path must begin
  // empty.
  cairo_new_path(cr);
  cairo_arc(cr, centre.x, centre.y, outerRadius, startAngle, endAngle);
  // The inner arc runs backwards, so that the outline goes round the ring segment without crossing
  // itself. With no inner radius the path passes through the centre instead and gives a pie slice.
  if (innerRadius > 0) {
    cairo_arc_negative(cr, centre.x, centre.y, innerRadius, endAngle, startAngle);
  } else {
    cairo_line_to(cr, centre.x, centre.y);
  }
  cairo_close_path(cr);
  paintPath(cr, paint);
}

void CairoCanvas::line(Point from, Point to, Rgb colour, double width) {
  cairo_t* cr = drawing_->cr;
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

TextExtent CairoCanvas::measure(std::string_view text, const Font& font) {
  Drawing& d = *drawing_;
  d.setText(text, font);
  // Removes a limit left by an earlier text call, which would shorten the measured text; without a
  // width the ellipsis setting has no effect.
  pango_layout_set_width(d.layout, -1);
  PangoRectangle logical;
  pango_layout_get_extents(d.layout, nullptr, &logical);
  // Takes pango units at size 10 to points at the font's own size: at size 15 a width of 20480
  // becomes 20480 * 1.5 / 1024 = 30.
  const double scale = font.size / kFontSize / PANGO_SCALE;
  const double baseline = pango_layout_get_baseline(d.layout) * scale;
  return TextExtent{logical.width * scale, baseline, logical.height * scale - baseline};
}

void CairoCanvas::text(std::string_view text, const Font& font, Point start, Rgb colour, double rotation,
                       double maxWidth) {
  Drawing& d = *drawing_;
  d.setText(text, font);
  const double scale = font.size / kFontSize;
  // The limit applies before scaling, so it is divided by the scale: 90 points at size 15 become
  // 60, or 61440 pango units. A maxWidth of 0 or less means no limit.
  pango_layout_set_width(d.layout, maxWidth > 0 ? static_cast<int>(maxWidth / scale * PANGO_SCALE) : -1);
  pango_layout_set_ellipsize(d.layout, maxWidth > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  cairo_t* cr = d.cr;
  cairo_save(cr);
  // The order matters: with the origin moved first, the text turns about `start`, and the scale
  // does not affect that position.
  cairo_translate(cr, start.x, start.y);
  cairo_rotate(cr, rotation);
  cairo_scale(cr, scale, scale);
  // Pango places a layout by its top left corner; moving up by the baseline's depth puts the left
  // end of the baseline on `start`.
  cairo_move_to(cr, 0, -static_cast<double>(pango_layout_get_baseline(d.layout)) / PANGO_SCALE);
  setColour(cr, colour);
  pango_cairo_show_layout(cr, d.layout);
  cairo_restore(cr);
}

void CairoCanvas::beginLink(int page) {
  // endLink makes the same test, so that the begin and end of a tag stay paired.
  if (drawing_->format != PictureFormat::kPdf) return;
  cairo_tag_begin(drawing_->cr, CAIRO_TAG_LINK, ("page=" + std::to_string(page)).c_str());
}

void CairoCanvas::endLink() {
  if (drawing_->format == PictureFormat::kPdf) cairo_tag_end(drawing_->cr, CAIRO_TAG_LINK);
}

std::string CairoCanvas::finish() {
  Drawing& d = *drawing_;
  g_object_unref(d.layout);
  d.layout = nullptr;
  cairo_destroy(d.cr);
  d.cr = nullptr;
  // An image surface produces no file by itself, so the PNG is encoded here. The PDF and SVG
  // surfaces write their remaining output in cairo_surface_finish, and `bytes` is complete only
  // after it.
  if (d.format == PictureFormat::kPng)
    check(cairo_surface_write_to_png_stream(d.surface, appendBytes, &d.bytes));
  cairo_surface_finish(d.surface);
  check(cairo_surface_status(d.surface));
  cairo_surface_destroy(d.surface);
  d.surface = nullptr;
  return std::move(d.bytes);
}

}  // namespace gorven
