#include "platform/terminal/script_console.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/base/cp437.h"
#include "platform/base/system_call.h"
#include "platform/terminal/line_editor.h"
#include "platform/terminal/screen_model.h"

namespace gorven {
namespace {

// Reads the input line by line, without the line ends (LF or CR LF), a block at a time. A line keeps its
// first LineEditor::kMaxLength characters, as many as a typed answer holds on the terminal, and the rest
// is read and dropped: a line of any length costs time in proportion to its length and no more memory
// than the block. Characters are counted as UTF-8 sequences, so that none is cut in half: a byte starts a
// character unless it continues one (10xxxxxx) that has room for it (at most three such bytes).
class LineSource {
 public:
  explicit LineSource(int fd) : fd_(fd) {}

  // False at the end of the input.
  bool next(std::string* line) {
    line->clear();
    characters_ = 0;
    full_ = false;
    bool any = false;
    for (;;) {
      if (start_ == end_ && !fill()) break;
      any = true;
      const char* from = block_.data() + start_;
      const auto* lineEnd = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
      const size_t length = lineEnd == nullptr ? end_ - start_ : static_cast<size_t>(lineEnd - from);
      keep(std::string_view(from, length), line);
      start_ += length;
      if (lineEnd != nullptr) {
        ++start_;
        break;
      }
    }
    // The CR of a CR LF, unless the line went on after it.
    if (!full_ && !line->empty() && line->back() == '\r') line->pop_back();
    return any;
  }

 private:
  void keep(std::string_view piece, std::string* line) {
    for (size_t i = 0; i < piece.size() && !full_; ++i) {
      const auto byte = static_cast<unsigned char>(piece[i]);
      if ((byte & 0xC0) == 0x80 && characters_ > 0 && continuations_ < 3) {
        ++continuations_;
      } else if (characters_ == LineEditor::kMaxLength) {
        full_ = true;
        break;
      } else {
        ++characters_;
        continuations_ = 0;
      }
      line->push_back(piece[i]);
    }
  }

  bool fill() {
    const ssize_t n = retryOnInterrupt([&] { return ::read(fd_, block_.data(), block_.size()); });
    start_ = 0;
    end_ = n > 0 ? static_cast<size_t>(n) : 0;
    return n > 0;
  }

  int fd_;
  std::array<char, size_t{64} * 1024> block_;
  // The unread bytes of the block.
  size_t start_ = 0;
  size_t end_ = 0;
  // The line being read: its characters kept, the continuation bytes of the last one, and whether it has
  // reached its length.
  size_t characters_ = 0;
  int continuations_ = 0;
  bool full_ = false;
};

// Writes the screen's texts as lines: the transcript line follows the cursor's row and column.
class ScriptConsole : public Console {
 public:
  ScriptConsole(int inputFd, std::FILE* transcript) : input_(inputFd), transcript_(transcript) {
    pending_.reserve(kBlockBytes + size_t{kColumns} * 4);
  }
  // What flush() has not written yet, as well as can be: a destructor cannot report a failure.
  ~ScriptConsole() override {
    if (lineOpen_) endTranscriptLine();
    std::fwrite(pending_.data(), 1, pending_.size(), transcript_);
    std::fflush(transcript_);
  }

  void clear() override {
    screen_.clear();
    if (lineOpen_) newLine();
    transcriptRow_ = 1;
  }
  void moveTo(int row, int column) override { screen_.moveTo(row, column); }
  int row() const override { return screen_.row(); }
  int column() const override { return screen_.column(); }
  void setColour(Colour colour) override { screen_.setColour(colour); }

  void print(std::string_view text) override {
    while (!text.empty()) {
      if (screen_.column() > kColumns) endLine();
      size_t room = static_cast<size_t>(kColumns + 1 - screen_.column());
      std::string_view piece = text.substr(0, room);
      placeTranscript();
      appendCp437AsUtf8(pending_, piece);
      screen_.print(piece);
      transcriptColumn_ += static_cast<int>(piece.size());
      lineOpen_ = true;
      text.remove_prefix(piece.size());
    }
  }

  void endLine() override {
    screen_.endLine();
    newLine();
    transcriptRow_ = screen_.row();
  }

  // Writes the transcript as far as it goes, the open line as it stands.
  void flush() override {
    const size_t written =
        pending_.empty() ? 0 : std::fwrite(pending_.data(), 1, pending_.size(), transcript_);
    const bool failed = written != pending_.size() || std::fflush(transcript_) != 0;
    pending_.clear();
    if (failed) throw OutputFailed(std::string("cannot write the transcript: ") + std::strerror(errno));
  }

  char waitForKey(std::string_view keySet) override {
    for (;;) {
      std::string line = nextLine();
      for (char c : line) {
        if (keySet.find(c) != std::string_view::npos) return c;
      }
    }
  }

  // An empty line stands for a key outside every key set.
  std::string readKey() override {
    std::string line = nextLine();
    if (line.empty()) return "\r";
    return utf8ToCp437(line).substr(0, 1);
  }

  std::string readLine() override {
    std::string line = nextLine();
    print(utf8ToCp437(line));
    endLine();
    return line;
  }

 private:
  // The transcript is written a block of lines at a time.
  void newLine() {
    endTranscriptLine();
    if (pending_.size() >= kBlockBytes) flush();
  }

  // Ends the transcript line; blanks at its end show nothing and are dropped (the lines before it end in
  // a line end, which is no blank).
  void endTranscriptLine() {
    pending_.erase(pending_.find_last_not_of(' ') + 1);
    pending_ += '\n';
    transcriptColumn_ = 1;
    lineOpen_ = false;
  }

  // Brings the transcript to the cursor: a new line for a new row or a step back, blanks up to the column.
  void placeTranscript() {
    bool rowChanged = screen_.row() != transcriptRow_;
    transcriptRow_ = screen_.row();
    if (lineOpen_ && (rowChanged || screen_.column() < transcriptColumn_)) newLine();
    if (transcriptColumn_ < screen_.column()) {
      pending_.append(static_cast<size_t>(screen_.column() - transcriptColumn_), ' ');
      transcriptColumn_ = screen_.column();
    }
  }

  // The text before a read is written as it stands, so that the question is seen and its blanks stand
  // before the echoed answer.
  std::string nextLine() {
    flush();
    std::string line;
    if (!input_.next(&line)) throw InputEnded();
    return line;
  }

  static constexpr size_t kBlockBytes = size_t{64} * 1024;

  ScreenModel screen_;
  LineSource input_;
  std::FILE* transcript_;
  // The transcript's text not yet written.
  std::string pending_;
  int transcriptRow_ = 1;
  int transcriptColumn_ = 1;
  bool lineOpen_ = false;
};

}  // namespace

std::unique_ptr<Console> makeScriptConsole(int inputFd, std::FILE* transcript) {
  return std::make_unique<ScriptConsole>(inputFd, transcript);
}

}  // namespace gorven
