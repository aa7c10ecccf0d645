/*
 * Stands in for a real drawing surface in tests of picture layout: shapes, links and page changes
 * are ignored, and each text is stored with its position and measured width. Texts from all pages
 * land in one list in drawing order.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/canvas.h"

namespace gorven::test {

// A canvas that keeps the texts drawn on it, measuring each character as 0.6 of the font size wide.
class RecordingCanvas : public Canvas {
 public:
  struct DrawnText {
    std::string text;
    Font font;
    Point start;
    double rotation;
    double width;
    // The middle of the text's baseline.
    Point middle() const {
      // Rotation is in radians: a text 12 wide starting at (10, 20) and turned by pi/2 has its
      // middle at (10, 26).
      return Point{start.x + width / 2 * std::cos(rotation), start.y + width / 2 * std::sin(rotation)};
    }
  };

  const std::vector<DrawnText>& texts() const { return texts_; }

  void nextPage() override {}
  void rectangle(Point, double, double, const Paint&) override {}
  void sector(Point, double, double, double, double, const Paint&) override {}
  void line(Point, Point, Rgb, double) override {}
  TextExtent measure(std::string_view text, const Font& font) override {
    size_t characters = 0;
    // UTF-8 continuation bytes are skipped, so "Hélène" counts as 6 characters although it takes 8
    // bytes.
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return TextExtent{0.6 * font.size * static_cast<double>(characters), 0.93 * font.size, 0.24 * font.size};
  }
  void text(std::string_view text, const Font& font, Point start, Rgb, double rotation, double) override {
    texts_.push_back(DrawnText{std::string(text), font, start, rotation, measure(text, font).width});
  }
  void beginLink(int) override {}
  void endLink() override {}

 private:
  std::vector<DrawnText> texts_;
};

}  // namespace gorven::test
