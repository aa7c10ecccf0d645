#include "pictures/fan_chart.h"

#include <algorithm>

#include "pictures/ancestry.h"

namespace gorven {

std::vector<RepeatedAncestor> repeatedAncestors(const std::vector<int>& rins) {
  std::map<int, std::vector<uint32_t>> numbersOf;
  for (size_t number = 1; number < rins.size(); ++number) {
    if (rins[number] != 0) numbersOf[rins[number]].push_back(static_cast<uint32_t>(number));
  }
  std::vector<RepeatedAncestor> repeated;
  for (auto& [rin, numbers] : numbersOf) {
    if (numbers.size() > 1) repeated.push_back(RepeatedAncestor{rin, std::move(numbers)});
  }
  std::sort(repeated.begin(), repeated.end(), [](const RepeatedAncestor& a, const RepeatedAncestor& b) {
    return a.numbers.front() < b.numbers.front();
  });
  return repeated;
}

FanChart readFanChart(const Database& db, int baseRin, int generations) {
  FanChart chart;
  chart.generations = generations;
  chart.rins = ancestorsByNumber(db, baseRin, generations);
  for (size_t number = 1; number < chart.rins.size(); ++number) {
    const int rin = chart.rins[number];
    if (rin != 0 && !chart.people.contains(rin)) chart.people.emplace(rin, readPersonCard(db, rin));
  }
  chart.repeated = repeatedAncestors(chart.rins);
  return chart;
}

}  // namespace gorven
