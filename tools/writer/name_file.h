#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "db/records.h"
#include "platform/base/status.h"

namespace gorven::writer {

using NameRecordBytes = std::array<uint8_t, kNameRecordLength>;

// The records of name2.dat and the link of every text they store.
struct NameFile {
  std::vector<NameRecordBytes> records;  // record 1 (the header) first
  std::map<std::string, int> links;      // stored text -> link
};

// The stored form of a text: code page 437, filled out with blanks to 17 characters. An empty text is
// stored nowhere and gives the empty form; a text longer than 17 characters fails.
Status storedName(std::string_view utf8Text, std::string* stored);

// Lays out every text once, record 3 on in tree order, each half of the tree balanced below record 2, the
// entry that splits the texts at "NAME". Fails when the links would not fit their 16 bits.
Status buildNameFile(const std::set<std::string>& storedTexts, NameFile* file);

}  // namespace gorven::writer
