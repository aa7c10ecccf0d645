#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_output.h"
#include "dialogue/chart_dialogue.h"
#include "index/ancestor_index.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {

// Charts that go to the in-memory screen, the data folder and the fake printer.
struct ChartFixture : RunFixture {
  void writeIndex(const std::vector<IndexEntry>& entries) {
    const AncestorIndex index = createAncestorIndex(*files);
    IndexEntryWriter writer(index);
    for (const IndexEntry& entry : entries) writer.add(entry);
    writer.finish();
  }

  // The output of a chart to the screen and to `target`, as the dialogue makes it; the chart file is
  // data/chart.txt.
  ChartOutput outputTo(OutputTarget target) {
    return ChartOutput(chartSinks(console, *files, *recoveringPrinter, target, dataFolder + "chart.txt"));
  }

  // Runs `chart`, a chart of the chart-type menu, with what the keyboard holds.
  AfterChart runChart(ChartDialogue chart) { return chart(console, *files, *recoveringPrinter, dataFolder); }

  // The chart file `name` of the data folder.
  bool chartFileExists(std::string_view name) const {
    return std::filesystem::exists(data.path() + std::string(name));
  }
  std::string chartFile(std::string_view name) const { return data.read(std::string(name)); }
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

// The lines of chart bytes, each ended by CR LF; nothing may follow the last line end.
inline std::vector<std::string> crLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
  return lines;
}

}  // namespace gorven::test
