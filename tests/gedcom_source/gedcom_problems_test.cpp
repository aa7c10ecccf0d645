/*
 * Checks what readGedcomRecords reports about faulty GEDCOM text: the problems with their line
 * numbers, the count of lines left out, and the failure when the text is no GEDCOM file at all.
 * problemsOf turns the problem list into one string, so a single comparison covers the messages,
 * their lines and their order. The first test wraps its fragments with gedcomFile and expects no
 * failure; the second passes whole files as they are.
 */
#include "gedcom_source/gedcom_problems.h"

#include <gtest/gtest.h>

#include <string>

#include "gedcom_source/gedcom_records.h"
#include "tests/gedcom_source/gedcom_text.h"

namespace gorven::test {
namespace {

// The problems, one a line: "LINE: MESSAGE".
std::string problemsOf(const GedcomRecords& records) {
  std::string text;
  for (const GedcomProblem& problem : records.problems) {
    text += std::to_string(problem.line) + ": " + problem.message + "\n";
  }
  return text;
}

// The header's lines are lines 1 to 5; the records begin on line 6.
TEST(GedcomProblemsTest, BadLinesAndLinksAreNamedByTheirLines) {
  static const struct {
    const char* lines;
    const char* problems;
    // Lines are counted, not problems: the DATE of level 3 takes the TIME below it along, so one
    // problem leaves out two lines. A link dropped because the two records disagree counts as
    // none, as the last case shows.
    size_t linesLeftOut;
  } kCases[] = {
      {"0 @I1@ INDI\nNAME A /B/\n1\n1 @X NAME\n1 NAME\x01 /B/\n",
       "7: not a GEDCOM line: no level number at its start\n"
       "8: not a GEDCOM line: no blank after the level number\n"
       "9: not a GEDCOM line: a cross-reference without its closing @\n"
       "10: not a GEDCOM line: a control character where text should stand\n",
       4},
      {"0 @I1@ INDI\n1 BIRT\n3 DATE 1850\n4 TIME 12:00\n2 PLAC Ulm\n",
       "8: level 3 after level 1: the line is left out with the lines below it\n", 2},
      {"0 @I1@ INDI\n1 FAMC @F9@\n1 FAMS @I1@\n1 FAMS\n0 @F1@ FAM\n1 CHIL @VOID@\n",
       "7: FAMC @F9@ points to no record; the link is left out\n"
       "8: FAMS @I1@ points to a INDI record, not a family; the link is left out\n"
       "9: FAMS without a pointer is left out\n",
       3},
      {"0 @I1@ INDI\n1 NAME A /B/\n0 @I1@ INDI\n1 NAME C /D/\n0 INDI\n1 NAME E /F/\n",
       "8: @I1@ is defined a second time (first on line 6); this record is left out\n"
       "10: an INDI record without a cross-reference is left out\n",
       4},
      {"0 @I1@ INDI\n1 SEX Q\n0 @I2@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I3@ INDI\n1 SEX M\n"
       "0 @F1@ FAM\n1 HUSB @I3@\n",
       "7: the sex Q of @I1@ is none GEDCOM knows (M, F, U, X)\n"
       "10: @I2@ names @F1@ as its own family (FAMS), whose husband and wife are others; the link is left "
       "out\n"
       "13: @F1@ names @I3@ as husband (HUSB), who does not name it (FAMS)\n",
       0},
  };
  for (const auto& c : kCases) {
    const GedcomRecords records = readGedcomRecords(gedcomFile(c.lines));
    EXPECT_EQ(records.failure, "") << c.lines;
    EXPECT_EQ(problemsOf(records), c.problems) << c.lines;
    EXPECT_EQ(records.linesLeftOut, c.linesLeftOut) << c.lines;
  }
}

TEST(GedcomProblemsTest, AFileThatIsNoneOrIsCutShortIsSaidSo) {
  static const struct {
    // A std::string, as one case holds zero bytes: its length of 10 is given, for a plain literal
    // would end at the first zero. That literal is split after \x7F because the E that follows is
    // a hexadecimal digit and would be read into the escape.
    std::string bytes;
    const char* failure;
    const char* problems;
  } kCases[] = {
      {"", "the file holds no GEDCOM lines", ""},
      {std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       "not a GEDCOM file: its first line is not 0 HEAD", ""},
      {"<html><body>", "not a GEDCOM file: its first line is not 0 HEAD", ""},
      {"0 HEAD\n1 CHAR KOI8-R\n0 @I1@ INDI\n1 NAME A /B", "",
       "0: the file ends without its trailer (0 TRLR): it may be cut short\n"
       "2: the character set KOI8-R is none GORVEN knows; the file is read as UTF-8\n"},
  };
  for (const auto& c : kCases) {
    const GedcomRecords records = readGedcomRecords(c.bytes);
    EXPECT_EQ(records.failure, c.failure) << c.bytes;
    EXPECT_EQ(problemsOf(records), c.problems) << c.bytes;
  }
}

}  // namespace
}  // namespace gorven::test
