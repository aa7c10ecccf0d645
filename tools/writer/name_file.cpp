#include "tools/writer/name_file.h"

#include <algorithm>

#include "db/names.h"
#include "platform/base/cp437.h"
#include "tools/writer/record_bytes.h"

namespace gorven::writer {
namespace {

// The record of the highest link is the last one a link can reach.
constexpr size_t kMostNameRecords = kHighestLink + 1;

struct TreeText {
  std::string key;     // the cleaned comparison form
  std::string stored;  // the 17 stored characters
};

std::vector<TreeText> inTreeOrder(const std::set<std::string>& storedTexts) {
  std::vector<TreeText> texts;
  texts.reserve(storedTexts.size());
  for (const std::string& stored : storedTexts) texts.push_back({nameTreeKey(stored), stored});
  std::stable_sort(texts.begin(), texts.end(),
                   [](const TreeText& a, const TreeText& b) { return sortsBefore(a.key, b.key); });
  return texts;
}

// Links the texts [first, last) of the records from 3 on into a balanced subtree; returns the link of its
// root, 0 when the range is empty. Text i is record i + 3, so its link is i + 2.
int linkSubtree(std::vector<NameRecordBytes>& records, size_t first, size_t last) {
  if (first >= last) return 0;
  const size_t middle = first + (last - first) / 2;
  NameRecordBytes& root = records[middle + 2];
  putInt16(root, 0, linkSubtree(records, first, middle));
  putInt16(root, 19, linkSubtree(records, middle + 1, last));
  return static_cast<int>(middle + 2);
}

NameRecordBytes recordOfText(std::string_view text) {
  NameRecordBytes record{};
  putText(record, 2, text);
  return record;
}

std::string filledOut(std::string text) {
  text.resize(kNameTextLength, ' ');
  return text;
}

}  // namespace

Status storedName(std::string_view utf8Text, std::string* stored) {
  std::string text = utf8ToCp437(utf8Text);
  if (text.size() > kNameTextLength) return Status::IoError("text longer than 17 characters: " + text);
  *stored = text.empty() ? text : filledOut(text);
  return Status::OK();
}

Status buildNameFile(const std::set<std::string>& storedTexts, NameFile* file) {
  if (storedTexts.size() + 2 > kMostNameRecords) return Status::IoError("too many texts for name2.dat");
  const std::vector<TreeText> texts = inTreeOrder(storedTexts);
  // The header holds the record count as text, so that a chart fetch of link 0 gives no text.
  file->records = {recordOfText(filledOut(" " + std::to_string(texts.size() + 2))),
                   recordOfText(filledOut(std::string(kNameTreeSplit)))};
  for (size_t i = 0; i < texts.size(); ++i) {
    file->records.push_back(recordOfText(texts[i].stored));
    file->links[texts[i].stored] = static_cast<int>(i + 2);
  }
  auto firstHigher = std::find_if(texts.begin(), texts.end(),
                                  [](const TreeText& text) { return sortsBefore(kNameTreeSplit, text.key); });
  const auto split = static_cast<size_t>(firstHigher - texts.begin());
  putInt16(file->records[1], 0, linkSubtree(file->records, 0, split));
  putInt16(file->records[1], 19, linkSubtree(file->records, split, texts.size()));
  return Status::OK();
}

}  // namespace gorven::writer
