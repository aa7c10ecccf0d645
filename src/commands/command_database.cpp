/*
 * Opens a command's database and keeps the command's output from overwriting it. The constructor
 * settles the folder name, then checks indiv2.dat, both through the plain file system whose
 * failures come back as a Status, and only then opens the store through files_, whose failures go
 * to policy_. The output check later compares paths with the folder name settled here.
 */
#include "commands/command_database.h"

#include <memory>

#include "commands/arguments.h"
#include "commands/command_output.h"

namespace gorven {
namespace {

std::string checkedDataFolder(FileSystem& files, const std::string& folder) {
  // Must come before back() below, which needs at least one character.
  if (folder.empty()) usageMistake("the data folder is an empty text");
  const Status status = files.checkFolder(folder);
  if (!status.ok()) throw CommandFailure{kExitNoInput, status.message()};
  // File names can then be appended directly: "/data" becomes "/data/", and "/data/" stays as it
  // is.
  return folder.back() == '/' ? folder : folder + "/";
}

// As the dialogue's presence test: indiv2.dat opened for reading, in any letter case, and not empty.
void checkIndividualFile(FileSystem& files, const std::string& dataFolder) {
  const std::string path = files.findInFolder(dataFolder, "indiv2.dat");
  std::unique_ptr<RecordFile> individuals;
  Status status =
      files.openRecordFile(path, kIndividualRecordLength, FileSystem::Access::kReadOnly, &individuals);
  uint64_t length = 0;
  // The length is asked only of a file that opened, and its failure lands in the same status, so
  // one test covers both.
  if (status.ok()) status = individuals->length(&length);
  if (!status.ok()) throw CommandFailure{kExitNoInput, status.message()};
  if (length == 0) throw CommandFailure{kExitNoInput, path + ": the file is empty."};
}

}  // namespace

CommandDatabase::CommandDatabase(FileSystem& files, const std::string& folder)
    : files_(files, policy_), dataFolder_(checkedDataFolder(files, folder)) {
  checkIndividualFile(files, dataFolder_);
  store_ = openPafStore(files_, dataFolder_);
  highestRin_ = store_->highestRin();
}

void CommandDatabase::refuseAsOutput(const std::optional<std::string>& path) {
  // A missing path counts as standard output, so *path is read only when there is one.
  if (isStandardOutput(path) || !namesDatabaseFile(*path)) return;
  throw CommandFailure{kExitCannotCreate,
                       *path + ": a file of the database in " + dataFolder_ + ", which is only ever read"};
}

bool CommandDatabase::namesDatabaseFile(const std::string& path) {
  FileSystem& files = files_.target();
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string::npos ? path : std::string_view(path).substr(slash + 1);
  // "out/chart.txt" gives the folder "out/" and the name "chart.txt"; a bare "chart.txt" gives an
  // empty folder.
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  FileInfo output;
  const bool exists = files.fileInfo(path, &output).ok();
  const bool inDataFolder = files.absoluteFolder(folder) == files.absoluteFolder(dataFolder_);
  for (const std::string_view file : kDatabaseFileNames) {
    // A file of that name in any letter case would be read as the database's from then on.
    if (inDataFolder && sameNameIgnoringCase(name, file)) return true;
    FileInfo database;
    // Comparing the files themselves finds a link with another name or in another folder; output
    // is filled only when exists is true.
    if (exists && files.fileInfo(files.findInFolder(dataFolder_, file), &database).ok() &&
        isSameFile(output, database))
      return true;
  }
  return false;
}

const std::string& onlyFolder(const std::vector<std::string>& positionals) {
  if (positionals.empty()) usageMistake("the data folder is missing");
  if (positionals.size() > 1) usageMistake("unexpected argument '" + positionals[1] + "'");
  return positionals[0];
}

}  // namespace gorven
