#pragma once

#include <optional>
#include <string>

#include "commands/command_failure.h"
#include "db/paf_store.h"
#include "platform/files/checked_files.h"
#include "platform/files/file_system.h"

namespace gorven {

// The database a command reads: the data folder named on its command line, checked as the dialogue's
// presence test checks it, and its files open for reading, their failures going to the commands' policy.
class CommandDatabase {
 public:
  // Opens the database in `folder`, as typed (a "/" is added). A folder that is not there or cannot be
  // read, and an indiv2.dat missing, unreadable or empty, throw CommandFailure with EX_NOINPUT and a line
  // that names the file and the cause.
  CommandDatabase(FileSystem& files, const std::string& folder);
  CommandDatabase(const CommandDatabase&) = delete;
  CommandDatabase& operator=(const CommandDatabase&) = delete;

  const Database& db() const { return store_->database(); }
  const FamilyStore& store() const { return *store_; }
  // The data folder, ending in "/".
  const std::string& dataFolder() const { return dataFolder_; }
  double highestRin() const { return highestRin_; }
  FailurePolicy& policy() { return policy_; }
  // Refuses, with CommandFailure and EX_CANTCREAT, an output file `path` that is one of the database's
  // files (the same file, by whatever path or link, /dev/fd/N included) or would become one (a name in the
  // data folder that differs from a database file's only in letter case, which the next run would read):
  // writing it would replace the database, which is only ever read. No path or "-" (standard output)
  // passes.
  void refuseAsOutput(const std::optional<std::string>& path);
  CheckedFileSystem& files() { return files_; }

 private:
  bool namesDatabaseFile(const std::string& path);

  CommandFailurePolicy policy_;
  CheckedFileSystem files_;
  std::string dataFolder_;
  std::unique_ptr<PafStore> store_;
  double highestRin_ = 0;
};

// The one positional argument of a command that takes only the data folder; a usage mistake otherwise.
const std::string& onlyFolder(const std::vector<std::string>& positionals);

}  // namespace gorven
