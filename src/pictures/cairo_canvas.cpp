#include "pictures/cairo_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <sys/mman.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/cleanup.h"
#include "platform/base/shown_text.h"

namespace gorven {
namespace {

// Canvas units are points, 72 to the inch, so a PNG gets 150 pixels per inch: 612 points become
// 1275 pixels.
constexpr double kPngPixelsPerPoint = 150.0 / 72.0;
// Every text is laid out in its font at this size and then scaled to its own.
constexpr double kFontSize = 10;

// Where cairo's bytes of the file go: appended to `bytes`, or to `write`. Nothing may be thrown through
// cairo, so what the writer throws is kept, and the write fails: cairo stops there.
struct FileBytes {
  std::string bytes;
  CairoCanvas::ByteWriter write;
  std::exception_ptr failure;
  // A drawing given up takes no more bytes: what cairo writes as it is destroyed unfinished.
  bool givenUp = false;

  static cairo_status_t take(void* closure, const unsigned char* data, unsigned int length) {
    auto& file = *static_cast<FileBytes*>(closure);
    if (file.failure || file.givenUp) return CAIRO_STATUS_WRITE_ERROR;
    try {
      const std::string_view taken(reinterpret_cast<const char*>(data), length);
      if (file.write) {
        file.write(taken);
      } else {
        file.bytes += taken;
      }
      return CAIRO_STATUS_SUCCESS;
    } catch (...) {
      file.failure = std::current_exception();
      return CAIRO_STATUS_WRITE_ERROR;
    }
  }

