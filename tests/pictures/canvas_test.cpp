#include "pictures/canvas.h"

#include <gtest/gtest.h>

#include <optional>

namespace gorven::test {
namespace {

TEST(CanvasTest, TheFileNamesEndingChoosesTheFormat) {
  const struct {
    const char* name;
    std::optional<PictureFormat> format;
  } cases[] = {{"fan.pdf", PictureFormat::kPdf}, {"FAN.PDF", PictureFormat::kPdf},
               {"a/b.svg", PictureFormat::kSvg}, {"x.Png", PictureFormat::kPng},
               {"chart.txt", std::nullopt},      {"pdf", std::nullopt},
               {".pdf", PictureFormat::kPdf},    {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(pictureFormatOf(c.name), c.format) << c.name;
}

}  // namespace
}  // namespace gorven::test
