// Runs the whole program, every dialogue, the walk, the selection and both charts, on a database and an
// index made of the fuzzer's bytes, answered by a script made of them too (see program_input.h).
//
// Besides the sanitizers' reports and the program's own failures (an exception that escapes, a hang),
// two promises are checked after every run, whichever way the program ended: the database files are never
// written, and no temporary file of an index build is left behind.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "index/index_lines.h"
#include "tools/fuzz/program_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gorven;
  const fuzz::ProgramInput input = fuzz::decodeProgramInput({reinterpret_cast<const char*>(data), size});
  test::MemoryFileSystem memory;
  fuzz::runWholeProgram(input, memory);
  const char* const databaseFiles[] = {"indiv2.dat", "marr2.dat", "name2.dat"};
  for (size_t i = 0; i < std::size(databaseFiles); ++i) {
    if (memory.fileBytes(std::string(fuzz::kDataFolder) + databaseFiles[i]) != input.files[i]) std::abort();
  }
  for (const char* temporary : {kVisitingOrderFileName, kSortedLinesFileName}) {
    if (memory.paths().count(temporary) != 0) std::abort();
  }
  return 0;
}
