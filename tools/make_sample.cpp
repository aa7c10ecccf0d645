// Writes the sample database: make_sample <description file> <folder>.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/writer/family_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sample <description file> <folder>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream description;
  description << in.rdbuf();
  gorven::writer::Family family;
  // The stream is tested after the copy: a file that did not open gives NotFound, while an empty
  // one reaches parseFamily as empty text.
  gorven::Status status = in ? gorven::writer::parseFamily(description.str(), &family)
                             : gorven::Status::NotFound(std::string("cannot read ") + argv[1]);
  // Writing starts only once the description has parsed; a failure of either step ends in the
  // message below.
  if (status.ok()) status = gorven::writer::writeDatabase(family, std::string(argv[2]) + "/");
  if (!status.ok()) {
    std::cerr << "make_sample: " << status.message() << "\n";
    return 1;
  }
  return 0;
}
