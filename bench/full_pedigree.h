#pragma once

#include <string>

namespace gorven::bench {

// The individuals of the full pedigree: as many as 16-bit links reach (RIN 32,766 is record 32,767).
inline constexpr int kFullPedigreePeople = 32766;

// Writes into `folder` the full pedigree of 32,766 individuals (writer::manyIndividuals), every one with
// three names, a birth and a death with dates of every kind and places of three pieces, every couple with
// a marriage date and place: the database a whole-database export is measured on. It is written in a child
// process, so that the writer's memory never counts in the peak of the process that measures; throws when
// it cannot be written.
void writeFullPedigree(const std::string& folder);

}  // namespace gorven::bench
