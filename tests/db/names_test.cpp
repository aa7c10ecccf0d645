/*
 * Checks the handling of names from the single text up to lookups in the name file. The first
 * tests trim, raise, fold and compare plain strings. The later ones write a small database, take
 * name links from the people's records and read texts through them, or search by key: findName
 * walks the tree from its entry at link 1, and findFoldedName gives a list of links. Some patch
 * name2.dat by byte offset to make links that the writer would not, so they depend on its record
 * layout.
 */
#include "db/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/cp437.h"
#include "tests/db/database_fixture.h"

namespace gorven::test {
namespace {

// One person for each text, with the text as surname, RIN 1 first.
std::string familyWithSurnames(const std::vector<std::string>& texts) {
  std::string description;
  for (size_t i = 0; i < texts.size(); ++i) {
    description += "person " + std::to_string(i + 1) + " M surname=\"" + texts[i] + "\"\n";
  }
  return description;
}

TEST(TrimNameTest, TrailingFillingAndHighCharactersAreDropped) {
  // Characters up to the blank and those above 127 are dropped from the end until another kind of
  // character or the first character is reached. That is why 17 blanks leave one blank, while an
  // empty text stays empty. Texts with zero bytes need an explicit length, or they would end at
  // the first zero.
  static const struct {
    std::string text;
    std::string trimmed;
  } cases[] = {
      {"SMITH            ", "SMITH"},
      {std::string("SMITH\0\0\0", 8), "SMITH"},
      {"SMITH\x81\xFF", "SMITH"},
      {"SMITH \x1F\x7F", "SMITH \x1F\x7F"},  // 127 is not above 127
      {"M\x81LLER", "M\x81LLER"},            // nothing inside is removed
      {"  SMITH", "  SMITH"},                // nor at the front
      {std::string(17, ' '), " "},
      {std::string(17, '\0'), std::string(1, '\0')},
      {"\x81\x81", "\x81"},
      {"!", "!"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(trimName(c.text), c.trimmed) << "[" << c.text << "]";
}

TEST(TrimFillingTest, TrailingFillingIsDroppedAndHighCharactersStay) {
  // The same walk from the end, but a character above 127 stops it: in the third case the 0x1F and
  // the blank go and 0xFF stays. The first character is again kept, whatever it is.
  static const struct {
    std::string text;
    std::string trimmed;
  } cases[] = {
      {"Jos\x82            ", "Jos\x82"},
      {std::string("M\x81LLER\x81\0\0", 9), "M\x81LLER\x81"},
      {"SMITH\xFF \x1F", "SMITH\xFF"},
      {"  SMITH ", "  SMITH"},
      {std::string(17, ' '), " "},
      {std::string(17, '\0'), std::string(1, '\0')},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(trimFilling(c.text), c.trimmed) << "[" << c.text << "]";
}

TEST(UpperNameTest, EveryCharacterAboveZMovesDown32) {
  // The rule goes by code alone, not by letter: "_" (95) becomes "?" (63) and "{" (123) becomes
  // "[" (91). Codes up to "Z" (90) stay as they are.
  static const struct {
    std::string text;
    std::string upper;
  } cases[] = {
      {"McDonald", "MCDONALD"},
      {"O_NEIL", "O?NEIL"},
      {"{z}~", "[Z]^"},
      {"AZ@ 09", "AZ@ 09"},
      {"M\x81ller",
       "Ma"
       "LLER"},  // u umlaut (129) becomes "a" (97)
      {"\xE1\xFF", "\xC1\xDF"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(upperName(c.text), c.upper) << "[" << c.text << "]";
}

TEST(FoldedNameTest, EveryLetterBecomesItsPlainCapitalAndOtherCharactersStay) {
  // The folding works on code page 437, one byte for each character, so the cases are converted on
  // the way in and back again for comparison.
  static const struct {
    std::string utf8;
    std::string folded;
  } cases[] = {
      {"CcÇç", "CCCC"},
      {"UuüÜûùú", "UUUUUUU"},
      {"EeéÉêëè", "EEEEEEE"},
      {"AaâäàåáÄÅ", "AAAAAAAAA"},
      {"IiïîìíI", "IIIIIII"},
      {"OoôöòóÖ", "OOOOOOO"},
      {"Yyÿ", "YYY"},
      {"NnñÑ", "NNNN"},
      {"æÆ", "ÆÆ"},  // a letter of its own, as sharp s is
      {"ß", "ß"},
      {"Hübenthal", "HUBENTHAL"},
      {"RÖßLING", "ROßLING"},
      {"O_Neil {x}~", "O_NEIL {X}~"},                        // no character but a letter moves
      {"¢£¥₧ƒªº½αΓπΣσµτΦΘΩδφε░", "¢£¥₧ƒªº½αΓπΣσµτΦΘΩδφε░"},  // Greek signs are no letters here
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437ToUtf8(foldedName(utf8ToCp437(c.utf8))), c.folded) << c.utf8;
}

TEST(FoldedNameTest, AFoldedTextFoldsToItself) {
  for (int code = 0; code < 256; ++code) {
    // Covers all 256 byte values, so a key that is already folded can be folded again without
    // changing what it matches.
    const std::string folded = foldedName(std::string(1, static_cast<char>(code)));
    EXPECT_EQ(foldedName(folded), folded) << code;
  }
}

TEST(SortsBeforeTest, TextsCompareByUnsignedCodeAndABeginningComesFirst) {
  EXPECT_TRUE(sortsBefore("NAME", "NAMES"));
  EXPECT_FALSE(sortsBefore("NAMES", "NAME"));
  EXPECT_FALSE(sortsBefore("NAME", "NAME"));
  EXPECT_TRUE(sortsBefore("MZ", "N"));
  // As a signed char 0x81 would be negative and come before "Z"; the comparison has to be
  // unsigned.
  EXPECT_TRUE(sortsBefore("Z", "\x81"));
  EXPECT_TRUE(sortsBefore("", " "));
}

using NamesTest = DatabaseTest;

TEST_F(NamesTest, ChartNameGivesTheTrimmedTextOrNothingForAPositiveNumber) {
  // A text that begins with a number above 0 gives nothing: "  7th" counts as 7 and "&H10" as 16.
  // Zero, negative numbers and texts without a leading number are shown. The literal for "Öd" is
  // split because "d" would otherwise be read as a third hex digit of the escape.
  static const struct {
    std::string stored;
    std::string chart;
  } cases[] = {
      {"Smith", "Smith"},
      {" 1851", ""},
      {"  7th", ""},
      {"0", "0"},
      {"0.0 Acres", "0.0 Acres"},
      {"-12 Hill", "-12 Hill"},
      {"- 3", "- 3"},
      {"Hill 12", "Hill 12"},
      {"&H10", ""},
      {"&", "&"},
      {"Öd",
       "\x99"
       "d"},
      {"   ", " "},
  };
  std::vector<std::string> stored;
  for (const auto& c : cases) stored.push_back(c.stored);
  write(familyWithSurnames(stored));
  Database db = open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int link = readIndividual(db, Rin(static_cast<float>(i + 1))).surnameLink;
    EXPECT_EQ(chartName(db, link).text(), cases[i].chart) << "[" << cases[i].stored << "]";
  }
}

TEST_F(NamesTest, WholeNameKeepsTheTrailingLettersThatChartNameDrops) {
  // Both readings apply the numeric test, so " 1851 é" is empty in each; they differ only in
  // whether a final letter above 127 survives the trimming.
  static const struct {
    std::string stored;
    std::string chart;
    std::string whole;
  } cases[] = {
      {"José", "Jos", "Jos\x82"}, {"Smith", "Smith", "Smith"},
      {" 1851 é", "", ""},        {"-12 Hillé", "-12 Hill", "-12 Hill\x82"},
      {"   ", " ", " "},
  };
  std::vector<std::string> stored;
  for (const auto& c : cases) stored.push_back(c.stored);
  write(familyWithSurnames(stored));
  Database db = open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int link = readIndividual(db, Rin(static_cast<float>(i + 1))).surnameLink;
    EXPECT_EQ(chartName(db, link).text(), cases[i].chart) << "[" << cases[i].stored << "]";
    EXPECT_EQ(wholeName(db, link).text(), cases[i].whole) << "[" << cases[i].stored << "]";
  }
}

TEST_F(NamesTest, ChartNameOfLinkZeroReadsTheHeaderThroughTheNumericTest) {
  write(onePerson("Smith", "Anna"));
  EXPECT_EQ(chartName(open(), 0).text(), "");
  // The header lies where link 0 points, at offset 0, and its text fills the 17 bytes from offset
  // 2. The database is opened again after the patch.
  patch("name2.dat", 2, std::string("Header\0\0\0\0\0\0\0\0\0\0\0", 17));
  EXPECT_EQ(chartName(open(), 0).text(), "Header");
}

// No record answers a negative link or one beyond the end of the file: every use reads an empty text, as
// for a link of 0, and no read fails. The file holds the header, the tree's entry and links 2 and 3.
TEST_F(NamesTest, ALinkThatLeadsNowhereReadsAsAnEmptyText) {
  write(onePerson("Smith", "Anna"));
  Database db = open();
  ASSERT_EQ(nameRecordCount(db), 4u);
  EXPECT_EQ(chartName(db, 3).text(), "Smith") << "the last record";
  // Link 4 is the first past the last record; 32767 and -32768 are the ends of the range of a
  // signed 16-bit link.
  for (int link : {4, 30000, 32767, -1, -2, -32768}) {
    EXPECT_EQ(chartName(db, link).text(), "") << link;
    EXPECT_EQ(wholeName(db, link).text(), "") << link;
    EXPECT_EQ(candidateName(db, link), "") << link;
  }
  EXPECT_EQ(console.dump(), "") << "no failure reported";
}

TEST_F(NamesTest, CandidateNameSkipsLinksNotAboveZeroAndTakesNoNumericTest) {
  write(onePerson(" 1851", "Anna"));
  Database db = open();
  const IndividualRecord person = readIndividual(db, Rin(1));
  EXPECT_EQ(candidateName(db, person.surnameLink), " 1851");
  EXPECT_EQ(candidateName(db, person.givenName1Link), "Anna");
  EXPECT_EQ(candidateName(db, 0), "");
  EXPECT_EQ(candidateName(db, -1), "");
  EXPECT_EQ(console.dump(), "");
}

// Texts chosen to fill both halves of the tree, with near neighbours of one another.
const std::vector<std::string> kTreeTexts = {"Smith",   "SMITHSON",  "Smyth",        "McDonald",    "O_Neil",
                                             "Müller",  "Mueller",   "NAME",         "NAMES",       "Name",
                                             "A",       "Z",         "Zz",           "Aaron",       "Brown",
                                             "ab",      "   ",       "Ulm",          "Württemberg", "Hélène",
                                             "Ève",     "Nabokov",   "Nam",          "1851 Street", "-3 Hill",
                                             "O'Brien", "von Stein", "Dolní Hrabov", "Ž",           "NAME2"};

TEST_F(NamesTest, FindNameFindsEveryStoredText) {
  write(familyWithSurnames(kTreeTexts));
  Database db = open();
  for (size_t i = 0; i < kTreeTexts.size(); ++i) {
    const int stored = readIndividual(db, Rin(static_cast<float>(i + 1))).surnameLink;
    const std::string key = upperName(trimName(readName(db, stored).nameText));
    const std::optional<int> found = findName(db, key);
    ASSERT_TRUE(found.has_value()) << kTreeTexts[i];
    // The found link may differ from the stored one, since "NAME" and "Name" share the key NAME.
    // So the texts are compared by key and not by link.
    EXPECT_EQ(upperName(trimName(readName(db, *found).nameText)), key) << kTreeTexts[i];
  }
}

TEST_F(NamesTest, FindNameFindsNoNearMisses) {
  write(familyWithSurnames(kTreeTexts));
  Database db = open();
  // A key must already be trimmed and raised as upperName does it. "Smith" and "SMITH " therefore
  // fail, "O_NEIL" fails because the stored text counts as "O?NEIL", and "MULLER" because the ü of
  // "Müller" becomes "a".
  for (std::string key : {"SMIT", "SMITH ", " SMITH", "SMITHS", "Smith", "MCDONAL", "O_NEIL", "NAMEX", "NA",
                          "", "  ", "AARONS", "ZZZ", "NAME ", "MULLER", "BROWN\x01"}) {
    EXPECT_FALSE(findName(db, key).has_value()) << "[" << key << "]";
  }
  // The key of one blank finds the text of three blanks, and "1851 STREET" is found because this
  // lookup takes no numeric test.
  for (std::string key : {"SMITH", "O?NEIL", "NAME", "NAMES", " ", "ZZ", "AB", "1851 STREET"}) {
    EXPECT_TRUE(findName(db, key).has_value()) << "[" << key << "]";
  }
}

TEST_F(NamesTest, FindNameFindsAmongThousandsOfTexts) {
  std::vector<std::string> texts;
  // 3001 is prime, so the 3000 remainders are all different and come in scattered order: 0, 1917,
  // 833, 2750 and so on. None reaches 3001, which makes NAME3001 a sure miss.
  for (int i = 0; i < 3000; ++i) texts.push_back("Name" + std::to_string(i * 7919 % 3001));
  write(familyWithSurnames(texts));
  Database db = open();
  for (const std::string& text : texts) EXPECT_TRUE(findName(db, upperName(text)).has_value()) << text;
  EXPECT_FALSE(findName(db, "NAME3001").has_value());
}

// Puts a 16-bit link into a name record of the name file.
std::string linkBytes(int link) {
  // The low byte comes first: 32000, or 0x7D00, becomes the bytes 00 7D.
  return {static_cast<char>(link & 0xFF), static_cast<char>((link >> 8) & 0xFF)};
}

TEST_F(NamesTest, TheKeyNameIsSoughtBelowTheEntry) {
  write(familyWithSurnames({"Name", "Zorn"}));
  Database db = open();
  EXPECT_TRUE(findName(db, "NAME").has_value());
  // The entry's own text is "NAME", yet it is never the answer. A key equal to it goes down the
  // lower link, so clearing that link below hides the name although the entry still matches.
  EXPECT_EQ(readName(db, 1).lowerLink, *findName(db, "NAME"));
  EXPECT_EQ(readName(db, 1).higherLink, *findName(db, "ZORN"));
  patch("name2.dat", 21, linkBytes(0));  // record 2's lower link
  EXPECT_FALSE(findName(db, "NAME").has_value());
  EXPECT_TRUE(findName(db, "ZORN").has_value());
}

TEST_F(NamesTest, AnEntryWhoseChosenLinkIsZeroGivesNone) {
  write(familyWithSurnames({"Abel", "Zorn"}));
  // A record has 21 bytes: the lower link at 0, the text at 2 and the higher link at 19. The entry
  // starts at 21, so this clears its higher link.
  patch("name2.dat", 21 + 19, linkBytes(0));
  Database db = open();
  EXPECT_FALSE(findName(db, "ZORN").has_value());
  EXPECT_TRUE(findName(db, "ABEL").has_value());
}

TEST_F(NamesTest, AStoredTextOfSeventeenBlanksIsOneBlank) {
  write(familyWithSurnames({std::string(17, ' '), "Zorn"}));
  Database db = open();
  const std::optional<int> found = findName(db, " ");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(readName(db, *found).nameText, std::string(17, ' '));
  // The stored text is trimmed to one blank before the comparison, but the key is taken as given,
  // so 17 blanks match nothing.
  EXPECT_FALSE(findName(db, std::string(17, ' ')).has_value());
}

TEST_F(NamesTest, LinksThatLoopEndTheLookupWithNone) {
  write(familyWithSurnames({"Abel", "Baum", "Zorn"}));
  Database db = open();
  // Every text's record points both ways back to the first text's record.
  for (int record = 3; record <= 5; ++record) {
    // Record numbers are one above links: records 3 to 5 are links 2 to 4, at offsets 42, 63 and
    // 84. Abel is met on the first step, but any other key comes back to link 2 again and again,
    // so the lookup must end by itself.
    patch("name2.dat", static_cast<size_t>(record - 1) * 21, linkBytes(2));
    patch("name2.dat", static_cast<size_t>(record - 1) * 21 + 19, linkBytes(2));
  }
  patch("name2.dat", 21, linkBytes(2));
  patch("name2.dat", 21 + 19, linkBytes(2));
  EXPECT_TRUE(findName(db, "ABEL").has_value());
  EXPECT_FALSE(findName(db, "ABBA").has_value());
  EXPECT_FALSE(findName(db, "ZZZ").has_value());
}

TEST_F(NamesTest, LinksBeyondTheFileEndTheLookupWithNone) {
  write(familyWithSurnames({"Abel", "Zorn"}));
  patch("name2.dat", 21, linkBytes(32000));
  // 0xFFFF is -1 as a signed 16-bit link, so the two patches try a link past the end and a
  // negative one.
  patch("name2.dat", 21 + 19, linkBytes(0xFFFF));
  Database db = open();
  EXPECT_FALSE(findName(db, "ABEL").has_value());
  EXPECT_FALSE(findName(db, "ZORN").has_value());
  EXPECT_EQ(console.dump(), "");
}

// The surname links of the people of `familyWithSurnames`, from RIN `first` to RIN `last`.
std::vector<int> surnameLinks(const Database& db, int first, int last) {
  std::vector<int> links;
  for (int rin = first; rin <= last; ++rin)
    links.push_back(readIndividual(db, Rin(static_cast<float>(rin))).surnameLink);
  return links;
}

TEST_F(NamesTest, FindFoldedNameGivesEveryTextThatFoldsToTheKeyInLinkOrder) {
  // The trailing blank of "hubenthal " is trimmed, so it matches; the leading blank of "
  // Hübenthal" stays and keeps it out. "Rößling" and "Rossling" remain apart because ß does not
  // fold to SS.
  write(familyWithSurnames(
      {"Hübenthal", "HUBENTHAL", "hubenthal ", "Hübenthaler", " Hübenthal", "Rößling", "Rossling", "Ross"}));
  Database db = open();
  // surnameLinks answers in the order of the RINs, while the search answers by rising link, so the
  // expected links are sorted.
  std::vector<int> hubenthal = surnameLinks(db, 1, 3);
  std::sort(hubenthal.begin(), hubenthal.end());
  EXPECT_EQ(findFoldedName(db, "HUBENTHAL"), hubenthal);
  EXPECT_EQ(findFoldedName(db, utf8ToCp437("ROßLING")), surnameLinks(db, 6, 6));
  EXPECT_EQ(findFoldedName(db, "ROSS"), surnameLinks(db, 8, 8));
  // The tree's entry (whose text the writer makes "NAME") and the header are no names.
  for (const std::string& key :
       std::vector<std::string>{"", "NAME", std::string(18, 'H'), "HUBENTHA", "H\x9A"}) {
    EXPECT_TRUE(findFoldedName(db, key).empty()) << "[" << key << "]";
  }
}

TEST_F(NamesTest, FindFoldedNameByItsBeginningGivesEveryTextThatBeginsSoFolded) {
  write(familyWithSurnames({"Hübenthal", "Hubert", "Hübenthaler", "Ross", " Hub"}));
  Database db = open();
  std::vector<int> hub = surnameLinks(db, 1, 3);
  std::sort(hub.begin(), hub.end());
  EXPECT_EQ(findFoldedName(db, "HUB", NameMatch::kPrefix), hub);
  std::vector<int> hubenthal = {surnameLinks(db, 1, 1)[0], surnameLinks(db, 3, 3)[0]};
  std::sort(hubenthal.begin(), hubenthal.end());
  EXPECT_EQ(findFoldedName(db, "HUBENTHAL", NameMatch::kPrefix), hubenthal);
  EXPECT_TRUE(findFoldedName(db, "HUBENTHALERS", NameMatch::kPrefix).empty());
  // Every text begins with the empty key, but the count is five: the header and the tree's entry
  // are left out here too.
  EXPECT_EQ(findFoldedName(db, "", NameMatch::kPrefix).size(), 5u) << "every text";
}

TEST_F(NamesTest, FindFoldedNameReadsNoRecordBeyondTheHighestLink) {
  write(onePerson("Smith", "Anna"));
  // Link n starts at n * 21 and its text two bytes later. 32767 is the highest signed 16-bit link,
  // so the record after it has no link that could name it.
  patch("name2.dat", 32767 * 21 + 2, "Zorn");  // the record of link 32767
  patch("name2.dat", 32768 * 21 + 2, "Zorn");  // a record no link reaches
  Database db = open();
  EXPECT_EQ(findFoldedName(db, "ZORN"), std::vector<int>{32767});
}

}  // namespace
}  // namespace gorven::test
