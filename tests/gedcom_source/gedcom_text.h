#pragma once

#include <string>
#include <string_view>

namespace gorven::test {

// A GEDCOM 5.5.1 file in UTF-8 of the lines of `records` (each ended by "\n"), between a header and the
// trailer.
inline std::string gedcomFile(std::string_view records) {
  return "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n" + std::string(records) +
         "0 TRLR\n";
}

}  // namespace gorven::test
