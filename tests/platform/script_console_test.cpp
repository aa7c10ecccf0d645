/*
 * Drives the console made by makeScriptConsole with a temporary file as input and a memory stream
 * as output, then compares the transcript and the values read. Most tests pass a dialogue to
 * transcriptOf, which owns both streams and returns the text once the console is gone. Input is
 * taken line by line: readLine returns and echoes a whole line, while the key reads take one
 * character from a line and echo nothing.
 */
#include "platform/script_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace gorven {
namespace {

// Runs `dialogue` on a script console with `input` as its standard input; returns the transcript.
std::string transcriptOf(const std::string& input, const std::function<void(Console&)>& dialogue) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  // The console gets the bare descriptor, so the bytes must leave the stream's buffer first, and
  // the offset must go back to the start, or the console would find the end of the file.
  std::fflush(in);
  lseek(fileno(in), 0, SEEK_SET);
  char* bytes = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&bytes, &size);
  {
    // The inner block destroys the console while the output is still open, because its end
    // completes an unfinished line: a lone "c" becomes "c\n".
    auto console = makeScriptConsole(fileno(in), out);
    dialogue(*console);
  }
  // Closing the memory stream makes bytes and size final. The buffer then belongs to the caller,
  // which copies it by its length and frees it.
  std::fclose(out);
  std::fclose(in);
  std::string transcript(bytes, size);
  std::free(bytes);
  return transcript;
}

std::string transcriptOf(const std::function<void(Console&)>& dialogue) { return transcriptOf("", dialogue); }

TEST(ScriptConsoleTest, ColumnsArePaddedWithBlanksAndRowsAreLines) {
  // Columns count from 1, so column 35 means 34 blanks. After "a" in column 5 the cursor is in
  // column 6, and reaching column 10 takes four blanks.
  auto transcript = transcriptOf([](Console& console) {
    printAt(console, 35, "GORVEN.EXE");
    console.endLine();
    printAt(console, 5, "a");
    printAt(console, 10, "b");
    console.endLine();
    console.endLine();
    console.print("c");
  });
  EXPECT_EQ(transcript, std::string(34, ' ') + "GORVEN.EXE\n    a    b\n\nc\n");
}

TEST(ScriptConsoleTest, ColoursLeaveNoTrace) {
  auto transcript = transcriptOf([](Console& console) {
    printIn(console, kNormal, "Press <");
    printIn(console, kBright, "R");
    printIn(console, kNormal, ">e-enter");
  });
  EXPECT_EQ(transcript, "Press <R>e-enter\n");
}

TEST(ScriptConsoleTest, PrintingPastColumnEightyGoesOnInANewLine) {
  auto transcript = transcriptOf([](Console& console) {
    console.print(std::string(85, 'x'));
    console.endLine();
    // A full row followed by endLine gives one line end and not two, so the wrap comes only when
    // an 81st character is printed.
    console.print(std::string(80, 'y'));
    console.endLine();
    console.print("z");
  });
  EXPECT_EQ(transcript, std::string(80, 'x') + "\n" + std::string(5, 'x') + "\n" + std::string(80, 'y') + "\nz\n");
}

TEST(ScriptConsoleTest, MovingToAnotherRowOrBackOnTheRowStartsANewLine) {
  auto transcript = transcriptOf([](Console& console) {
    console.moveTo(1, 30);
    console.print("one");
    // Moving down five rows gives a single line end, as a transcript does not keep empty rows that
    // were skipped.
    console.moveTo(6, 29);
    console.print("two");
    // The row stays the same but column 1 lies behind the cursor; written text cannot be
    // overprinted, so a new line starts.
    console.moveTo(6, 1);
    console.print("three");
    console.clear();
    console.print("four");
  });
  EXPECT_EQ(transcript, std::string(29, ' ') + "one\n" + std::string(28, ' ') + "two\nthree\nfour\n");
}

TEST(ScriptConsoleTest, BlanksAtTheEndOfALineAreDropped) {
  auto transcript = transcriptOf([](Console& console) {
    // These blanks fill two rows of 80, and each shrinks to a bare line end.
    console.print(std::string(160, ' '));
    console.print("end   ");
    console.endLine();
  });
  EXPECT_EQ(transcript, "\n\nend\n");
}

TEST(ScriptConsoleTest, CodePage437IsWrittenAsUtf8) {
  // The byte \x01 is printed as the character code page 437 shows for it, not obeyed as a control
  // code.
  auto transcript = transcriptOf([](Console& console) { console.print("M\x81ller \xE1\x01"); });
  EXPECT_EQ(transcript, "M\xC3\xBCller \xC3\x9F\xE2\x98\xBA\n");
}

