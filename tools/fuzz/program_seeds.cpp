// Writes seeds for program_fuzz: the sample database with the answers of the usual dialogues, with and
// without the index they build, and with the usual lines of each command the program has.
//   program_seeds <sample folder> <corpus folder>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "index/ancestor_index.h"
#include "tools/fuzz/program_harness.h"

namespace {

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeSeed(const std::string& path, const gorven::fuzz::ProgramInput& input) {
  std::ofstream(path, std::ios::binary) << gorven::fuzz::encodeProgramInput(input);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gorven;
  if (argc != 3) {
    std::cerr << "usage: program_seeds <sample folder> <corpus folder>\n";
    return 2;
  }
  fuzz::ProgramInput input;
  const std::string sample = std::string(argv[1]) + "/";
  input.files = {fileBytes(sample + "indiv2.dat"), fileBytes(sample + "marr2.dat"),
                 fileBytes(sample + "name2.dat"), ""};
  if (input.files[0].empty()) {
    std::cerr << "program_seeds: no database in " << argv[1] << "\n";
    return 1;
  }
  // After the data folder and the base RIN (an empty line each: the folder in memory, RIN 1).
  const std::vector<std::string> charts = {
      "A\nN\n",
      "A\nD\n",
      "A\nB\n\n",
      "D\n2\nY\n1\nY\nD\nTitle\n",
      "D\n\nAMBRUNNER\nGünther\nY\n1\nY\nN\n",
      "D\n5\nY\n1\nY\nB\nTitle\n \n",
      "D\n1\nY\n5\nY\nN\nR\n",
  };
  // Command lines, one argument a line, the database's folder first; those of commands the program does
  // not have are left out.
  const std::vector<std::string> commands = {
      "ahnentafel\n/\n",
      "ahnentafel\n/\n--base\n8\n--once\n",
      "ahnentafel\n/\n-o\nchart.txt\n--print\n",
      "descendant\n/\n--ancestor\nHÜBENTHAL\n--descendant\n1\n--title\nLine\n",
      "descendant\n/\n--ancestor\n2\n--descendant\n1\n-o\nline.txt\n--print\n--print-as\nraw\n",
      "descendants\n/\n--base\n36\n",
      "descendants\n/\n--base\nHÜBENTHAL\n--numbering\nhenry\n-o\nreport.pdf\n--print\n",
      "descendants\n/\n--base\n16\n--generations\n3\n--numbering\ndaboville\n--json\n",
      "family\n/\n--rin\n16\n",
      "family\n/\n--rin\n1\n--json\n",
      "family\n/\n--rin\n8\n--marriage\n1\n-o\nfamily.pdf\n",
      "find\n/\namb*\n",
      "find\n/\nAMBRUNNER, Jo*\n--json\n",
      "summary\n/\n",
      "summary\n/\n--base\n2\n--json\n",
      "relate\n/\n4\n5\n",
      "relate\n/\nAMBRUNNER, Lukas\nHÜBENTHAL\n--json\n--lines\n9\n",
      "inbreeding\n/\n--base\n2\n",
      "inbreeding\n/\n--all\n--json\n",
      "descendant\n/\n--ancestor\n16\n--descendant\n1\n--nearest\n",
      "export\n/\n",
      "export\n/\n-o\ntree.ged\n",
      "check\n/\n",
      "help\n",
      "help\nahnentafel\n",
      "ahnentafel\n--help\n",
      "export\n/\n-h\n-htree.ged\n",
  };
  int number = 0;
  for (const std::string& command : commands) {
    input.script = command;
    if (fuzz::commandLineOf(input).empty()) continue;
    writeSeed(std::string(argv[2]) + "/command" + std::to_string(++number), input);
  }
  for (const std::string& chart : charts) {
    input.files[3].clear();
    input.script = "\n\n" + chart + "Q\nK\n";
    writeSeed(std::string(argv[2]) + "/seed" + std::to_string(++number), input);
    // The same chart with the index that run kept, used as it is.
    test::MemoryFileSystem memory;
    fuzz::runWholeProgram(input, memory);
    input.files[3] = memory.fileBytes(kIndexFileName);
    input.script = "\nE\n" + chart + "Q\nK\n";
    writeSeed(std::string(argv[2]) + "/seed" + std::to_string(++number), input);
  }
  return 0;
}
