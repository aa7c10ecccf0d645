#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/command_database.h"
#include "commands/json_text.h"
#include "index/parents_table.h"
#include "kinship/kinship.h"
#include "kinship/parent_graph.h"
#include "kinship/relationship_terms.h"

namespace gorven {

// The family the kinship commands read from the database: the parents as the ancestor walk reads them,
// each once, and the names, sexes and spouses of the people the answer names.
class KinshipFamily {
 public:
  explicit KinshipFamily(const CommandDatabase& database);
  KinshipFamily(const KinshipFamily&) = delete;
  KinshipFamily& operator=(const KinshipFamily&) = delete;

  ParentGraph& graph() { return graph_; }
  Kinship& kinship() { return kinship_; }
  // The node of the individual `rin`, a RIN the command line named.
  int nodeOf(Rin rin);

  // "Lukas Emil AMBRUNNER (1)": the given names and the surname as the descendant chart writes them, in
  // UTF-8, and the RIN.
  std::string nameOf(int node) const;
  // {"rin":1,"name":"AMBRUNNER, Lukas Emil"}
  std::string jsonOf(int node) const;
  Sex sexOf(int node) const;
  // The husbands or wives of the person's marriages, in the order of the store's marriages.
  std::vector<int> spousesOf(int node);

 private:
  const CommandDatabase& database_;
  ParentsTable parents_;
  ParentGraph graph_;
  Kinship kinship_;
};

// "1/16 (6.250%)".
std::string fractionAndPercent(const BinaryFraction& value);
// Adds `name` as the fraction's text ("1/16") and `name`Decimal as its decimal.
JsonObject& addFraction(JsonObject& json, std::string_view name, const BinaryFraction& value);

// "a loop in the parents links: RIN 5 is their own ancestor (5, 12, 7, 5)": how the commands name a loop.
std::string loopLine(const AncestorLoop& loop);
// The command's line for a loop in the parents links: status 65 and the loop's RINs.
[[noreturn]] void failOnLoop(const AncestorLoop& loop);

}  // namespace gorven
