// The descendants report and the family group sheet from the command line: their text, their JSON read
// by a JSON parser, their PDF pages read by pdfinfo and pdftotext, and the ends of bad records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "tests/commands/command_run.h"
#include "tests/descendants/descendant_families.h"
#include "tests/pictures/picture_tools.h"
#include "tests/support/families.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

// Runs the descendants and family commands on small databases and compares what they write: whole
// reports, chosen lines, JSON printed back by Python, and PDF pages turned back into lines of
// text. A test builds a DescendantsFixture first, since its constructor writes the family into the
// folder that the commands then name as "data". Most tests go through run(), which expects success
// and silence and hands back standard output. The loop test uses CommandRun directly, because its
// command has to end with kExitBadData and a message. Expected reports are written with plain line
// feeds and pass through crLf together with kTrailer.
struct DescendantsFixture : RunFixture {
  explicit DescendantsFixture(const std::string& family) { writeData(family); }

  // Runs the command, which must succeed and say nothing; returns its standard output.
  std::string run(const std::vector<std::string>& arguments, Printer* to = nullptr) {
    const CommandRun command(work.path(), arguments, to);
    // Both checks are non-fatal, so a failed command still returns its output and the caller's own
    // comparison shows what was written.
    EXPECT_EQ(command.status, kExitDone) << command.errors();
    EXPECT_EQ(command.errors(), "");
    return command.output();
  }
};

