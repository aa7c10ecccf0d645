/*
 * Looks a picture format up by exact, case-sensitive match in a small fixed table, so "PDF" or an
 * empty name gives nullopt.
 */
#include "pictures/canvas.h"

namespace gorven {

std::optional<PictureFormat> pictureFormatNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    PictureFormat format;
  };
  static constexpr Named kFormats[] = {
      {"pdf", PictureFormat::kPdf}, {"svg", PictureFormat::kSvg}, {"png", PictureFormat::kPng}};
  for (const Named& each : kFormats) {
    if (each.name == name) return each.format;
  }
  return std::nullopt;
}

}  // namespace gorven
