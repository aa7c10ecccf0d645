/*
 * Checks the console that takes its answers from a descriptor and writes a plain text transcript
 * to a stream. Most tests hand a dialogue to transcriptOf, which runs it on a console over a
 * temporary file and a memory stream, ends the console and returns all it wrote. The tests of
 * failing output make their console on /dev/full instead, where every write fails for lack of
 * space. Ending the console matters to the results, because that is when an open last line gets
 * its line end.
 */
#include "platform/terminal/script_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace gorven::test {
namespace {

// A script console reading `input` and writing its transcript into memory.
class ScriptRun {
 public:
  explicit ScriptRun(const std::string& input) : in_(std::tmpfile()), out_(open_memstream(&bytes_, &size_)) {
    std::fwrite(input.data(), 1, input.size(), in_);
    // The console reads through the descriptor and knows nothing of the stream's buffer, so the
    // bytes must be flushed and the file offset set back to the start first.
    std::fflush(in_);
    lseek(fileno(in_), 0, SEEK_SET);
    console_ = makeScriptConsole(fileno(in_), out_);
  }
  ~ScriptRun() {
    // The console goes first because its end still writes to out_. The memory stream's buffer is
    // freed last, by hand: closing the stream leaves it to the caller.
    console_.reset();
    std::fclose(out_);
    std::fclose(in_);
    std::free(bytes_);
  }
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  Console& console() { return *console_; }
  // The transcript as far as the console has written it out.
  std::string written() {
    // A memory stream brings bytes_ and size_ up to date only when it is flushed or closed.
    std::fflush(out_);
    return std::string(bytes_, size_);
  }
  // Ends the console, which ends its last line, and returns the whole transcript.
  std::string transcript() {
    // After this console() must not be called, since console_ is empty; the destructor's second
    // reset does nothing.
    console_.reset();
    return written();
  }

 private:
  std::FILE* in_;
  // bytes_ and size_ must stay declared before out_. Members are initialised in this order, and
  // their initialisers would otherwise overwrite what open_memstream had stored.
  char* bytes_ = nullptr;
  size_t size_ = 0;
  std::FILE* out_;
  std::unique_ptr<Console> console_;
};

// Runs `dialogue` on a script console with `input` as its standard input; returns the transcript.
std::string transcriptOf(const std::string& input, const std::function<void(Console&)>& dialogue) {
  ScriptRun run(input);
  dialogue(run.console());
  return run.transcript();
}

std::string transcriptOf(const std::function<void(Console&)>& dialogue) { return transcriptOf("", dialogue); }

TEST(ScriptConsoleTest, ColumnsArePaddedWithBlanksAndRowsAreLines) {
  auto transcript = transcriptOf([](Console& console) {
    printAt(console, 35, "GORVEN.EXE");
    console.endLine();
    printAt(console, 5, "a");
    printAt(console, 10, "b");
    console.endLine();
    console.endLine();
    console.print("c");
  });
  // Column 35 takes 34 blanks before it. The final "c" was never ended by the dialogue; its line
  // end comes from the end of the console.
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
    console.print(std::string(80, 'y'));
    console.endLine();
    console.print("z");
  });
  // The 80 y's and their endLine() give one line with no empty one after it, because a full row
  // wraps only when another character comes.
  EXPECT_EQ(transcript,
            std::string(80, 'x') + "\n" + std::string(5, 'x') + "\n" + std::string(80, 'y') + "\nz\n");
}

TEST(ScriptConsoleTest, MovingToAnotherRowOrBackOnTheRowStartsANewLine) {
  auto transcript = transcriptOf([](Console& console) {
    console.moveTo(1, 30);
    console.print("one");
    // Going from row 1 to row 6 starts one new line, not five: the transcript keeps the order of
    // the texts, not their distance on the screen.
    console.moveTo(6, 29);
    console.print("two");
    console.moveTo(6, 1);
    console.print("three");
    console.clear();
    console.print("four");
  });
  EXPECT_EQ(transcript, std::string(29, ' ') + "one\n" + std::string(28, ' ') + "two\nthree\nfour\n");
}