// The lines of a chart file, which ends its lines with CR LF.
std::string crLf(std::string_view lines) {
  std::string text;
  // Each line feed gains a CR and other characters pass unchanged, so the input must hold bare
  // line feeds: a CR LF in it would come out as CR CR LF.
  for (const char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return text;
}

// The leading line feed makes the blank line between the last entry and the trailer. Callers
// append this before calling crLf, so its line ends are converted too.
const std::string kTrailer = "\n     Created by GORVEN.EXE - genealogy charts for the terminal\n";

// Karl and Ida are both descendants and married to each other, so Lena is reached twice. She is
// entry 8 under Karl; under Ida her line has no number and says "see 8". Entries 1 to 8 less Adam
// give the 7 descendants of the heading. A "+" marks a child who has children of their own.
TEST(DescendantsCommandTest, TheReportGivesEachDescendantOnceAndNamesThemWhereTheyComeAgain) {
  // The unnamed fixture lives until the end of this statement, so its folder is there while the
  // command runs; the returned string does not depend on it.
  const std::string report = DescendantsFixture(kHollisFamily).run({"descendants", "data", "--base", "1"});
  EXPECT_EQ(report, crLf(R"(Descendants of Adam HOLLIS (1)
7 descendants in 4 generations

Generation 1

1  Adam HOLLIS (1)
    b. 1800, Ashford, Kent, England
    d. 12 May 1870
    Spouse: Bertha WREN (2), 1802-1838
    m. 4 Jun 1825, Ashford, Kent, England
    Children:
    + 2   i. Edith HOLLIS (5), b. 1826
    + 3  ii. Daniel HOLLIS (4), b. 1830
      4 iii. Frank HOLLIS (6)
    Spouse: Clara MARSH (3), b. c.1815
    m. 1840
    Children:
      5 i. Gustav HOLLIS (7), b. 1842

Generation 2: children

2  Edith HOLLIS (5), child of 1
    b. 3 Mar 1826
    Spouse: Jakob LOWE (9), b. 1820
    Children:
    + 6 i. Karl LOWE (11), b. 1850

3  Daniel HOLLIS (4), child of 1
    b. 1830
    Spouse: Hanna PIKE (8)
    Children:
    + 7 i. Ida HOLLIS (10), b. 1855

4  Frank HOLLIS (6), child of 1

5  Gustav HOLLIS (7), child of 1
    b. 1842

Generation 3: grandchildren

6  Karl LOWE (11), child of 2
    b. 1850
    Spouse: Ida HOLLIS (10), b. 1855; see 7
    m. 1878
    Children:
      8 i. Lena LOWE (12), b. 1880

7  Ida HOLLIS (10), child of 3
    b. 1855
    Spouse: Karl LOWE (11), b. 1850; see 6
    m. 1878
    Children:
        i. Lena LOWE (12), b. 1880; see 8

Generation 4: great-grandchildren

8  Lena LOWE (12), child of 6 and 7
    b. 1880
)" + kTrailer));
}

TEST(DescendantsCommandTest, OtherNumberingsAndFewerGenerationsChangeOnlyTheirLines) {
  DescendantsFixture fixture(kHollisFamily);
  const struct {
    // An option and its value, always a pair: the failure message and the last check of the loop
    // index both.
    std::vector<std::string> options;
    std::vector<std::string> lines;  // lines the report holds, in this order
  } cases[] = {
      {{"--numbering", "daboville"},
       {"    + 1.1 Edith HOLLIS (5), b. 1826", "      1.4 Gustav HOLLIS (7), b. 1842",
        "1.2.1  Ida HOLLIS (10), child of 1.2", "              Lena LOWE (12), b. 1880; see 1.1.1.1",
        "1.1.1.1  Lena LOWE (12), child of 1.1.1 and 1.2.1"}},
      {{"--numbering", "henry"},
       {"    + 11 Edith HOLLIS (5), b. 1826", "121  Ida HOLLIS (10), child of 12",
        "1111  Lena LOWE (12), child of 111 and 121"}},
      {{"--generations", "2"},
       {"4 descendants in 2 generations", "2  Edith HOLLIS (5), child of 1",
        "    1 child, beyond the generations of this report", "5  Gustav HOLLIS (7), child of 1"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"descendants", "data", "--base", "1"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const std::string report = fixture.run(arguments);
    size_t at = 0;
    for (const std::string& line : c.lines) {
      // The CR LF on either side makes this match a whole line, not the tail of a longer one. The
      // search resumes at the start of the previous match, whose closing CR LF can then open the
      // next line, so adjacent lines are found as well.
      at = report.find("\r\n" + line + "\r\n", at);
      // Fatal, because a search starting from npos would make the remaining lines of the case fail
      // too.
      ASSERT_NE(at, std::string::npos) << c.options[0] << " " << c.options[1] << ": " << line;
    }
    // Comparing two truths checks both directions: the third generation is missing when
    // generations are limited and present under the other numberings.
    EXPECT_EQ(report.find("Generation 3") == std::string::npos, c.options[0] == "--generations");
  }
}

TEST(DescendantsCommandTest, TheJsonIsOneObjectADescendantAsAParserReadsIt) {
  const std::string json =
      DescendantsFixture(kHollisFamily)
          .run({"descendants", "data", "--base", "1", "--numbering", "daboville", "--json"});
  // Each line read on its own by Python's JSON parser: number, RIN, generation, parents, and each
  // marriage's spouse, spouse's number, children and children beyond.
  const std::string kRead = R"(
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    o = json.loads(line)
    marriages = ["%s %s %s %d" % (m["spouse"]["rin"] if m["spouse"] else "-", m["spouseNumber"],
                                  ",".join(m["children"]), m["childrenBeyond"]) for m in o["marriages"]]
    print(o["number"], o["rin"], o["name"], o["birth"]["date"], o["generation"], ",".join(o["parents"]),
          "|", "; ".join(marriages))
)";
  EXPECT_EQ(runOnFile("python3", {"-c", kRead}, json),
            "1 1 Adam HOLLIS 1800 1  | 2 None 1.1,1.2,1.3 0; 3 None 1.4 0\n"
            "1.1 5 Edith HOLLIS 3 Mar 1826 2 1 | 9 None 1.1.1 0\n"
            "1.2 4 Daniel HOLLIS 1830 2 1 | 8 None 1.2.1 0\n"
            "1.3 6 Frank HOLLIS  2 1 | \n"
            "1.4 7 Gustav HOLLIS 1842 2 1 | \n"
            "1.1.1 11 Karl LOWE 1850 3 1.1 | 10 1.2.1 1.1.1.1 0\n"
            "1.2.1 10 Ida HOLLIS 1855 3 1.2 | 11 1.1.1 1.1.1.1 0\n"
            "1.1.1.1 12 Lena LOWE 1880 4 1.1.1,1.2.1 | \n");
}

TEST(DescendantsCommandTest, ThePdfHoldsThePrintedPagesEachAfterTheFirstUnderTheTitle) {
  // Anna's 30 children, each with a child of their own: more entries than one page holds.
  std::vector<Child> children;
  // RINs 2 to 31 are children of RIN 1, and RINs 32 to 61 below are their children one for one,
  // which gives 60 descendants in 3 generations.
  for (int i = 0; i < 30; ++i) children.push_back({2 + i, 1, 0});
  for (int i = 0; i < 30; ++i) children.push_back({32 + i, 2 + i, 0});
  DescendantsFixture fixture(familyOf(children));
  const std::string pdf =
      fixture.run({"descendants", "data", "--base", "1", "--paper", "a4", "-o", "-", "--format", "pdf"});
  const auto info = pdfInfo(pdf);
  EXPECT_EQ(info.at("Title"), "GORVEN Descendants of RIN 1 (1)");
  const int pages = std::stoi(info.at("Pages"));
  // Keeps the loop below from passing without checking a page.
  EXPECT_GE(pages, 3);
  const std::vector<std::string> first = pdfPageLines(pdf, 1);
  // at() throws on a page with too few lines, which fails the test instead of reading past the
  // end.
  EXPECT_NE(first.at(0).find("Descendants of RIN 1 (1)"), std::string::npos);
  EXPECT_NE(first.at(1).find("60 descendants in 3 generations"), std::string::npos);
  for (int page = 2; page <= pages; ++page) {
    const std::vector<std::string> lines = pdfPageLines(pdf, page);
    EXPECT_NE(lines.at(0).find("Descendants of RIN 1 (1)"), std::string::npos) << page;
    EXPECT_NE(lines.at(0).find("page " + std::to_string(page)), std::string::npos) << page;
  }
  // The same lines go to the printer as to the chart file.
  FakePrinter printer;
  const std::string text =
      fixture.run({"descendants", "data", "--base", "1", "--print", "--print-as", "raw"}, &printer);
  // Fatal, since the lines below index the first job.
  ASSERT_EQ(printer.jobs().size(), 1U);
  EXPECT_NE(printer.jobs()[0].find("2  RIN 2 (2), child of 1"), std::string::npos);
  EXPECT_NE(printer.jobs()[0].find("page 2"), std::string::npos);
  // Page headings belong to the printed pages; standard output must not carry them.
  EXPECT_EQ(text.find("page 2"), std::string::npos);
}

// Otto and Paul are each recorded as the other's child. The walk stops when Otto comes again: his
// line under Paul has no number and refers to entry 1, so the report ends with one descendant. The
// status tells of bad data even though the file is complete.
TEST(DescendantsCommandTest, ALoopInTheRecordsIsNamedAndTheReportWrittenWhole) {
  DescendantsFixture fixture(kLoopFamily);
  const CommandRun run(fixture.work.path(), {"descendants", "data", "--base", "1", "-o", "loop.txt"});
  EXPECT_EQ(run.status, kExitBadData);
  EXPECT_EQ(
      run.errors(),
      "gorven: a loop in the parents links: RIN 1 is their own ancestor (1, 2, 1); each of them is given "
      "once, and named where it comes again\n");
  EXPECT_EQ(fixture.work.read("loop.txt"), crLf(R"(Descendants of Otto ROTH (1)
1 descendant in 2 generations

Generation 1

1  Otto ROTH (1), child of 2
    Spouse: Rosa SAND (3)
    Children:
    + 2 i. Paul ROTH (2)

Generation 2: children

2  Paul ROTH (2), child of 1
    Spouse: Vera TULL (4)
    Children:
    +   i. Otto ROTH (1); see 1
)" + kTrailer));
}

TEST(FamilyCommandTest, TheSheetIsTextJsonOrAFormOfOnePage) {
  DescendantsFixture fixture(kHollisFamily);
  const std::string text = fixture.run({"family", "data", "--rin", "1", "--marriage", "2"});
  // Cuts the sheet at its first blank line, leaving the two heading lines.
  EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")),
            "Family group sheet: Adam HOLLIS (1) and Clara MARSH (3)\r\nMarriage 2 of 2");
  // Without --marriage the sheet is of the first marriage, so Bertha is the wife here and Clara,
  // RIN 3, appears among Adam's other spouses.
  const std::string json = fixture.run({"family", "data", "--rin", "1", "--json"});
  const std::string kRead = R"(
import json, sys
o = json.load(open(sys.argv[1], encoding="utf-8"))
print(o["marriage"], o["marriages"], o["husband"]["name"], o["wife"]["name"], o["date"], o["place"])
print([s["rin"] for s in o["husband"]["otherSpouses"]], o["husband"]["father"])
for c in o["children"]:
    print(c["rin"], c["sex"], c["birth"]["date"], [m["spouse"]["rin"] for m in c["marriages"]])
)";
  EXPECT_EQ(runOnFile("python3", {"-c", kRead}, json),
            "1 2 Adam HOLLIS Bertha WREN 4 Jun 1825 Ashford, Kent, England\n"
            "[3] None\n"
            "5 F 3 Mar 1826 [9]\n"
            "4 M 1830 [8]\n"
            "6 M  []\n");
  // RIN 5 is the wife in this marriage; the title still puts the husband first.
  const std::string pdf =
      fixture.run({"family", "data", "--rin", "5", "--paper", "letter", "-o", "-", "--format", "pdf"});
  const auto info = pdfInfo(pdf);
  EXPECT_EQ(info.at("Pages"), "1");
  // Letter paper is 8.5 by 11 inches, which at 72 points an inch is 612 by 792.
  EXPECT_EQ(info.at("Page size"), "612 x 792 pts (letter)");
  EXPECT_EQ(info.at("Title"), "GORVEN Family group sheet: Jakob LOWE (9) and Edith HOLLIS (5)");
  std::string words;
  // Joining the lines lets each field be found anywhere on the page, so the layout of the form is
  // left free.
  for (const std::string& line : pdfPageLines(pdf, 1)) words += line + "\n";
  for (const char* field :
       {"HUSBAND", "WIFE", "MARRIAGE", "CHILDREN", "Jakob LOWE", "Edith HOLLIS", "Adam HOLLIS (1), 1800-1870",
        "Karl LOWE", "RIN 11", "Ida HOLLIS (10)", "m. 1878"}) {
    EXPECT_NE(words.find(field), std::string::npos) << field;
  }
}

TEST(FamilyCommandTest, ManyChildrenGoOnOnTheNextPageOfTheForm) {
  std::vector<Child> children;
  // RINs 3 to 42, all children of the couple 1 and 2.
  for (int i = 0; i < 40; ++i) children.push_back({3 + i, 1, 2});
  DescendantsFixture fixture(familyOf(children));
  const std::string pdf =
      fixture.run({"family", "data", "--rin", "1", "--paper", "a4", "-o", "-", "--format", "pdf"});
  const int pages = std::stoi(pdfInfo(pdf).at("Pages"));
  // At least one continued page must exist, or the loop below would check nothing.
  EXPECT_GE(pages, 2);
  for (int page = 2; page <= pages; ++page) {
    const std::vector<std::string> lines = pdfPageLines(pdf, page);
    EXPECT_NE(lines.at(0).find("Family group sheet, continued"), std::string::npos) << page;
    EXPECT_NE(lines.at(1).find("CHILDREN"), std::string::npos) << page;
  }
}

}  // namespace
}  // namespace gorven::test
