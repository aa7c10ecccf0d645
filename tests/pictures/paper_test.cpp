/*
 * Checks how a paper size is chosen from the system's settings, looked up by name and turned to
 * landscape. The settings are environment variables, which the whole process shares, so each test
 * that sets them also removes them before the next one runs.
 */
#include "pictures/paper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>

#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

struct PaperCase {
  const char* label;      // the case's name in the test's name
  const char* papersize;  // the PAPERSIZE variable; none when null
  const char* file;       // what the file PAPERCONF names holds
  // The paper expected from these settings, with its sides in points: letter is 8.5 by 11 inches,
  // or 612 by 792.
  const char* name;
  double width;
  double height;
};

// GoogleTest finds this overload by its name and prints a failing case by its label instead of its
// raw bytes.
void PrintTo(const PaperCase& paperCase, std::ostream* out) { *out << paperCase.label; }

// The system's paper as libpaper finds it: PAPERSIZE first, then the file PAPERCONF names.
class SystemPaperTest : public ::testing::TestWithParam<PaperCase> {
 protected:
  void SetUp() override {
    const PaperCase& c = GetParam();
    folder_.write("papersize", c.file);
    // A null value can't be passed to setenv. Unsetting also keeps a PAPERSIZE from the caller's
    // environment out of the cases that test the file.
    c.papersize != nullptr ? setenv("PAPERSIZE", c.papersize, 1) : unsetenv("PAPERSIZE");
    setenv("PAPERCONF", (folder_.path() + "papersize").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("PAPERSIZE");
    unsetenv("PAPERCONF");
  }

 private:
  // A member, so that the file outlives SetUp and is still there when the test body asks for the
  // paper.
  test::TempFolder folder_;
};

TEST_P(SystemPaperTest, IsThePaperTheSystemNames) {
  const PaperCase& c = GetParam();
  const Paper paper = systemPaper();
  EXPECT_EQ(paper.name, c.name);
  // The A4 sides are rounded to three decimals: 210 mm are 595.2756 points, so an exact comparison
  // would fail.
  EXPECT_NEAR(paper.width, c.width, 1e-3);
  EXPECT_NEAR(paper.height, c.height, 1e-3);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, SystemPaperTest,
    ::testing::Values(PaperCase{"VariableOverFile", "letter", "a4\n", "letter", 612, 792},
                      PaperCase{"VariableInCapitals", "A4", "letter\n", "a4", 595.276, 841.89},
                      PaperCase{"FileLetter", nullptr, "letter\n", "letter", 612, 792},
                      PaperCase{"FileA4", nullptr, "a4\n", "a4", 595.276, 841.89}),
    [](const ::testing::TestParamInfo<PaperCase>& paperCase) { return paperCase.param.label; });

// PAPERCONF isn't set here, so the fallback can differ between machines; only a known name and a
// positive width are asked for.
TEST(PaperTest, AnUnknownSystemPaperGivesOneLibpaperKnows) {
  setenv("PAPERSIZE", "napkin", 1);
  const Paper paper = systemPaper();
  unsetenv("PAPERSIZE");
  EXPECT_TRUE(paperNamed(paper.name).has_value()) << paper.name;
  EXPECT_GT(paper.width, 0);
}

TEST(PaperTest, NamedPapersAreFoundWithoutRegardToCase) {
  const struct {
    const char* name;
    std::optional<double> width;
  } cases[] = {
      {"a4", 595.276}, {"Letter", 612}, {"A3", 841.89}, {"napkin", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) {
    const std::optional<Paper> paper = paperNamed(c.name);
    // Once both sides agree, a paper that was found also has an expected width to read below.
    ASSERT_EQ(paper.has_value(), c.width.has_value()) << c.name;
    if (paper) {
      EXPECT_NEAR(paper->width, *c.width, 1e-3) << c.name;
    }
  }
}

TEST(PaperTest, LandscapeTurnsTheSheet) {
  const Paper turned = landscape(Paper{"a4", 595, 842});
  EXPECT_EQ(turned.width, 842);
  EXPECT_EQ(turned.height, 595);
  EXPECT_EQ(turned.name, "a4");
}

}  // namespace
}  // namespace gorven::test
