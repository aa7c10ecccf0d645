#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gorven {

// The two colours of the program, both on black.
enum Colour : int { kNormal = 7, kBright = 15 };

// Thrown by a console when its input has ended (the script ran out of lines, the terminal hung up).
class InputEnded : public std::runtime_error {
 public:
  InputEnded() : std::runtime_error("input ended") {}
};

// Thrown by a console whose output cannot be written (the transcript on a full disk); what() names the
// cause. The program ends as when its input has ended.
class OutputFailed : public std::runtime_error {
 public:
  explicit OutputFailed(const std::string& cause) : std::runtime_error(cause) {}
};

// What Tab finds for a line being typed, in UTF-8: the characters that complete the text before the cursor
// (empty when there is nothing to add) and, where the text could go on in several ways, the names it
// could become, in the order they are listed.
struct Completion {
  std::string addition;
  std::vector<std::string> choices;
};
using LineCompletion = std::function<Completion(std::string_view beforeCursor)>;

// The 80x25 text console every dialogue runs on. Rows and columns count from 1. Texts are code page 437
// bytes; the console shows them as their Unicode characters. Printing past column 80 goes on at column 1 of
// the next row, and printing on row 25 scrolls the screen up.
class Console {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  virtual ~Console() = default;

  // Blanks the screen and puts the cursor at row 1, column 1.
  virtual void clear() = 0;
  virtual void moveTo(int row, int column) = 0;
  virtual int row() const = 0;
  virtual int column() const = 0;
  virtual void setColour(Colour colour) = 0;
  // Prints code page 437 text at the cursor. Control characters are shown, never obeyed.
  virtual void print(std::string_view text) = 0;
  // Ends the current line: the cursor goes to column 1 of the next row (scrolling on row 25).
  virtual void endLine() = 0;

  // Waits for a key whose character is in `keySet` and returns that character; other keys are dropped.
  // By default it reads keys until one belongs to the set.
  virtual char waitForKey(std::string_view keySet);
  // Waits for any key and returns its text: one character, or two for a cursor or function key (a zero
  // byte, then the key's code).
  virtual std::string readKey() = 0;
  // Reads an echoed, editable line ended by Enter and returns it as typed (UTF-8), without the Enter. The
  // cursor then stands at column 1 of the next row.
  virtual std::string readLine() = 0;
  // readLine, where Tab adds what `complete` gives. A console whose lines are not typed (a script) reads the
  // line as readLine does.
  virtual std::string readLineWithCompletion(const LineCompletion& complete);

  // Writes out everything printed so far; the program calls it before it ends. A console whose output can
  // fail (the script console's transcript) throws OutputFailed then, and from print, endLine and the
  // reads, which write out what was printed first.
  virtual void flush() {}
};

// Moves the cursor right to `column` of the current row (to the next row first when the cursor is already
// past it) and prints `text` there.
void printAt(Console& console, int column, std::string_view text);

// Prints `text` in `colour`.
void printIn(Console& console, Colour colour, std::string_view text);

}  // namespace gorven
