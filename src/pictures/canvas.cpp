#include "pictures/canvas.h"

#include <cctype>

namespace gorven {

std::optional<PictureFormat> pictureFormatOf(std::string_view fileName) {
  struct Ending {
    std::string_view text;
    PictureFormat format;
  };
  static constexpr Ending kEndings[] = {
      {".pdf", PictureFormat::kPdf}, {".svg", PictureFormat::kSvg}, {".png", PictureFormat::kPng}};
  if (fileName.size() < 4) return std::nullopt;
  const std::string_view ending = fileName.substr(fileName.size() - 4);
  for (const Ending& each : kEndings) {
    bool same = true;
    for (size_t i = 0; i < 4; ++i)
      same = same && std::tolower(static_cast<unsigned char>(ending[i])) == each.text[i];
    if (same) return each.format;
  }
  return std::nullopt;
}

}  // namespace gorven
