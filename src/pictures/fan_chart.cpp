/*
 * Reads the ancestors by number, cuts the array after its last generation that holds somebody, and
 * only then gathers cards and repeats, so both cover just the generations kept.
 */
#include "pictures/fan_chart.h"

#include <algorithm>
#include <bit>

#include "pictures/ancestry.h"

namespace gorven {

std::vector<RepeatedAncestor> repeatedAncestors(const std::vector<Rin>& rins) {
  std::map<Rin, std::vector<uint32_t>> numbersOf;
  for (size_t number = 1; number < rins.size(); ++number) {
    if (rins[number].isSomeone()) numbersOf[rins[number]].push_back(static_cast<uint32_t>(number));
  }
  std::vector<RepeatedAncestor> repeated;
  for (auto& [rin, numbers] : numbersOf) {
    if (numbers.size() > 1) repeated.push_back(RepeatedAncestor{rin, std::move(numbers)});
  }
  // The map yields RIN order; lowest numbers never tie, since each number holds one RIN.
  std::sort(repeated.begin(), repeated.end(), [](const RepeatedAncestor& a, const RepeatedAncestor& b) {
    return a.numbers.front() < b.numbers.front();
  });
  return repeated;
}

FanChart readFanChart(const FamilyStore& store, Rin baseRin, int generations) {
  FanChart chart;
  chart.requestedGenerations = generations;
  chart.rins = ancestorsByNumber(store, baseRin, generations);
  size_t highest = chart.rins.size() - 1;
  while (highest > 1 && !chart.rins[highest].isSomeone()) --highest;
  // If the highest filled number is 5, its bit width is 3: three generations stay, in 8 elements.
  chart.generations = static_cast<int>(std::bit_width(highest));
  chart.rins.resize(size_t{1} << chart.generations);
  for (size_t number = 1; number < chart.rins.size(); ++number) {
    const Rin rin = chart.rins[number];
    // Someone at several numbers has their card read once.
    if (rin.isSomeone() && !chart.people.contains(rin)) chart.people.emplace(rin, readPersonCard(store, rin));
  }
  chart.repeated = repeatedAncestors(chart.rins);
  return chart;
}

}  // namespace gorven
