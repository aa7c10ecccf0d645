// The charts as pictures from the command line: the text charts' printed pages as a PDF, the fan chart and
// the pedigree, each file read with the tools people use on it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_failure.h"
#include "commands/command_output.h"
#include "pictures/pdf_pages.h"
#include "tests/commands/command_run.h"
#include "tests/pictures/picture_tools.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

using test::pdfInfo;
using test::pdfPageLines;

// A working folder with the sample database in "data".
struct SampleFixture : RunFixture {
  SampleFixture() { copySample(work.path() + "data/"); }

  // Runs the command, which must succeed and say nothing, printing on `to`; returns its standard output.
  std::string run(const std::vector<std::string>& arguments, Printer* to = nullptr) {
    const CommandRun command(work.path(), arguments, to);
    EXPECT_EQ(command.status, kExitDone) << command.errors();
    EXPECT_EQ(command.errors(), "");
    return command.output();
  }
};

// Keeps the printer lines of a job apart from its control sequences, as the spooler printer keeps them for
// a text job, and its title.
class PrinterLines : public Printer {
 public:
  Status checkReady() override { return Status::OK(); }
  void titleJob(std::string_view title) override { title_ = title; }
  Status write(std::string_view bytes) override {
    lines_ += bytes;
    return Status::OK();
  }
  Status writeControl(std::string_view /*bytes*/) override { return Status::OK(); }
  Status endJob() override { return Status::OK(); }

  const std::string& lines() const { return lines_; }
  const std::string& title() const { return title_; }

 private:
  std::string lines_;
  std::string title_;
};

// The words of each line that holds any: pdftotext guesses the blanks between words from where they stand.
std::vector<std::vector<std::string>> wordLines(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> found;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (!words.empty()) found.push_back(words);
  }
  return found;
}

// pdfinfo's pages, paper size and title of the PDF.
void expectPdf(const std::string& pdf, const std::string& pages, const std::string& pageSize,
               const std::string& title) {
  const auto info = pdfInfo(pdf);
  EXPECT_EQ(info.at("Pages"), pages);
  EXPECT_EQ(info.at("Page size"), pageSize);
  EXPECT_EQ(info.at("Title"), title);
}

