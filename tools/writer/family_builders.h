#pragma once

#include "tools/writer/family_writer.h"

namespace gorven::writer {

// A family whose ancestry collapses: RIN 1 has the parents RIN 2 and 3, and each generation's two people
// are children of the same couple, the next generation's two. The ancestors of RIN 1 are only
// 2 x `generations` people, but the paths to them double with every generation. Every ancestor has dates
// and places, so that a chart of the ancestry has the lines of a real one.
Family collapsingAncestry(int generations);

// `count` people (at most 32766) forming one full pedigree: the father of RIN n is RIN 2n and the mother
// RIN 2n + 1, so the RIN of every person is its Ahnentafel number as an ancestor of RIN 1. Fathers hand
// their surname down; every mother brings a surname of her own, and given names repeat from a short list.
Family manyIndividuals(int count);

// `count` people (at most 32766) without parents or marriages, over 200 surnames and 300 given names, born
// between 1800 and 1989; the surname "Lastborn" is borne by the last alone, so that a search for it goes
// through every record before its one candidate.
Family manyNames(int count);

// `count` people (at most 32766), the descendants of RIN 1 and his wife RIN 2 and their spouses, with the
// texts of real records: the couples, generation by generation, have one to four children in turn, and
// each child marries someone without parents in the database, but every tenth son waits for the next
// daughter born of other parents, most often a cousin, so that their children descend from the first couple
// twice.
Family manyDescendants(int count);

}  // namespace gorven::writer