TEST(ScriptConsoleTest, BlanksAtTheEndOfALineAreDropped) {
  auto transcript = transcriptOf([](Console& console) {
    // These blanks fill two rows, and "end" wraps to a third. Both blank rows come out as empty
    // lines.
    console.print(std::string(160, ' '));
    console.print("end   ");
    console.endLine();
  });
  EXPECT_EQ(transcript, "\n\nend\n");
}

TEST(ScriptConsoleTest, CodePage437IsWrittenAsUtf8) {
  // Even the control code 0x01 is written as its code page 437 picture, the smiling face, and not
  // as a control character.
  auto transcript = transcriptOf([](Console& console) { console.print("M\x81ller \xE1\x01"); });
  EXPECT_EQ(transcript, "M\xC3\xBCller \xC3\x9F\xE2\x98\xBA\n");
}

TEST(ScriptConsoleTest, LineInputTakesTheNextLineAndEchoesIt) {
  std::vector<std::string> lines;
  // The four lines cover a carriage return before the line end, an empty answer, an answer beyond
  // ASCII and a last line without a line end.
  auto transcript = transcriptOf("sample\r\n\nM\xC3\xBCller\nlast", [&](Console& console) {
    for (int i = 0; i < 4; ++i) {
      printAt(console, 15, "?  ");
      lines.push_back(console.readLine());
      EXPECT_EQ(console.column(), 1);
    }
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"sample", "", "M\xC3\xBCller", "last"}));
  std::string indent(14, ' ');
  // The blanks after the question mark stay even where the answer is empty, unlike blanks at the
  // end of a printed line.
  EXPECT_EQ(transcript,
            indent + "?  sample\n" + indent + "?  \n" + indent + "?  M\xC3\xBCller\n" + indent + "?  last\n");
}

TEST(ScriptConsoleTest, KeyWaitTakesTheFirstCharacterOfTheSetFromTheFirstLineHoldingOne) {
  static const struct {
    const char* input;
    const char* keySet;
    char key;
  } cases[] = {
      {"q\n", "RrQq", 'q'},          {"x\n12\n\nzRq\n", "RrQq", 'R'},     {"yes\n", "NnYy", 'y'},
      {"\xC3\xBC Y\n", "NnYy", 'Y'}, {"Quit, then Abort\n", "AaRr", 'A'},
  };
  // The order in the input decides, not the order in the set: "zRq" gives 'R' because it stands
  // before the 'q'. Lines without a key of the set are passed over.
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
    keys += console.waitForKey("RrQq");
    keys += console.waitForKey("RrQq");
  });
  // The 'q' left on the first line is dropped with it; had it been kept, the result would be "rq".
  EXPECT_EQ(keys, "rQ");
}

TEST(ScriptConsoleTest, AnyKeyTakesTheFirstCharacterAndAnEmptyLineIsAKeyOutsideEverySet) {
  std::vector<std::string> keys;
  transcriptOf("abc\n\n\xC3\xBC\n", [&](Console& console) {
    for (int i = 0; i < 3; ++i) keys.push_back(console.readKey());
  });
  // The key for ü arrives as the single code page 437 byte 0x81, while readLine returns text as
  // UTF-8.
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
  // Here a line is there to read, but it holds no key of the set; the wait skips it and then meets
  // the end.
  transcriptOf("no key of the set\n",
               [](Console& console) { EXPECT_THROW(console.waitForKey("RrQq"), InputEnded); });
}

TEST(ScriptConsoleTest, TheQuestionBeforeAReadIsInTheTranscriptAlready) {
  ScriptRun run("q\n");
  run.console().print("Press <Q>uit  ");
  run.console().waitForKey("Qq");
  // The console is still alive here, so its end cannot have written the question; the read must
  // have done so.
  EXPECT_EQ(run.written(), "Press <Q>uit  ");
}

