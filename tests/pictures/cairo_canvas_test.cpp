#include "pictures/cairo_canvas.h"

#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/base/cleanup.h"
#include "tests/pictures/picture_tools.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

// A format without pages shows them one under the other; a PDF has them as pages.
TEST(CairoCanvasTest, PagesArePagesOfAPdfAndStandOneUnderTheOtherElsewhere) {
  for (PictureFormat format : {PictureFormat::kPdf, PictureFormat::kSvg, PictureFormat::kPng}) {
    CairoCanvas canvas(format, 200, 100, 3, "three");
    Canvas& drawing = canvas;
    for (int page = 0; page < 3; ++page) {
      // The canvas starts on its first page, so a call before page 1 would add a fourth.
      if (page > 0) drawing.nextPage();
      drawing.text("Page " + std::to_string(page + 1), Font{}, Point{10, 20});
    }
    const std::string bytes = canvas.finish();
    if (format == PictureFormat::kPdf) {
      const auto info = test::pdfInfo(bytes);
      EXPECT_EQ(info.at("Pages"), "3");
      EXPECT_EQ(info.at("Page size"), "200 x 100 pts");
      EXPECT_EQ(info.at("Title"), "three");
      EXPECT_EQ(test::wordsOf(test::pdfWords(bytes), "3").at(0).page, 3);
    } else if (format == PictureFormat::kSvg) {
      const test::XmlDocument svg = test::readXml(bytes);
      // The checks below read the root element through this pointer, so the test has to stop here
      // when the SVG can't be parsed.
      ASSERT_NE(svg, nullptr);
      EXPECT_EQ(test::attribute(xmlDocGetRootElement(svg.get()), "width"), "200pt");
      EXPECT_EQ(test::attribute(xmlDocGetRootElement(svg.get()), "height"), "300pt");
    } else {
      const test::PngSize size = test::pngSize(bytes);
      // 200 points are 200 / 72 * 150 = 416.67 pixels, rounded up to 417; three pages of 100
      // points give exactly 625.
      EXPECT_EQ(size.width, 417u);  // 150 pixels to the inch
      EXPECT_EQ(size.height, 625u);
    }
  }
}

// GLib ends the program when it cannot give pango memory; a canvas has it end as out of memory instead,
// after the cleanup that a signal's end does (a file being made goes). g_malloc reports so.
TEST(CairoCanvasTest, MemoryThatGLibCannotGiveEndsTheProgramAsOutOfMemory) {
  TempFolder folder;
  const std::string unfinished = folder.path() + "chart.pdf";
  const pid_t child = fork();
  if (child == 0) {
    const int err = ::open((folder.path() + "err").c_str(), O_WRONLY | O_CREAT, 0600);
    if (err < 0 || dup2(err, STDERR_FILENO) < 0) _exit(125);
    CairoCanvas canvas(PictureFormat::kPdf, 200, 100, 1, "");
    folder.write("chart.pdf", "");
    struct stat made;
    if (stat(unfinished.c_str(), &made) != 0) _exit(125);
    removeOnAbnormalEnd(unfinished);
    noteMadeFile(unfinished, FileIdentity{made.st_dev, made.st_ino});
    g_error("%s: failed to allocate %zu bytes", "gmem.c:136", size_t{1} << 40);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitOutOfMemory) << status;
  EXPECT_EQ(folder.read("err"), "gorven: out of memory\n");
  EXPECT_FALSE(std::filesystem::exists(unfinished));
}

}  // namespace
}  // namespace gorven::test