TEST(ScriptConsoleTest, LineInputTakesTheNextLineAndEchoesIt) {
  std::vector<std::string> lines;
  auto transcript = transcriptOf("sample\r\n\nM\xC3\xBCller\nlast", [&](Console& console) {
    for (int i = 0; i < 4; ++i) {
      printAt(console, 15, "?  ");
      lines.push_back(console.readLine());
      // The echo ends its line, so the cursor is back in the first column before the next
      // question.
      EXPECT_EQ(console.column(), 1);
    }
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"sample", "", "M\xC3\xBCller", "last"}));
  std::string indent(14, ' ');
  EXPECT_EQ(transcript, indent + "?  sample\n" + indent + "?  \n" + indent + "?  M\xC3\xBCller\n" + indent + "?  last\n");
}

TEST(ScriptConsoleTest, KeyWaitTakesTheFirstCharacterOfTheSetFromTheFirstLineHoldingOne) {
  // The order in the line decides, not the order in the set. Lines without a match are skipped, so
  // in the second row x, 12 and the empty line go by before zRq gives R.
  static const struct {
    const char* input;
    const char* keySet;
    char key;
  } cases[] = {
      {"q\n", "RrQq", 'q'},
      {"x\n12\n\nzRq\n", "RrQq", 'R'},
      {"yes\n", "NnYy", 'y'},
      {"\xC3\xBC Y\n", "NnYy", 'Y'},
      {"Quit, then Abort\n", "AaRr", 'A'},
  };
  for (const auto& c : cases) {
    char key = 0;
    auto transcript = transcriptOf(c.input, [&](Console& console) { key = console.waitForKey(c.keySet); });
    EXPECT_EQ(key, c.key) << c.input;
    EXPECT_EQ(transcript, "") << "keys are not echoed: " << c.input;
  }
}

TEST(ScriptConsoleTest, EachKeyWaitStartsOnTheNextLine) {
  std::string keys;
  transcriptOf("rq\nQ\n", [&](Console& console) {
    // This takes r and drops the rest of its line, so the q behind it does not answer the second
    // wait.
    keys += console.waitForKey("RrQq");
    keys += console.waitForKey("RrQq");
  });
  EXPECT_EQ(keys, "rQ");
}

TEST(ScriptConsoleTest, AnyKeyTakesTheFirstCharacterAndAnEmptyLineIsAKeyOutsideEverySet) {
  std::vector<std::string> keys;
  transcriptOf("abc\n\n\xC3\xBC\n", [&](Console& console) {
    for (int i = 0; i < 3; ++i) keys.push_back(console.readKey());
  });
  // Keys come back in code page 437, so the two UTF-8 bytes of ü become the single byte \x81. An
  // empty line gives a carriage return.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "\r", "\x81"}));
}

TEST(ScriptConsoleTest, EveryReadThrowsWhenTheInputHasEnded) {
  std::vector<std::function<void(Console&)>> reads = {
      [](Console& console) { console.readLine(); },
      [](Console& console) { console.readKey(); },
      [](Console& console) { console.waitForKey("RrQq"); },
  };
  for (const auto& read : reads) {
    transcriptOf("x\n", [&](Console& console) {
      // This uses up the only line, so the read that follows meets the end of the input.
      console.readKey();
      EXPECT_THROW(read(console), InputEnded);
    });
  }
  // A wait that skips its last line without a match also ends in the exception instead of waiting
  // on.
  transcriptOf("no key of the set\n", [](Console& console) { EXPECT_THROW(console.waitForKey("RrQq"), InputEnded); });
}

TEST(ScriptConsoleTest, TheQuestionBeforeAReadIsInTheTranscriptAlready) {
  std::FILE* in = std::tmpfile();
  std::fputs("q\n", in);
  std::fflush(in);
  lseek(fileno(in), 0, SEEK_SET);
  char* bytes = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&bytes, &size);
  auto console = makeScriptConsole(fileno(in), out);
  console->print("Press <Q>uit  ");
  console->waitForKey("Qq");
  // A memory stream updates bytes and size only when it is flushed or closed. The output is still
  // open here, so the console must have flushed the question before it read.
  EXPECT_EQ(std::string(bytes, size), "Press <Q>uit  ");
  // The console goes first because it still writes to the output when it ends.
  console.reset();
  std::fclose(out);
  std::fclose(in);
  std::free(bytes);
}

}  // namespace
}  // namespace gorven
