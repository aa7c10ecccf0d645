// Feeds arbitrary bytes as a GEDCOM file to the reading of its records and to the dates' chart texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gedcom_source/gedcom_dates.h"
#include "gedcom_source/gedcom_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gorven;
  const GedcomRecords records = readGedcomRecords(std::string(reinterpret_cast<const char*>(data), size));
  for (const GedcomPerson& person : records.people) {
    chartDateText(parseGedcomDate(person.birth.date, person.birth.datePhrase));
    chartDateText(parseGedcomDate(person.death.date, person.death.datePhrase));
  }
  for (const GedcomFamily& family : records.families) {
    chartDateText(parseGedcomDate(family.marriage.date, family.marriage.datePhrase));
  }
  return 0;
}
