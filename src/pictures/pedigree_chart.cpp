/*
 * Lays out the pedigree from the parents the database records, then reads the texts of the people
 * and marriages on its charts, so that drawing needs no database.
 */
#include "pictures/pedigree_chart.h"

#include "index/parents_table.h"

namespace gorven {

Pedigree readPedigree(const Database& db, int baseRin, int generations) {
  ParentsTable parents(db);
  Pedigree pedigree;
  pedigree.charts = layOutPedigree(baseRin, generations,
                                   [&](int rin) { return recordedParents(parents.of(rinOfNumber(rin))); });
  // The base person's own marriage, with the spouse who stands on no chart.
  const int marriage = readIndividual(db, rinOfNumber(baseRin)).marriageLink;
  // Set before the loop below, which loads a marriage card for a couple link above 0 it meets on
  // an occupied box.
  if (marriage > 0) pedigree.charts.front().boxes[1].couple = marriage;
  for (const PedigreeChart& chart : pedigree.charts) {
    for (const PedigreeBox& box : chart.boxes) {
      if (box.rin == 0) continue;
      if (!pedigree.people.contains(box.rin)) pedigree.people.emplace(box.rin, readPersonCard(db, box.rin));
      if (box.couple > 0 && !pedigree.marriages.contains(box.couple)) {
        pedigree.marriages.emplace(box.couple, readMarriageCard(db, box.couple));
      }
    }
  }
  return pedigree;
}

}  // namespace gorven
