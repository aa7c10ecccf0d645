/*
 * Lays out the charts through a parent lookup, then walks their boxes to collect one card per
 * person and marriage.
 */
#include "pictures/pedigree_chart.h"

#include "index/parents_table.h"

namespace gorven {

Pedigree readPedigree(const FamilyStore& store, Rin baseRin, int generations) {
  ParentsTable parents(store);
  Pedigree pedigree;
  pedigree.charts = layOutPedigree(baseRin, generations, [&](Rin rin) { return parents.of(rin); });
  // The base person's own marriage, with the spouse who stands on no chart.
  pedigree.charts.front().boxes[1].couple = store.person(baseRin, TextUse::kChart).marriage;
  // Runs after the base person's couple is set, so that its card is collected too.
  for (const PedigreeChart& chart : pedigree.charts) {
    for (const PedigreeBox& box : chart.boxes) {
      if (!box.rin.isSomeone()) continue;
      // emplace's argument would read the card even for a key already held; the check avoids that.
      if (!pedigree.people.contains(box.rin))
        pedigree.people.emplace(box.rin, readPersonCard(store, box.rin));
      if (box.couple.isSome() && !pedigree.marriages.contains(box.couple)) {
        pedigree.marriages.emplace(box.couple, readMarriageCard(store, box.couple));
      }
    }
  }
  return pedigree;
}

}  // namespace gorven