  // What the writer threw, thrown again.
  void rethrowFailure() const {
    if (failure) std::rethrow_exception(failure);
  }
};

// Memory exhausted is std::bad_alloc, as it is for the program's own memory; any other failure says what
// cairo says.
void check(cairo_status_t status) {
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

// pango and the libraries under it take memory and threads through GLib, which ends the program when it
// cannot have them (g_error, a trap). Such a failure of GLib (memory, or a thread it cannot start, which
// lacks memory too) ends the program with the one line of its cause and the status of memory exhausted,
// after the cleanup of a program that a signal ends, since nothing can unwind there. Other messages go as
// GLib sends them.
void endOnFatalError(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data) {
  if ((level & G_LOG_LEVEL_ERROR) == 0 || message == nullptr) {
    g_log_default_handler(domain, level, message, data);
    return;
  }
  if (std::strstr(message, "failed to allocate") != nullptr) endOutOfMemory();
  endForLackOfResources("gorven: " + withControlsShown(message) + "\n");
}

// The address space that fontconfig and pango take at their start, beyond the program's: thread stacks,
// font caches. With less (a limit such as ulimit -v), fontconfig fails on the way, and some of its failures
// are crashes; so a drawing that would have less does not start, and memory is exhausted.
constexpr size_t kDrawingHeadroom = size_t{64} << 20;

void checkDrawingHeadroom() {
  void* reserve = mmap(nullptr, kDrawingHeadroom, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserve == MAP_FAILED) throw std::bad_alloc();
  munmap(reserve, kDrawingHeadroom);
}

void watchTheDrawingLibraries() {
  static std::once_flag installed;
  std::call_once(installed, [] { g_log_set_default_handler(endOnFatalError, nullptr); });
  checkDrawingHeadroom();
}

cairo_surface_t* createSurface(PictureFormat format, double width, double height, int pages,
                               FileBytes* bytes) {
  switch (format) {
    case PictureFormat::kPdf:
      return cairo_pdf_surface_create_for_stream(FileBytes::take, bytes, width, height);
    case PictureFormat::kSvg: {
      cairo_surface_t* surface =
          cairo_svg_surface_create_for_stream(FileBytes::take, bytes, width, height * pages);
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

PangoFontDescription* fontDescription(const Font& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description,
                                    font.family == Font::kMonospace ? "DejaVu Sans Mono" : "DejaVu Sans");
  pango_font_description_set_size(description, static_cast<int>(kFontSize * PANGO_SCALE));
  pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

// The code point of the UTF-8 sequence at `at` in `text`, and where the next begins; none for a sequence
// that is not whole.
bool nextCodePoint(std::string_view text, size_t& at, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return false;
  codePoint = length == 1 ? lead : lead & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xc0) != 0x80) return false;
    codePoint = (codePoint << 6) | (next & 0x3f);
  }
  at += length;
  return true;
}

// Lines of upright text in the monospaced font, set as runs of its glyphs: every character advances as
// far as every other, so a line needs no layout, only each character's glyph, looked up once. The glyphs
// stand where pango would set them (its advance, in its units, summed) and carry their text, so the page
// looks and reads as one that pango set.
class MonospacedRuns {
 public:
  // The font of `layout`'s context in `font`'s style. REQUIRES: `font` is monospaced.
  MonospacedRuns(PangoLayout* layout, const Font& font) {
    PangoFontDescription* description = fontDescription(font);
    pangoFont_ = pango_context_load_font(pango_layout_get_context(layout), description);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    if (pangoFont_ == nullptr || !PANGO_IS_CAIRO_FONT(pangoFont_)) return;
    scaledFont_ = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(pangoFont_));
    // A character's advance and the line's baseline in pango's units, as pango lays out a line of them.
    pango_layout_set_text(layout, "0", 1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    advance_ = logical.width;
    baseline_ = pango_layout_get_baseline(layout);
  }
  ~MonospacedRuns() {
    if (pangoFont_ != nullptr) g_object_unref(pangoFont_);
  }
  MonospacedRuns(const MonospacedRuns&) = delete;
  MonospacedRuns& operator=(const MonospacedRuns&) = delete;

  // Sets `text` with its baseline starting at the origin of `cr`, in the size the layout is set in; false,
  // drawing nothing, when a character has no glyph of the font (pango then finds another font for it).
  bool show(cairo_t* cr, std::string_view text) {
    if (scaledFont_ == nullptr) return false;
    // Where pango starts: its layout's top left, as cairo holds the point (in fixed point), and from there
    // its baseline.
    cairo_move_to(cr, 0, -static_cast<double>(baseline_) / PANGO_SCALE);
    Point origin;
    cairo_get_current_point(cr, &origin.x, &origin.y);
    cairo_new_path(cr);
    origin.y += static_cast<double>(baseline_) / PANGO_SCALE;
    if (!glyphsOf(text, origin)) return false;
    cairo_set_scaled_font(cr, scaledFont_);
    cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs_.data(),
                           static_cast<int>(glyphs_.size()), clusters_.data(),
                           static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
    return true;
  }

 private:
  // The glyphs and clusters of `text`, one each for a character, from `origin` on.
  bool glyphsOf(std::string_view text, Point origin) {
    glyphs_.clear();
    clusters_.clear();
    for (size_t at = 0; at < text.size();) {
      const size_t start = at;
      char32_t codePoint = 0;
      if (!nextCodePoint(text, at, codePoint)) return false;
      const unsigned long glyph = glyphOf(codePoint, text.substr(start, at - start));
      if (glyph == 0) return false;
      const double x = origin.x + static_cast<double>(glyphs_.size()) * advance_ / PANGO_SCALE;
      glyphs_.push_back(cairo_glyph_t{glyph, x, origin.y});
      clusters_.push_back(cairo_text_cluster_t{static_cast<int>(at - start), 1});
    }
    return true;
  }

  // The glyph of `codePoint` (whose UTF-8 is `utf8`), or 0 when the font has none.
  unsigned long glyphOf(char32_t codePoint, std::string_view utf8) {
    const auto known = glyphIndexes_.find(codePoint);
    if (known != glyphIndexes_.end()) return known->second;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    unsigned long glyph = 0;
    if (cairo_scaled_font_text_to_glyphs(scaledFont_, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &count, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1) {
      glyph = glyphs[0].index;
    }
    cairo_glyph_free(glyphs);
    glyphIndexes_.emplace(codePoint, glyph);
    return glyph;
  }

  PangoFont* pangoFont_ = nullptr;
  cairo_scaled_font_t* scaledFont_ = nullptr;  // the font's own, not a reference of ours
  int advance_ = 0;
  int baseline_ = 0;
  std::unordered_map<char32_t, unsigned long> glyphIndexes_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
};

}  // namespace

// The surface, its cairo context and the one pango layout every text is set in.
struct CairoCanvas::Drawing {
  PictureFormat format;
  double pageHeight;
  FileBytes bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;
  // The runs of the plain monospaced font, made when it is first set.
  std::unique_ptr<MonospacedRuns> monospaced;

  ~Drawing() {
    bytes.givenUp = true;
    monospaced.reset();
    if (layout != nullptr) g_object_unref(layout);
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
  }

  void setText(std::string_view text, const Font& font) {
    PangoFontDescription* description = fontDescription(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }

  // Sets `text` in the plain monospaced font as a run of glyphs, its baseline at the origin; false when it
  // cannot be (see MonospacedRuns::show).
  bool showMonospaced(std::string_view text, const Font& font) {
    if (monospaced == nullptr) monospaced = std::make_unique<MonospacedRuns>(layout, font);
    return monospaced->show(cr, text);
  }
};

namespace {

// Text that the monospaced runs can set: upright, in the plain monospaced font, never cut short.
bool isPlainMonospaced(const Font& font, double rotation, double maxWidth) {
  return font.family == Font::kMonospace && !font.bold && !font.italic && rotation == 0 && maxWidth <= 0;
}

}  // namespace

CairoCanvas::CairoCanvas(PictureFormat format, double pageWidth, double pageHeight, int pages,
                         const std::string& title)
    : CairoCanvas(format, pageWidth, pageHeight, pages, ByteWriter()) {
  setTitle(title);
}

CairoCanvas::CairoCanvas(double pageWidth, double pageHeight, ByteWriter write)
    : CairoCanvas(PictureFormat::kPdf, pageWidth, pageHeight, 1, std::move(write)) {}

CairoCanvas::CairoCanvas(PictureFormat format, double pageWidth, double pageHeight, int pages,
                         ByteWriter write)
    : drawing_(std::make_unique<Drawing>()) {
  watchTheDrawingLibraries();
  Drawing& d = *drawing_;
  d.format = format;
  d.pageHeight = pageHeight;
  d.bytes.write = std::move(write);
  d.surface = createSurface(format, pageWidth, pageHeight, pages, &d.bytes);
  check(cairo_surface_status(d.surface));
  if (format == PictureFormat::kPdf) {
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATOR, "GORVEN");
  }
  d.cr = cairo_create(d.surface);
  check(cairo_status(d.cr));
  // Text is laid out as if it stood upright at its size; the page's scale, a rotation or the text's own
  // size only transform what is drawn. So the layout never depends on them (and pango loads each font
  // once, not once for every angle).
  d.layout = pango_cairo_create_layout(d.cr);
  if (d.layout == nullptr) throw std::bad_alloc();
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
  pango_layout_set_single_paragraph_mode(d.layout, TRUE);
  pango_layout_context_changed(d.layout);
}

CairoCanvas::~CairoCanvas() = default;

void CairoCanvas::nextPage() {
  Drawing& d = *drawing_;
  if (d.format == PictureFormat::kPdf) {
    cairo_show_page(d.cr);
    d.bytes.rethrowFailure();
  } else {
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
  const double scale = font.size / kFontSize;
  if (isPlainMonospaced(font, rotation, maxWidth)) {
    cairo_t* cr = d.cr;
    cairo_save(cr);
    cairo_translate(cr, start.x, start.y);
    cairo_scale(cr, scale, scale);
    setColour(cr, colour);
    const bool shown = d.showMonospaced(text, font);
    cairo_restore(cr);
    if (shown) return;
  }
  d.setText(text, font);
  pango_layout_set_width(d.layout, maxWidth > 0 ? static_cast<int>(maxWidth / scale * PANGO_SCALE) : -1);
  pango_layout_set_ellipsize(d.layout, maxWidth > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  cairo_t* cr = d.cr;
  cairo_save(cr);
  cairo_translate(cr, start.x, start.y);
  cairo_rotate(cr, rotation);
  cairo_scale(cr, scale, scale);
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

void CairoCanvas::setTitle(const std::string& title) {
  if (drawing_->format == PictureFormat::kPdf) {
    cairo_pdf_surface_set_metadata(drawing_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  }
}

std::string CairoCanvas::finish() {
  Drawing& d = *drawing_;
  g_object_unref(d.layout);
  d.layout = nullptr;
  // A drawing that failed on the way has kept its first failure.
  d.bytes.rethrowFailure();
  check(cairo_status(d.cr));
  cairo_destroy(d.cr);
  d.cr = nullptr;
  if (d.format == PictureFormat::kPng) {
    const cairo_status_t written = cairo_surface_write_to_png_stream(d.surface, FileBytes::take, &d.bytes);
    d.bytes.rethrowFailure();
    check(written);
  }
  cairo_surface_finish(d.surface);
  d.bytes.rethrowFailure();
  check(cairo_surface_status(d.surface));
  cairo_surface_destroy(d.surface);
  d.surface = nullptr;
  return std::move(d.bytes.bytes);
}

}  // namespace gorven