// The PDF holds a page for each printed page of the chart, its lines the page's, on the paper asked for and
// titled as the printer job is; printing it sends the job that printing the text chart sends.
TEST(PdfChartCommandsTest, WriteAPdfPageForEachPrintedPage) {
  const struct {
    std::vector<std::string> chart;  // the chart, as text to standard output
    std::vector<std::string> pdf;    // what makes it a PDF
    const char* file;
    const char* pageSize;
    const char* title;
  } cases[] = {
      {{"ahnentafel", "data"},
       {"-o", "chart.pdf", "--paper", "letter"},
       "chart.pdf",
       "612 x 792 pts (letter)",
       "GORVEN Ahnentafel chart of AMBRUNNER, Lukas Emil"},
      {{"ahnentafel", "data", "--base", "8", "--once"},
       {"--format", "pdf", "-o", "chart.lst", "--paper", "A4"},
       "chart.lst",
       "595.276 x 841.89 pts (A4)",
       "GORVEN Ahnentafel chart of AMBRUNNER, Johann Georg"},
      {{"descendant", "data", "--ancestor", "37", "--descendant", "1", "--title", "The Hübenthal line"},
       {"-o", "line.PDF", "--paper=a4"},
       "line.PDF",
       "595.276 x 841.89 pts (A4)",
       "GORVEN descendant chart: Scholastika HÜBENTHAL to Lukas Emil AMBRUNNER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SampleFixture fixture;
    std::vector<std::string> arguments = c.chart;
    arguments.insert(arguments.end(), c.pdf.begin(), c.pdf.end());
    arguments.push_back("--print");
    // The sheets the printer fills.
    PrinterLines printed;
    fixture.run(arguments, &printed);
    const std::vector<TextPage> sheets = printedSheets(printed.lines());
    const std::string pdf = fixture.work.read(c.file);
    expectPdf(pdf, std::to_string(sheets.size()), c.pageSize, c.title);
    EXPECT_EQ(printed.title(), c.title);
    for (size_t page = 0; page < sheets.size(); ++page) {
      EXPECT_EQ(wordLines(pdfPageLines(pdf, static_cast<int>(page) + 1)), wordLines(sheets[page])) << page;
    }

    FakePrinter printer;
    fixture.run(arguments, &printer);
    FakePrinter textPrinter;
    std::vector<std::string> text = c.chart;
    text.push_back("--print");
    fixture.run(text, &textPrinter);
    EXPECT_EQ(printer.jobs(), textPrinter.jobs());
    EXPECT_EQ(printer.jobs().size(), 1u);
  }
}

// Text is the chart's text whatever the file's name, unless a PDF is asked for.
TEST(PdfChartCommandsTest, TheChartStaysTextUnlessAPdfIsAskedFor) {
  SampleFixture fixture;
  const std::string text = fixture.run({"ahnentafel", "data"});
  ASSERT_TRUE(text.ends_with("the terminal\r\n"));
  fixture.run({"ahnentafel", "data", "-o", "chart.txt"});
  fixture.run({"ahnentafel", "data", "-o", "chart.pdf", "--format", "txt"});
  fixture.run({"ahnentafel", "data", "-o", "chart.pdf.bak"});
  for (const char* file : {"chart.txt", "chart.pdf", "chart.pdf.bak"})
    EXPECT_EQ(fixture.work.read(file), text) << file;
  EXPECT_TRUE(fixture.run({"ahnentafel", "data", "--format", "pdf"}).starts_with("%PDF-"));
}

// The whole text pdftotext finds in a PDF, in reading order.
std::string pdfText(const std::string& pdf) {
  return runOnFile("pdftotext", {"-raw", "-enc", "UTF-8"}, pdf, {"-"});
}

// The width and height an SVG's root element gives, in points.
std::pair<std::string, std::string> svgSize(const std::string& svg) {
  const XmlDocument document = readXml(svg);
  EXPECT_NE(document, nullptr);
  if (document == nullptr) return {};
  const xmlNode* root = xmlDocGetRootElement(document.get());
  EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
  return {attribute(root, "width"), attribute(root, "height")};
}

// One landscape page of the paper, in the format of the file's name or of --format.
TEST(FanCommandTest, DrawsOneLandscapePageInTheFormatAsked) {
  SampleFixture fixture;
  fixture.run({"fan", "data", "-o", "fan.pdf", "--paper", "a4"});
  const std::string pdf = fixture.work.read("fan.pdf");
  expectPdf(pdf, "1", "841.89 x 595.276 pts (A4)", "GORVEN fan chart of Lukas Emil AMBRUNNER");
  const std::string text = pdfText(pdf);
  EXPECT_NE(text.find("6 generations: "), std::string::npos) << text;
  // The legend names the ancestors who stand twice, the cousins' grandparents.
  EXPECT_NE(text.find("Xaver AMBRUNNER (1840–aft.1900), at numbers 16, 22"), std::string::npos) << text;

  fixture.run({"fan", "data", "--generations", "10", "-o", "fan.svg", "--paper", "letter"});
  EXPECT_EQ(svgSize(fixture.work.read("fan.svg")),
            std::make_pair(std::string("792pt"), std::string("612pt")));
  fixture.run({"fan", "data", "-o", "fan.PNG", "--paper", "letter"});
  const PngSize png = pngSize(fixture.work.read("fan.PNG"));
  EXPECT_EQ(png.width, 1650u);  // 11 inches at 150 pixels an inch
  EXPECT_EQ(png.height, 1275u);
  EXPECT_TRUE(fixture.run({"fan", "data", "--format", "png", "-o", "-"}).starts_with("\x89PNG"));
  EXPECT_NE(pdfText(fixture.run({"fan", "data", "--format", "pdf", "--generations", "2"}))
                .find("2 generations: 2 of 2 ancestors recorded"),
            std::string::npos);
}

// A list of the charts, then a page for each: the sample's cousins' grandparents go on in charts of their
// own.
TEST(PedigreeCommandTest, DrawsTheChartsAfterTheirList) {
  SampleFixture fixture;
  fixture.run({"pedigree", "data", "-o", "pedigree.pdf", "--paper", "letter"});
  const std::string pdf = fixture.work.read("pedigree.pdf");
  expectPdf(pdf, "6", "612 x 792 pts (letter)", "GORVEN pedigree of Lukas Emil AMBRUNNER");
  const std::string first =
      runOnFile("pdftotext", {"-raw", "-enc", "UTF-8", "-f", "2", "-l", "2"}, pdf, {"-"});
  EXPECT_NE(first.find("Pedigree chart 1 of 5"), std::string::npos) << first;
  EXPECT_NE(first.find("continued on chart 2"), std::string::npos) << first;
  EXPECT_NE(first.find("see chart 2"), std::string::npos) << first;

  // Five generations fit one chart, which needs no list.
  fixture.run({"pedigree", "data", "--generations", "5", "-o", "five.pdf"});
  EXPECT_EQ(pdfInfo(fixture.work.read("five.pdf")).at("Pages"), "1");
  // More generations than an int holds are every ancestor all the same.
  fixture.run({"pedigree", "data", "--generations", "99999999999", "-o", "all.pdf", "--paper", "letter"});
  EXPECT_EQ(pdfInfo(fixture.work.read("all.pdf")).at("Pages"), "6");
  fixture.run({"pedigree", "data", "-o", "pedigree.svg", "--paper", "a4"});
  EXPECT_EQ(svgSize(fixture.work.read("pedigree.svg")).first, "595.275591pt");
}

// Someone whose parents are not recorded: a fan of one cell, a pedigree of one box.
TEST(PictureCommandsTest, ABaseWithoutAncestorsGivesOneCellAndOneBox) {
  RunFixture fixture;
  fixture.writeData(R"(
person 1 M surname="Ashdown" given="Lukas" born="14 Mar 1962"
person 2 F surname="Kell" given="Ines"
couple 1 husband=1 wife=2
)");
  CommandRun fan(fixture.work.path(), {"fan", "data", "--format", "pdf"});
  EXPECT_EQ(fan.status, kExitDone) << fan.errors();
  const std::string fanText = pdfText(fan.output());
  EXPECT_NE(fanText.find("1 generation: "), std::string::npos) << fanText;
  EXPECT_NE(fanText.find("Lukas ASHDOWN"), std::string::npos) << fanText;
  CommandRun pedigree(fixture.work.path(), {"pedigree", "data", "--format", "pdf"});
  EXPECT_EQ(pedigree.status, kExitDone) << pedigree.errors();
  EXPECT_EQ(pdfInfo(pedigree.output()).at("Pages"), "1");
  const std::string pedigreeText = pdfText(pedigree.output());
  EXPECT_NE(pedigreeText.find("Lukas ASHDOWN"), std::string::npos) << pedigreeText;
  EXPECT_EQ(pedigreeText.find("continued"), std::string::npos) << pedigreeText;
}

// A picture that cannot be drawn (cairo's failures are exceptions) leaves no file and names the cause.
TEST(PictureCommandsTest, APictureThatCannotBeDrawnLeavesNoFileAndEndsWithItsCause) {
  TempFolder work;
  const std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
  CommandFailurePolicy policy;
  try {
    ByteOutput output(*files, policy, std::string("fan.png"), -1);
    output.write(
        []() -> std::string { throw std::runtime_error("cairo: invalid value (typically too large)"); });
    ADD_FAILURE() << "no failure";
  } catch (const CommandFailure& failure) {
    EXPECT_EQ(failure.exitStatus, kExitCannotCreate);
    EXPECT_EQ(failure.message, "cannot draw fan.png: cairo: invalid value (typically too large)");
  }
  EXPECT_EQ(work.listing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gorven::test
