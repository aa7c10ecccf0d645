/*
 * Checks how TextJob turns printer output in code page 437 into UTF-8 text with lines of at most
 * 80 characters. textOf adds a row's writes to one job in order and returns its text, so a row
 * with several writes also tests what the job carries from one add to the next.
 */
#include "platform/printing/text_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gorven::test {
namespace {

std::string textOf(const std::vector<std::string>& writes) {
  TextJob job;
  for (const std::string& bytes : writes) job.add(bytes);
  return job.text();
}

std::string repeated(char c, size_t count) { return std::string(count, c); }

TEST(TextJobTest, PrinterLinesBecomeUtf8TextWithoutTheOldPrintersControlBytes) {
  // Literals are split after some hex escapes because a following letter such as b would be read
  // as part of the escape. The row with a zero byte passes its length, 12, to keep what follows
  // that byte. Trailing line ends go only when a form feed precedes them: "\f\r\n" and "\r\n" at
  // the end leave just "\f".
  static const struct {
    const char* what;
    std::vector<std::string> writes;
    std::string text;
  } cases[] = {
      {"ASCII and line ends stay", {"Page  2 \r\n", "\r\n"}, "Page  2 \r\n\r\n"},
      {"code page 437 becomes UTF-8",
       {"M\x9aLLER \x81\xe1\xc9\xcd\xbb\xb0\xff\r\n"},
       "MÜLLER üß╔═╗░\u00A0\r\n"},
      {"a form feed line stays", {"end\r\n", "\f\r\n", "next\r\n"}, "end\r\n\f\r\nnext\r\n"},
      {"an ESC sequence inside a line loses its ESC only",
       {"a\x1b"
        "Eb\r\n"},
       "aEb\r\n"},
      {"other control bytes and DEL are left out",
       {std::string("a\0\x01\t\b\x0b\x0e\x12\x1b\x1f\x7f"
                    "b",
                    12)},
       "ab"},
      {"a lone carriage return stays", {"abc\rdef\r\n"}, "abc\rdef\r\n"},
      {"line ends after the last form feed are left out", {"last\r\n", "\f\r\n", "\r\n"}, "last\r\n\f"},
      {"line ends at the end without a form feed stay", {"last\r\n\r\n"}, "last\r\n\r\n"},
      {"text after the last form feed stays", {"a\r\n\f\r\nb"}, "a\r\n\f\r\nb"},
      {"nothing gives nothing", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.writes), c.text) << c.what;
}

TEST(TextJobTest, LinesLongerThanEightyCharactersBreakBeforeTheEightyFirst) {
  // The break waits for an 81st character, so 80 characters and a line end gain no extra line,
  // while 161 give lines of 80, 80 and 1.
  const std::string x80 = repeated('x', 80), y80 = repeated('y', 80);
  static const struct {
    const char* what;
    std::vector<std::string> writes;
    std::string text;
  } cases[] = {
      {"80 characters stay one line", {x80 + "\r\n"}, x80 + "\r\n"},
      {"81 characters make two lines", {x80 + "z\r\n"}, x80 + "\r\nz\r\n"},
      {"161 characters make three lines", {x80 + y80 + "z\r\n"}, x80 + "\r\n" + y80 + "\r\nz\r\n"},
      {"the count goes on across writes", {repeated('x', 50), repeated('x', 30) + "\xc9"}, x80 + "\r\n╔"},
      {"a line end starts the count again", {x80 + "\n" + y80 + "\r\n"}, x80 + "\n" + y80 + "\r\n"},
      {"a form feed starts the count again", {x80 + "\f" + y80}, x80 + "\f" + y80},
      {"a carriage return starts the count again", {x80 + "\r" + y80}, x80 + "\r" + y80},
      {"left-out bytes take no column",
       {repeated('x', 79) + "\x1b\x1b"
                            "z\r\n"},
       repeated('x', 79) + "z\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.writes), c.text) << c.what;
}

TEST(TextJobTest, ClearStartsAnEmptyJobAtTheFirstColumn) {
  TextJob job;
  job.add(repeated('x', 70));
  EXPECT_FALSE(job.empty());
  job.clear();
  EXPECT_TRUE(job.empty());
  // Had the column stayed at 70 after clear, this line would break after 10 characters; all 80 fit
  // only if counting starts anew.
  job.add(repeated('y', 80));
  EXPECT_EQ(job.text(), repeated('y', 80));
}

}  // namespace
}  // namespace gorven::test