// A typed answer holds LineEditor::kMaxLength (255) characters on the terminal; a script line keeps as many
// and drops the rest, whatever its length, and never cuts a UTF-8 character in half.
TEST(ScriptConsoleTest, ALongLineKeepsItsFirstCharactersAndDropsTheRest) {
  auto times = [](size_t count, const std::string& text) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += text;
    return out;
  };
  // A carriage return counts as part of the line end only directly before it: after 254 x's and
  // followed by y's it is the 255th character and is kept. The euro sign as 255th character keeps
  // all its three bytes.
  static const struct {
    std::string line;
    std::string kept;
  } cases[] = {
      {std::string(300, 'x'), std::string(255, 'x')},
      {std::string(255, 'x'), std::string(255, 'x')},
      {std::string(255, 'x') + "\r", std::string(255, 'x')},
      {std::string(254, 'x') + "\r", std::string(254, 'x')},
      {std::string(254, 'x') + "\r" + std::string(9, 'y'), std::string(254, 'x') + "\r"},
      {times(300, "\xC3\xBC"), times(255, "\xC3\xBC")},
      {std::string(254, 'x') + "\xE2\x82\xAC" + "abc", std::string(254, 'x') + "\xE2\x82\xAC"},
      {std::string(4 << 20, 'z'), std::string(255, 'z')},
      // Bytes that continue no character count as characters of their own, four bytes at most each.
      {std::string(5000, '\x80'), std::string(1020, '\x80')},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    transcriptOf(c.line + "\nnext\n", [&](Console& console) {
      lines.push_back(console.readLine());
      // The second read shows that the dropped rest was consumed and is not taken for the next
      // answer.
      lines.push_back(console.readLine());
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.kept) << c.line.substr(0, 300);
    EXPECT_EQ(lines[1], "next") << c.line.substr(0, 300);
  }
}

// Each way the console writes its transcript out: a read (which shows the question first), flush(), and
// a block of lines.
TEST(ScriptConsoleTest, ATranscriptThatCannotBeWrittenThrowsOutputFailedNamingTheCause) {
  const std::vector<std::function<void(Console&)>> writes = {
      [](Console& console) { console.readLine(); },
      [](Console& console) { console.flush(); },
      [](Console& console) {
        // No read or flush happens here, so the failure has to come from the console writing out a
        // block once enough lines are held.
        for (int i = 0; i < 100000; ++i) console.endLine();
      },
  };
  for (size_t i = 0; i < writes.size(); ++i) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* input = std::tmpfile();
    std::fputs("answer\n", input);
    // rewind also flushes the stream, so the console finds the answer at the start of the
    // descriptor.
    std::rewind(input);
    {
      std::unique_ptr<Console> console = makeScriptConsole(fileno(input), full);
      // This stands outside the try because printing only holds the text; it gives the read and
      // the flush something to write.
      console->print("Enter drive:\\path of PAF data files ?  ");
      try {
        writes[i](*console);
        ADD_FAILURE() << "no failure reported by write " << i;
      } catch (const OutputFailed& failure) {
        EXPECT_STREQ(failure.what(), "cannot write the transcript: No space left on device") << i;
      }
    }
    std::fclose(input);
    std::fclose(full);
  }
}

// The console's end cannot report a failure: it writes what is left as well as it can, even when that is a
// whole block.
TEST(ScriptConsoleTest, TheEndOfAConsoleWhoseTranscriptCannotBeWrittenReportsNothing) {
  // The test has no check after the block: a destructor lets no exception out by default, so one
  // thrown there would end the whole program.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  {
    // Nothing is read in this dialogue, so -1 serves as the input descriptor.
    std::unique_ptr<Console> console = makeScriptConsole(-1, full);
    // 809 lines of 81 bytes and an open line of 7: one more byte, the last line end, fills a block.
    for (int i = 0; i < 809; ++i) {
      console->print(std::string(80, 'x'));
      console->endLine();
    }
    console->print("abcdefg");
  }
  std::fclose(full);
}

}  // namespace
}  // namespace gorven::test
