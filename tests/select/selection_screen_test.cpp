/*
 * Pins down the dialogue that asks for a person by RIN or by name, with a scripted console in
 * place of keyboard and screen. Each test queues typed lines, makes the one call to
 * askSelectionLines and then compares the returned fields, the screens kept at each read, and the
 * colours. The lines must be queued in the order in which the dialogue reads them. Names are typed
 * and shown as UTF-8 but come back as code page 437 bytes.
 */
#include "select/selection_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/memory_console.h"

namespace gorven::test {
namespace {

// Just one line is queued, so asking for a name after a RIN was given would end the test with
// InputEnded.
TEST(SelectionScreenTest, ShowsTheHeadingAndThreeFieldsAndReadsTheRinInBrightWhite) {
  MemoryConsole console;
  console.type("12");
  const SelectionLines lines = askSelectionLines(console, "Ancestor");
  EXPECT_EQ(lines.rin, "12");
  EXPECT_EQ(lines.surname, "");
  EXPECT_EQ(lines.givenName, "");
  EXPECT_EQ(console.screensAtInput()[0], std::string(29, ' ') + "Ancestor\n\n" + std::string(9, ' ') +
                                             "1> RIN if known, else [ENTER]  :\n" + std::string(9, ' ') +
                                             "2> Last NAME if RIN unknown    :\n" + std::string(9, ' ') +
                                             "3> First NAME                  :\n");
  const std::string colours = console.coloursAtInput()[0];
  // The first row is 29 blanks and the 8 letters of Ancestor, so with its line end it takes 38
  // characters.
  EXPECT_EQ(colours.substr(0, 38), std::string(29, '7') + std::string(8, 'F') + "\n");
  // The typed text begins after 42 columns: 9 of indent and 33 of prompt, counting the blank after
  // the colon.
  EXPECT_EQ(console.rowColours(3), std::string(42, '7') + "FF");
  EXPECT_EQ(console.rowText(3), std::string(9, ' ') + "1> RIN if known, else [ENTER]  : 12");
  // The RIN stands on row 3, and Enter leaves the cursor on the next row.
  EXPECT_EQ(console.row(), 4);
}

TEST(SelectionScreenTest, EmptyRinLineAsksForSurnameAndGivenNameInTheirFields) {
  MemoryConsole console;
  console.type("");
  console.type("müller");
  console.type("Jörg");
  const SelectionLines lines = askSelectionLines(console, "Descendant");
  EXPECT_EQ(lines.rin, "");
  EXPECT_EQ(lines.surname, "m\x81ller");  // code page 437
  EXPECT_EQ(lines.givenName, "J\x94rg");
  EXPECT_EQ(console.rowText(1), std::string(29, ' ') + "Descendant");
  EXPECT_EQ(console.rowText(5), std::string(9, ' ') + "3> First NAME                  : Jörg");
  EXPECT_EQ(console.rowColours(5).substr(42), "FFFF");
  EXPECT_EQ(console.screen().colour(), kNormal);
}

TEST(SelectionScreenTest, ANameInTheRinFieldIsShownInTheSurnameFieldTooAndTheGivenNameIsRead) {
  MemoryConsole console;
  console.type("Hübenthal");
  console.type("Jörg");
  const SelectionLines lines = askSelectionLines(console, "Ancestor");
  EXPECT_EQ(lines.rin, "");
  // A hex escape takes in every hex digit that follows it, so the literal is split to keep the b
  // and e out of \x81.
  EXPECT_EQ(lines.surname,
            "H\x81"
            "benthal");
  EXPECT_EQ(lines.givenName, "J\x94rg");
  // At the given name's question the name stands in both fields, in bright white as typed text.
  EXPECT_EQ(console.screensAtInput()[1], std::string(29, ' ') + "Ancestor\n\n" + std::string(9, ' ') +
                                             "1> RIN if known, else [ENTER]  : Hübenthal\n" +
                                             std::string(9, ' ') +
                                             "2> Last NAME if RIN unknown    : Hübenthal\n" +
                                             std::string(9, ' ') + "3> First NAME                  :\n");
  // Colours are counted by screen column, so the name gives 9 although its UTF-8 form has 10
  // bytes.
  EXPECT_EQ(console.rowColours(4), std::string(42, '7') + std::string(9, 'F'));
  EXPECT_EQ(console.rowText(5), std::string(9, ' ') + "3> First NAME                  : Jörg");
  EXPECT_EQ(console.screen().colour(), kNormal);
}

}  // namespace
}  // namespace gorven::test
