/*
 * Checks that a picture format is found by its bare file ending.
 */
#include "pictures/canvas.h"

#include <gtest/gtest.h>

#include <optional>

namespace gorven::test {
namespace {

// The name is matched without its dot, and an unknown or empty one gives no format instead of a
// default.
TEST(CanvasTest, TheFormatsAreNamedAsTheirFilesEnd) {
  const struct {
    const char* name;
    std::optional<PictureFormat> format;
  } cases[] = {{"pdf", PictureFormat::kPdf}, {"svg", PictureFormat::kSvg}, {"png", PictureFormat::kPng},
               {"txt", std::nullopt},        {".pdf", std::nullopt},       {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(pictureFormatNamed(c.name), c.format) << c.name;
}

}  // namespace
}  // namespace gorven::test
