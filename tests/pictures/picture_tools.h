#pragma once

// The picture files as the tools people use read them: pdfinfo and pdftotext (poppler-utils) for a PDF,
// libxml2 for an SVG, the header of a PNG.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printing/child_process.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {

// The output of `program` run on a file holding `bytes`, with `arguments` before the file's name and
// `after` behind it.
inline std::string runOnFile(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& bytes, const std::vector<std::string>& after = {}) {
  const TempFolder folder;
  folder.write("picture", bytes);
  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  command.push_back(folder.path() + "picture");
  command.insert(command.end(), after.begin(), after.end());
  // The whole of what the tool says, however long: a PDF's words or an image's bytes.
  const ChildProcessResult result = runChildProcess(command, -1, std::chrono::seconds(60), SIZE_MAX);
  EXPECT_TRUE(result.succeeded) << program << ": " << result.exitText << " " << result.errors;
  return result.output;
}

// pdfinfo's fields ("Pages", "Page size", "Title", ...).
inline std::map<std::string, std::string> pdfInfo(const std::string& pdf) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(runOnFile("pdfinfo", {"-enc", "UTF-8"}, pdf));
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const size_t value = line.find_first_not_of(' ', colon + 1);
    fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  return fields;
}

// The text of page `page` (from 1) as pdftotext lays it out, one line a line.
inline std::vector<std::string> pdfPageLines(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  std::istringstream text(
      runOnFile("pdftotext", {"-layout", "-enc", "UTF-8", "-f", number, "-l", number}, pdf, {"-"}));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// An XML document read by libxml2, freed at the end of its life.
using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
inline XmlDocument readXml(const std::string& text) {
  return XmlDocument(xmlReadMemory(text.data(), static_cast<int>(text.size()), "picture.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                     &xmlFreeDoc);
}

inline std::string attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

inline std::string nodeText(const xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// Calls `visit` for every element below `node` named `name`, in document order.
template <typename Visit>
void forEachElement(const xmlNode* node, std::string_view name, const Visit& visit) {
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (name == reinterpret_cast<const char*>(child->name)) visit(child);
    forEachElement(child, name, visit);
  }
}

// A word of a PDF page with its box, in points from the page's top left corner.
struct PdfWord {
  int page;
  std::string text;
  double xMin, yMin, xMax, yMax;
  double x() const { return (xMin + xMax) / 2; }
  double y() const { return (yMin + yMax) / 2; }
};

// Every word of the PDF, as pdftotext -bbox finds them.
inline std::vector<PdfWord> pdfWords(const std::string& pdf) {
  const XmlDocument document = readXml(runOnFile("pdftotext", {"-bbox", "-enc", "UTF-8"}, pdf, {"-"}));
  EXPECT_NE(document, nullptr);
  std::vector<PdfWord> words;
  if (document == nullptr) return words;
  int page = 0;
  forEachElement(xmlDocGetRootElement(document.get()), "page", [&](const xmlNode* pageNode) {
    ++page;
    forEachElement(pageNode, "word", [&](const xmlNode* word) {
      words.push_back({page, nodeText(word), std::stod(attribute(word, "xMin")),
                       std::stod(attribute(word, "yMin")), std::stod(attribute(word, "xMax")),
                       std::stod(attribute(word, "yMax"))});
    });
  });
  return words;
}

// The words of `words` that are `text`.
inline std::vector<PdfWord> wordsOf(const std::vector<PdfWord>& words, const std::string& text) {
  std::vector<PdfWord> found;
  for (const PdfWord& word : words) {
    if (word.text == text) found.push_back(word);
  }
  return found;
}

// The width and height a PNG's header gives.
struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};
inline PngSize pngSize(const std::string& png) {
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  return png.size() < 24 ? PngSize{} : PngSize{bigEndian(16), bigEndian(20)};
}

}  // namespace gorven::test
