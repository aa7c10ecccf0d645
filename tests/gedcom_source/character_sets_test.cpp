#include "gedcom_source/character_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "gedcom_source/gedcom_records.h"

namespace gorven::test {
namespace {

// A file whose header names the character set `set` (none when empty) and whose one individual is named
// `name`, in bytes as the file stores them.
std::string fileIn(std::string_view set, std::string_view name) {
  std::string text = "0 HEAD\r\n";
  if (!set.empty()) text += "1 CHAR " + std::string(set) + "\r\n";
  return text + "0 @I1@ INDI\r\n1 NAME " + std::string(name) + "\r\n0 TRLR\r\n";
}

std::string utf16(std::string_view ascii, bool littleEndian, bool mark) {
  std::string bytes = mark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (const char c : ascii) {
    bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return bytes;
}

TEST(CharacterSetsTest, EachCharacterSetIsReadIntoUtf8) {
  static const struct {
    std::string bytes;
    const char* given;
    CharacterSet set;
  } kCases[] = {
      {fileIn("UTF-8", "Jos\xC3\xA9 /B/"), "José", CharacterSet::kUtf8},
      {"\xEF\xBB\xBF" + fileIn("UTF-8", "Jos\xC3\xA9 /B/"), "José", CharacterSet::kUtf8},
      {fileIn("", "Jos\xC3\xA9 /B/"), "José", CharacterSet::kUtf8},
      {utf16(fileIn("UNICODE", "Jose /B/"), true, true), "Jose", CharacterSet::kUtf16LittleEndian},
      {utf16(fileIn("UNICODE", "Jose /B/"), false, true), "Jose", CharacterSet::kUtf16BigEndian},
      {utf16(fileIn("UNICODE", "Jose /B/"), true, false), "Jose", CharacterSet::kUtf16LittleEndian},
      // ANSEL writes the accent before its letter: acute, diaeresis and acute, a letter of its own, a mark
      // Unicode does not compose with the letter.
      {fileIn("ANSEL",
              "Jos\xE2"
              "e /B/"),
       "José", CharacterSet::kAnsel},
      {fileIn("ANSEL", "\xE8\xE2u \xB1\xE2od\xCF /B/"), "ǘ łódß", CharacterSet::kAnsel},
      {fileIn("ANSEL", "\xE6q /B/"), "q\xCC\x86", CharacterSet::kAnsel},
      {fileIn("ASCII", "Jose /B/"), "Jose", CharacterSet::kAscii},
      {fileIn("ANSI", "Jos\xE9 \x80 /B/"), "José €", CharacterSet::kWindows1252},
      {fileIn("IBMPC", "Jos\x82 /B/"), "José", CharacterSet::kCodePage437},
      // A set of no known name, and UTF-8 that is not valid, are read as UTF-8 where it is.
      {fileIn("MACINTOSH", "Jos\xC3\xA9 /B/"), "José", CharacterSet::kUtf8},
      {fileIn("UTF-8", "Jos\xE9 /B/"), "José", CharacterSet::kUtf8},
  };
  for (const auto& c : kCases) {
    const GedcomRecords records = readGedcomRecords(c.bytes);
    ASSERT_EQ(records.failure, "") << c.given;
    ASSERT_EQ(records.people.size(), 1u) << c.given;
    EXPECT_EQ(records.people[0].given, c.given);
    EXPECT_EQ(records.characterSet, c.set) << c.given;
  }
}

}  // namespace
}  // namespace gorven::test
