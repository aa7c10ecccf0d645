/*
 * Checks the reads that fetch only a few bytes of a record, readParentsLink and readCouple,
 * against the whole-record reads and against bytes patched into the files. Each test writes the
 * same two generations, may alter the files, and reads through an opened Database. The offsets
 * rest on individual records of 92 bytes with the parents link at byte 78, and marriage records of
 * 28 bytes that begin with husband and wife, two bytes each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "db/database.h"
#include "tests/db/database_fixture.h"
#include "tests/support/exit_status.h"

namespace gorven::test {
namespace {

// RIN 1 is the child of couple 1 (RINs 2 and 3), RIN 2 the child of couple 2 (RIN 4 and no wife).
constexpr const char* kTwoGenerations = R"(
person 1 F surname="Ashdown" given="Mara"
person 2 M surname="Ashdown" given="Tobias"
person 3 F surname="Kell" given="Ada"
person 4 M surname="Ashdown" given="Jonas"
couple 1 husband=2 wife=3
couple 2 husband=4
child 1 of 1
child 2 of 2
)";

using NarrowReadTest = DatabaseTest;

TEST_F(NarrowReadTest, ParentsLinkAndCoupleAreTheFieldsOfTheWholeRecords) {
  write(kTwoGenerations);
  patch("indiv2.dat", 4 * 92 + 78, "\xFE\xFF");
  // The explicit length keeps the zero byte in the text. Low byte first, these are -1 for the
  // husband and -32768 for the wife.
  patch("marr2.dat", 2 * 28, std::string("\xFF\xFF\x00\x80", 4));
  Database db = open();
  // Fractions, huge values and infinity are here to make both reads turn a RIN into a record in
  // the same way.
  for (double rin : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 1.5, 2.5, 3.49, 1e9, 1e30, HUGE_VAL}) {
    EXPECT_EQ(readParentsLink(db, Rin(static_cast<float>(rin))),
              readIndividual(db, Rin(static_cast<float>(rin))).parentsLink)
        << rin;
  }
  for (int link : {0, 1, 2, 3, 32767}) {
    const MarriageRecord marriage = readMarriage(db, link);
    const Couple couple = readCouple(db, link);
    EXPECT_EQ(couple.husbandRin, marriage.husbandRin) << link;
    EXPECT_EQ(couple.wifeRin, marriage.wifeRin) << link;
  }
  // Fixed values follow because the loops prove only agreement, and two reads could be wrong
  // alike.
  EXPECT_EQ(readParentsLink(db, Rin(1)), 1);
  EXPECT_EQ(readParentsLink(db, Rin(4)), -2);
  EXPECT_EQ(readCouple(db, 1).husbandRin.value(), 2);
  EXPECT_EQ(readCouple(db, 1).wifeRin.value(), 3);
  EXPECT_EQ(readCouple(db, 2).husbandRin.value(), -1);
  EXPECT_EQ(readCouple(db, 2).wifeRin.value(), -32768);
  EXPECT_EQ(console.dump(), "");
}

// The link takes bytes 78 and 79. Cut after 79 bytes, the record still has the low byte, 0x34, and
// the missing high byte counts as zero.
TEST_F(NarrowReadTest, AParentsLinkCutByTheEndOfTheFileReadsItsBytesThenZeros) {
  static const struct {
    size_t bytesOfLastRecord;
    int16_t parentsLink;
  } cases[] = {{78, 0}, {79, 0x34}, {80, 0x1234}, {92, 0x1234}};
  for (const auto& c : cases) {
    // The files are written anew, as the case before has shortened one.
    write(kTwoGenerations);
    patch("indiv2.dat", 4 * 92 + 78, "\x34\x12");
    folder.write("indiv2.dat", folder.read("indiv2.dat").substr(0, 4 * 92 + c.bytesOfLastRecord));
    Database db = open();
    EXPECT_EQ(readParentsLink(db, Rin(4)), c.parentsLink) << c.bytesOfLastRecord;
  }
}

TEST_F(NarrowReadTest, EveryReadIsTakenFromTheFileAsItIsNowEvenWhenItHasGrown) {
  write(kTwoGenerations);
  Database db = open();
  EXPECT_EQ(readParentsLink(db, Rin(2)), 2);
  patch("indiv2.dat", 2 * 92 + 78, "\x07\x00");
  EXPECT_EQ(readParentsLink(db, Rin(2)), 7);
  // RIN 5 lies past the end and gives 0 until the file grows.
  EXPECT_EQ(readParentsLink(db, Rin(5)), 0);
  patch("indiv2.dat", 5 * 92 + 78, "\x05\x00");
  EXPECT_EQ(readParentsLink(db, Rin(5)), 5);
  patch("marr2.dat", 28 + 2, "\x09\x00");
  EXPECT_EQ(readCouple(db, 1).wifeRin.value(), 9);
}

TEST_F(NarrowReadTest, AMissingMarriageFileGivesNoCouple) {
  write(kTwoGenerations);
  std::filesystem::remove(folder.path() + "marr2.dat");
  Database db = open();
  EXPECT_EQ(readCouple(db, 1).husbandRin.value(), 0);
  EXPECT_EQ(readCouple(db, 1).wifeRin.value(), 0);
  EXPECT_EQ(console.dump(), "");
}

// RIN 0 and link 0 are record 1, the header, so -1 is the first value refused.
TEST_F(NarrowReadTest, ARecordNumberBelowOneIsAGeneralFailure) {
  write(kTwoGenerations);
  Database db = open();
  const std::function<void()> reads[] = {
      [&] { readParentsLink(db, Rin(-1)); },
      [&] { readParentsLink(db, Rin(std::nan(""))); },
      [&] { readCouple(db, -1); },
  };
  for (const auto& read : reads) {
    console.press("A");
    EXPECT_EQ(exitStatusOf(read), kExitAborted);
    EXPECT_NE(console.dump().find("Unknown Error Encountered.  Program Terminating."), std::string::npos);
    // Without this, the message of one read would satisfy the check of the next.
    console.clear();
  }
}

}  // namespace
}  // namespace gorven::test
