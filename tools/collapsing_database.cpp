// Writes a database whose ancestry collapses, for trying long charts by hand or timing them:
// collapsing_database <folder> <generations>. The index of RIN 1 then has 2^(generations + 1) - 1
// entries; 19 generations give 1,048,575.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

int main(int argc, char** argv) {
  const int generations = argc == 3 ? std::atoi(argv[2]) : 0;
  if (generations < 1 || generations > 50) {
    std::cerr << "usage: collapsing_database <folder> <generations, 1 to 50>\n";
    return 2;
  }
  const gorven::Status status = gorven::writer::writeDatabase(gorven::writer::collapsingAncestry(generations),
                                                              std::string(argv[1]) + "/");
  if (!status.ok()) {
    std::cerr << "collapsing_database: " << status.message() << "\n";
    return 1;
  }
  return 0;
}
