/*
 * Hands literal spooler output to the functions that pick a destination, a queue's state, a model
 * or a first line out of it, and compares what they return. Most tests walk a table whose rows
 * pair an answer with its expected result, and print the answer when a row fails. The tests share
 * no state.
 */
#include "platform/printing/spooler_answers.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

TEST(SpoolerAnswersTest, TheDefaultDestinationIsReadFromLpstat) {
  // Each answer goes through both functions, so a row also fixes that a default destination leaves
  // the missing one empty, and the reverse. A missing line end does no harm, and a quoted name may
  // hold a blank.
  static const struct {
    const char* answer;
    const char* destination;
    const char* missing;
  } cases[] = {
      {"system default destination: office\n", "office", ""},
      {"system default destination: office/draft\n", "office/draft", ""},
      {"system default destination: office", "office", ""},
      {"no system default destination\n", "", ""},
      {"lpstat: error - LPDEST environment variable names non-existent destination \"attic\".\n", "",
       "attic"},
      {"lpstat: error - PRINTER environment variable names non-existent destination \"a b\".\n", "", "a b"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(defaultDestinationIn(c.answer), c.destination) << c.answer;
    EXPECT_EQ(missingDestinationIn(c.answer), c.missing) << c.answer;
  }
}

TEST(SpoolerAnswersTest, AQueueAcceptsJobsOnlyWhenLpstatSaysSoOnItsOwnLine) {
  // The queue must match the whole name at the start of a line: office is not found inside
  // backoffice, nor is off found in office. The second row needs a search beyond the first line.
  static const struct {
    const char* answer;
    const char* queue;
    bool accepting;
  } cases[] = {
      {"office accepting requests since Mon 01 Jan 2024 10:00:00\n", "office", true},
      {"attic accepting requests since Mon\noffice accepting requests since Mon\n", "office", true},
      {"office not accepting requests since Mon 01 Jan 2024 -\n\tRejecting Jobs\n", "office", false},
      {"backoffice accepting requests since Mon\n", "office", false},
      {"office accepting requests since Mon\n", "off", false},
      {"", "office", false},
  };
  for (const auto& c : cases) EXPECT_EQ(acceptsRequests(c.answer, c.queue), c.accepting) << c.answer;
}

TEST(SpoolerAnswersTest, TheQueueIsTheDestinationWithoutItsInstance) {
  EXPECT_EQ(queueOf("office/draft"), "office");
  EXPECT_EQ(queueOf("office"), "office");
}

TEST(SpoolerAnswersTest, AnUnknownDestinationIsToldApartFromOtherFailures) {
  EXPECT_TRUE(isUnknownDestination("lpstat: Invalid destination name in list \"attic\".\n"));
  EXPECT_FALSE(isUnknownDestination("lpstat: Scheduler is not running.\n"));
}

TEST(SpoolerAnswersTest, TheMakeAndModelIsReadFromLpoptions) {
  // A backslash inside the quotes makes the next character literal, so It\'s gives It's, and the
  // quote after it does not end the value. The row with the old- prefix fixes that the key must
  // match from its beginning.
  static const struct {
    const char* answer;
    const char* makeAndModel;
  } cases[] = {
      {"copies=1 printer-location printer-make-and-model='Local Raw Printer' printer-state=3",
       "Local Raw Printer"},
      {"copies=1 printer-make-and-model='Generic PDF Printer'", "Generic PDF Printer"},
      {"printer-make-and-model=Plain printer-state=3\n", "Plain"},
      {"printer-make-and-model='It\\'s \\\\ odd' x=1", "It's \\ odd"},
      {"old-printer-make-and-model='Local Raw Printer' printer-state=3", ""},
      {"copies=1 printer-state=3", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(makeAndModelIn(c.answer), c.makeAndModel) << c.answer;
}

TEST(SpoolerAnswersTest, TheFirstLineHasNoLineEnd) {
  EXPECT_EQ(firstLineOf("lp: Error - no such printer\r\nmore\n"), "lp: Error - no such printer");
  EXPECT_EQ(firstLineOf("one"), "one");
  EXPECT_EQ(firstLineOf(""), "");
}

}  // namespace
}  // namespace gorven::test
