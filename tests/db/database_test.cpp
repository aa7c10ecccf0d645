/*
 * Writes small databases, patches or cuts their files byte by byte, and checks what the record
 * readers make of them. The three files hold records of fixed size, 92 bytes for individuals, 28
 * for marriages and 21 for names, with a header as record 0, so that record n starts at n times
 * the size. Reads past the end give zeros, while a number below zero ends the program through the
 * recovery dialogue. The fixture's console is scripted: a test that expects a dialogue must queue
 * its key before the read.
 */
#include "db/database.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "tests/db/database_fixture.h"
#include "tests/support/exit_status.h"

namespace gorven::test {
namespace {

// Three people, one couple: RIN 1 is the child of RIN 2 and RIN 3.
constexpr const char* kThreePeople = R"(
person 1 F surname="Ashdown" given="Mara" born="5 Jan 1850"
person 2 M surname="Ashdown" given="Tobias" died="Abt 1899"
person 3 F surname="Kell"
couple 1 husband=2 wife=3 date="Jun 1849" place="Ulm||Germany"
child 1 of 1
)";

using DatabaseReadTest = DatabaseTest;

TEST_F(DatabaseReadTest, RinOneIsTheSecondRecordOfTheIndividuals) {
  write(kThreePeople);
  // Offset 92 skips the header record, and 10 is the place of the sex within RIN 1's record.
  patch("indiv2.dat", 92 + 10, "X");
  Database db = open();
  EXPECT_EQ(readIndividual(db, Rin(1)).sex, 'X');
  EXPECT_EQ(readIndividual(db, Rin(2)).sex, 'M');
}

TEST_F(DatabaseReadTest, RecordsHoldTheFieldsTheWriterPutThere) {
  write(kThreePeople);
  Database db = open();
  const IndividualRecord child = readIndividual(db, Rin(1));
  EXPECT_EQ(child.sex, 'F');
  EXPECT_EQ(child.parentsLink, 1);
  EXPECT_EQ(child.marriageLink, 0);
  // 0x73A09600 holds the year 0x73A = 1850, month 1, day 5 and qualifier 2, which stands for no
  // qualifier. The death date below has year 0x76B = 1899, no month or day, and qualifier 1,
  // "Abt".
  EXPECT_EQ(child.birthDate, (PackedDate{0x73, 0xA0, 0x96, 0x00}));
  EXPECT_EQ(readIndividual(db, Rin(2)).marriageLink, 1);
  EXPECT_EQ(readIndividual(db, Rin(2)).deathDate, (PackedDate{0x76, 0xB0, 0x01, 0x00}));
  const MarriageRecord couple = readMarriage(db, 1);
  EXPECT_EQ(couple.husbandRin.value(), 2);
  EXPECT_EQ(couple.wifeRin.value(), 3);
  // The empty middle piece of "Ulm||Germany" is stored as link 0. Real texts have links above 1,
  // as records 0 and 1 are the header and the tree's entry.
  EXPECT_EQ(couple.marriagePlaceLinks[1], 0);
  EXPECT_GT(couple.marriagePlaceLinks[0], 1);
  EXPECT_EQ(readName(db, couple.marriagePlaceLinks[0]).nameText, "Ulm              ");
}

TEST_F(DatabaseReadTest, HighestRinComesFromTheHeaderText) {
  // Blanks within the number are skipped, so " 1 2 3" gives 123, "&H" starts a hexadecimal number,
  // and text without a number gives 0. The strings with NUL bytes need their length spelled out,
  // or they would end at the first NUL.
  static const struct {
    std::string text;  // the ten bytes from offset 1
    double highest;
  } cases[] = {
      {" 917      ", 917}, {"917       ", 917}, {std::string(" 12\0\0\0\0\0\0\0", 10), 12},
      {"          ", 0},   {"none      ", 0},   {std::string(10, '\0'), 0},
      {" 1 2 3    ", 123}, {"&H10      ", 16},
  };
  write(kThreePeople);
  EXPECT_EQ(highestRin(open()), 3);
  for (const auto& c : cases) {
    patch("indiv2.dat", 1, c.text);
    EXPECT_EQ(highestRin(open()), c.highest) << "header [" << c.text << "]";
  }
}

TEST_F(DatabaseReadTest, EveryReadIsTakenFromTheFileAsItIsNow) {
  write(kThreePeople);
  Database db = open();
  EXPECT_EQ(readIndividual(db, Rin(1)).sex, 'F');
  patch("indiv2.dat", 92 + 10, "M");
  EXPECT_EQ(readIndividual(db, Rin(1)).sex, 'M');
}

TEST_F(DatabaseReadTest, RecordsBeyondTheEndOfEachFileReadAsZeros) {
  write(kThreePeople);
  Database db = open();
  // RIN 4 is the first past the end. The huge values and infinity check that working out a file
  // position from them does not go wrong.
  for (double rin : {4.0, 1000.0, 32767.0, 1e15, 1e30, HUGE_VAL}) {
    const IndividualRecord person = readIndividual(db, Rin(static_cast<float>(rin)));
    EXPECT_EQ(person.surnameLink, 0) << rin;
    EXPECT_EQ(person.sex, 0) << rin;
    EXPECT_EQ(person.parentsLink, 0) << rin;
    EXPECT_EQ(person.birthDate, PackedDate{}) << rin;
  }
  for (int link : {2, 500, 32767, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(readMarriage(db, link).husbandRin.value(), 0) << link;
    // Name record 2 exists, unlike marriage 2, so 100 takes its place. A missing name is 17 NUL
    // bytes, not blanks.
    EXPECT_EQ(readName(db, link == 2 ? 100 : link).nameText, std::string(17, '\0')) << link;
  }
  EXPECT_TRUE(console.scriptDone());
  EXPECT_EQ(console.dump(), "");
}

TEST_F(DatabaseReadTest, APartialRecordAtTheEndReadsItsBytesThenZeros) {
  write(kThreePeople);
  // This keeps the header, RIN 1, RIN 2 and 11 bytes of RIN 3, just enough to reach its sex at
  // offset 10. The cut record still counts.
  folder.write("indiv2.dat", folder.read("indiv2.dat").substr(0, 92 * 3 + 11));
  Database db = open();
  EXPECT_EQ(individualRecordCount(db), 4u);
  EXPECT_EQ(readIndividual(db, Rin(3)).sex, 'F');
  EXPECT_EQ(readIndividual(db, Rin(3)).birthDate, PackedDate{});
}

TEST_F(DatabaseReadTest, RecordCountsIncludeTheHeader) {
  write(kThreePeople);
  Database db = open();
  EXPECT_EQ(individualRecordCount(db), 4u);
  EXPECT_EQ(marriageRecordCount(db), 2u);
  // "Ashdown" is stored once for its two bearers; the others are Mara, Tobias, Kell, Ulm and
  // Germany.
  EXPECT_EQ(nameRecordCount(db), 8u);  // the header, the tree's entry and six texts
}

// Links are signed 16-bit numbers, low byte first: FE FF is -2 and 00 80 is -32768.
TEST_F(DatabaseReadTest, TheBytesFFFFInALinkAreMinusOne) {
  write(kThreePeople);
  patch("indiv2.dat", 92 + 76, "\xFF\xFF");
  patch("indiv2.dat", 92 + 78, "\xFE\xFF");
  patch("marr2.dat", 28, std::string("\xFF\xFF\x00\x80", 4));
  patch("name2.dat", 21 + 19, "\xFF\xFF");
  Database db = open();
  EXPECT_EQ(readIndividual(db, Rin(1)).marriageLink, -1);
  EXPECT_EQ(readIndividual(db, Rin(1)).parentsLink, -2);
  EXPECT_EQ(readMarriage(db, 1).husbandRin.value(), -1);
  EXPECT_EQ(readMarriage(db, 1).wifeRin.value(), -32768);
  EXPECT_EQ(readName(db, 1).higherLink, -1);
}

TEST_F(DatabaseReadTest, ALinkOfZeroReadsTheHeaderRecord) {
  write(kThreePeople);
  Database db = open();
  EXPECT_EQ(readMarriage(db, 0).husbandRin.value(), 0);
  EXPECT_EQ(readIndividual(db, Rin(0)).parentsLink, 0);
}

TEST_F(DatabaseReadTest, ARecordNumberBelowOneIsAGeneralFailure) {
  write(kThreePeople);
  Database db = open();
  // Zero is still a valid number, but -0.5 is not, nor is NaN, which a plain "less than zero" test
  // would let through.
  const std::function<void()> reads[] = {
      [&] { readMarriage(db, -1); },
      [&] { readName(db, -5); },
      [&] { readIndividual(db, Rin(-1)); },
      [&] { readIndividual(db, Rin(-0.5)); },
      [&] { readIndividual(db, Rin(std::nan(""))); },
      [&] { readIndividual(db, Rin(-HUGE_VAL)); },
  };
  for (const auto& read : reads) {
    console.press("A");
    EXPECT_EQ(exitStatusOf(read), kExitAborted);
    EXPECT_TRUE(console.scriptDone());
    EXPECT_NE(console.dump().find("Unknown Error Encountered.  Program Terminating."), std::string::npos);
    // Without this the message of one read would satisfy the check for the next.
    console.clear();
  }
}

TEST_F(DatabaseReadTest, MissingMarriageAndNameFilesReadAsEmptyAndAreNotCreated) {
  write(kThreePeople);
  std::filesystem::remove(folder.path() + "marr2.dat");
  std::filesystem::remove(folder.path() + "name2.dat");
  Database db = open();
  EXPECT_EQ(readMarriage(db, 1).husbandRin.value(), 0);
  EXPECT_EQ(readName(db, 1).lowerLink, 0);
  // The count is 0 and not 1, as a missing file has no header either.
  EXPECT_EQ(marriageRecordCount(db), 0u);
  EXPECT_EQ(nameRecordCount(db), 0u);
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"indiv2.dat"}));
  EXPECT_EQ(console.dump(), "");
}

TEST_F(DatabaseReadTest, FileNamesAreMatchedWithoutRegardToCase) {
  write(kThreePeople);
  for (const char* name : {"indiv2.dat", "marr2.dat", "name2.dat"}) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::filesystem::rename(folder.path() + name, folder.path() + upper);
  }
  Database db = open();
  EXPECT_EQ(readMarriage(db, 1).husbandRin.value(), 2);
  EXPECT_EQ(highestRin(db), 3);
  // The listing also shows that opening added no lower-case files beside the renamed ones.
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
}

TEST_F(DatabaseReadTest, TheDatabaseFilesAreNeverWritten) {
  write(kThreePeople);
  const std::string before = folder.read("indiv2.dat") + folder.read("marr2.dat") + folder.read("name2.dat");
  {
    Database db = open();
    readIndividual(db, Rin(1e9));
    readMarriage(db, 100);
    readName(db, 100);
  }
  EXPECT_EQ(folder.read("indiv2.dat") + folder.read("marr2.dat") + folder.read("name2.dat"), before);
}

}  // namespace
}  // namespace gorven::test
