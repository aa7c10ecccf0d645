/*
 * Writes small databases from a text description, exports them as GEDCOM and compares the whole
 * text with what is expected. GedcomExportTest::exported does the three steps for each test: it
 * stores the description, opens the database and joins the lines that writeGedcom hands to its
 * callback. As the comparison covers the complete text, the order of records and lines counts as
 * much as their content, and so does a record that must not appear.
 */
#include "gedcom/gedcom_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/db/database_fixture.h"

namespace gorven::test {
namespace {

// Parts of one digit show the padding: the day stays "5", while the time 9, 5, 7 becomes
// "09:05:07" in kHeaderLines.
const GedcomHeader kHeader{"1.3", {2025, 3, 5, 9, 5, 7}};

constexpr const char* kHeaderLines = R"(0 HEAD
1 SOUR GORVEN
2 VERS 1.3
1 DATE 5 MAR 2025
2 TIME 09:05:07
1 SUBM @U1@
1 GEDC
2 VERS 5.5.1
2 FORM LINEAGE-LINKED
1 CHAR UTF-8
0 @U1@ SUBM
1 NAME Unknown
)";

class GedcomExportTest : public DatabaseTest {
 protected:
  // The export of the database written from `description`, one line after another, each ended by "\n".
  std::string exported(std::string_view description) {
    // The description must be stored before open() below reads the database.
    write(description);
    std::string text;
    writeGedcom(open(), kHeader, [&](std::string_view line) {
      // The callback gets a line without its end; a line break inside one would split it into two
      // GEDCOM lines, so that is checked before "\n" is added.
      EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos);
      text += line;
      text += '\n';
    });
    return text;
  }
};

TEST_F(GedcomExportTest, AnEmptyDatabaseGivesTheHeaderAndTheTrailer) {
  EXPECT_EQ(exported(""), std::string(kHeaderLines) + "0 TRLR\n");
}

// Records that hold nothing, person 3 and couple 3, are not written, and the numbers of the others
// do not close up: F4 follows F2. Person 7 lies above the damaged highest number 6 and is absent
// too. A damaged reference costs only its own line: person 6 loses the parents 40, and couple 5 is
// written without husband 99 and without wife 3, who has no record to point to.
TEST_F(GedcomExportTest, IndividualsAndFamiliesAreWrittenAsTheirRecordsHoldThem) {
  const std::string gedcom = exported(R"(
person 1 M surname="Ashdown" given="José" given2="Maria" born="5 Jan 1850" bplace="Leeds||England" marriage=2
person 2 F surname="Kell" given="Ann@Home" died="12 Feb 1750/1751" dplace="Ulm"
person 3 F
person 4 ? given="Bo" died="Abt 1899"
person 5 F surname="Ashdown" bplace="|Yorkshire"
person 6 M surname="Orphan"
person 7 M surname="Beyond"
couple 1 husband=1 wife=2 date="Jun 1849" place="Ulm||Germany"
couple 2 husband=1 wife=5
couple 3
couple 4
couple 5 date="1900"
child 5 of 1
child 4 of 1
child 2 of 4
damage indiv 0 highest=6
damage indiv 6 parents=40
damage indiv 4 given2=900 bplace=-1 marriage=40
damage marr 5 husband=99 wife=3
)");
  EXPECT_EQ(gedcom, std::string(kHeaderLines) + R"(0 @I1@ INDI
1 NAME José Maria /Ashdown/
1 SEX M
1 BIRT
2 DATE 5 JAN 1850
2 PLAC Leeds, , England
1 FAMS @F2@
1 FAMS @F1@
0 @I2@ INDI
1 NAME Ann@@Home /Kell/
1 SEX F
1 DEAT
2 DATE 12 FEB 1750/51
2 PLAC Ulm
1 FAMC @F4@
1 FAMS @F1@
0 @I4@ INDI
1 NAME Bo //
1 SEX U
1 DEAT
2 DATE ABT 1899
1 FAMC @F1@
0 @I5@ INDI
1 NAME /Ashdown/
1 SEX F
1 BIRT
2 PLAC , Yorkshire
1 FAMC @F1@
1 FAMS @F2@
0 @I6@ INDI
1 NAME /Orphan/
1 SEX M
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 MARR
2 DATE JUN 1849
2 PLAC Ulm, , Germany
1 CHIL @I4@
1 CHIL @I5@
0 @F2@ FAM
1 HUSB @I1@
1 WIFE @I5@
0 @F4@ FAM
1 CHIL @I2@
0 @F5@ FAM
1 MARR
2 DATE 1900
0 TRLR
)");
}

// The slashes of a NAME line mark the surname; a "/" of a piece would move it, so the line has a blank there
// and the pieces follow as they are.
TEST_F(GedcomExportTest, ANameWithASlashKeepsItsPiecesInGivnAndSurnLines) {
  // Person 2 has no surname, so the NAME line keeps an empty pair of slashes and no SURN line
  // follows.
  const std::string gedcom = exported(R"(
person 1 M surname="Smith/Jones" given="John/Paul" given2="x"
person 2 F given="Ann/Mary"
)");
  EXPECT_EQ(gedcom, std::string(kHeaderLines) + R"(0 @I1@ INDI
1 NAME John Paul x /Smith Jones/
2 GIVN John/Paul x
2 SURN Smith/Jones
1 SEX M
0 @I2@ INDI
1 NAME Ann Mary //
2 GIVN Ann/Mary
1 SEX F
0 TRLR
)");
}

}  // namespace
}  // namespace gorven::test
