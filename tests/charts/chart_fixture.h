#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "db/database.h"
#include "index/index_file.h"
#include "platform/posix_file_system.h"
#include "tests/support/fake_printer.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::testing {

// Keeps everything a chart shows on the in-memory screen: each screen up to its clearing, the rows that
// scrolled off its top included, as text and as colours.
class TranscriptConsole : public Console {
 public:
  explicit TranscriptConsole(MemoryConsole& screen) : screen_(screen) {}

  // Every screen so far and the current one: "== screen N" and its rows, then "== colours N" and the
  // colour layer ('7' normal, 'F' bright), trailing empty rows left out.
  std::string transcript() const {
    std::vector<std::vector<Row>> screens = screens_;
    screens.push_back(currentScreen());
    std::string text;
    for (size_t i = 0; i < screens.size(); ++i) {
      text += "== screen " + std::to_string(i + 1) + "\n";
      for (const Row& row : screens[i]) text += row.text + "\n";
      text += "== colours " + std::to_string(i + 1) + "\n";
      for (const Row& row : screens[i]) text += row.colours + "\n";
    }
    return text;
  }

  // A screen that showed nothing is left out.
  void clear() override {
    if (std::vector<Row> shown = currentScreen(); !shown.empty()) screens_.push_back(shown);
    scrolled_.clear();
    screen_.clear();
  }
  void moveTo(int row, int column) override { screen_.moveTo(row, column); }
  int row() const override { return screen_.row(); }
  int column() const override { return screen_.column(); }
  void setColour(Colour colour) override { screen_.setColour(colour); }
  void print(std::string_view text) override {
    keepScrolledRows([&] { screen_.print(text); });
  }
  void endLine() override {
    keepScrolledRows([&] { screen_.endLine(); });
  }
  char waitForKey(std::string_view keySet) override { return screen_.waitForKey(keySet); }
  std::string readKey() override { return screen_.readKey(); }
  std::string readLine() override {
    std::string line;
    keepScrolledRows([&] { line = screen_.readLine(); });
    return line;
  }

 private:
  struct Row {
    std::string text;
    std::string colours;
  };

  std::vector<Row> visibleRows() const {
    std::vector<Row> rows;
    for (int r = 1; r <= Console::kRows; ++r) rows.push_back(Row{screen_.rowText(r), screen_.rowColours(r)});
    return rows;
  }

  std::vector<Row> currentScreen() const {
    std::vector<Row> rows = scrolled_;
    for (const Row& row : visibleRows()) rows.push_back(row);
    while (!rows.empty() && rows.back().text.empty() && rows.back().colours.empty()) rows.pop_back();
    return rows;
  }

  void keepScrolledRows(const std::function<void()>& output) {
    const uint64_t before = screen_.screen().scrolls();
    const std::vector<Row> rows = visibleRows();
    output();
    const uint64_t scrolled = std::min<uint64_t>(screen_.screen().scrolls() - before, rows.size());
    scrolled_.insert(scrolled_.end(), rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(scrolled));
  }

  MemoryConsole& screen_;
  std::vector<Row> scrolled_;
  std::vector<std::vector<Row>> screens_;
};

// A working folder with the database folder "data/", the in-memory screen and keyboard, and the fake
// printer, joined in a session.
struct ChartFixture {
  TempFolder work;
  MemoryConsole keyboardAndScreen;
  TranscriptConsole console{keyboardAndScreen};
  FakePrinter printer;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
  Recovery recovery{console};
  Session session{console, *files, printer, recovery, "data/"};

  void writeData(const writer::Family& family) {
    std::filesystem::create_directories(work.path() + "data");
    ASSERT_TRUE(writer::writeDatabase(family, work.path() + "data/").ok());
  }
  void writeIndex(const std::vector<IndexEntry>& entries) { writeAncestorIndex(*files, recovery, entries); }
  Database openData() { return openDatabase(*files, recovery, session.dataFolder); }

  bool chartFileExists() const { return std::filesystem::exists(work.path() + "data/AHNENTAF.TXT"); }
  std::string chartFile() const { return work.read("data/AHNENTAF.TXT"); }
  // The printer's bytes: the finished jobs and the job in progress.
  std::string printed() const {
    std::string bytes;
    for (const std::string& job : printer.jobs()) bytes += job;
    return bytes + printer.currentJob();
  }
};

// A file kept beside the tests in tests/charts/golden.
inline std::string readGolden(const std::string& name) {
  std::ifstream in(std::string(GORVEN_SOURCE_DIR) + "/tests/charts/golden/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing golden file " << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Printer bytes as readable text: each CR LF ends a line, and every other byte below 32, from 127 up, or "<"
// shows as "<XX>" (its hexadecimal code).
inline std::string visibleBytes(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      text += '\n';
      ++i;
    } else if (byte < 32 || byte >= 127 || byte == '<') {
      text += {'<', kHex[byte >> 4], kHex[byte & 15], '>'};
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

// A text file's lines ended in CR LF instead of LF.
inline std::string withCrLf(std::string_view text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

}  // namespace gorven::testing
