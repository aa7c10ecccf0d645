#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/rin.h"
#include "platform/files/checked_files.h"

namespace gorven {

// What an ancestor index was built from, kept beside it in gorven.idx.info: the index itself names no
// database, and an index of another database would chart unrelated people.
struct IndexInfo {
  std::string folder;       // the data folder as an absolute path, ending in "/"
  std::string typedFolder;  // the data folder as the user typed it, without its "/"
  Rin baseRin;
  // The database files, in the order indiv2.dat, marr2.dat, name2.dat; a missing one has no FileInfo.
  struct DatabaseFile {
    std::string name;
    std::optional<FileInfo> info;
  };
  std::vector<DatabaseFile> databaseFiles;
};

// The database in `dataFolder` (ending in "/") as it is now, for an index of `baseRin`.
IndexInfo describeDatabase(CheckedFileSystem& files, const std::string& dataFolder, Rin baseRin);

// Writes gorven.idx.info anew. Its lines are "folder", "typed", "base" and "file" each followed by a blank
// and the value, a file's value being its name and then its size and modification time in nanoseconds, or
// "missing".
void writeIndexInfo(CheckedFileSystem& files, const IndexInfo& info);
// The contents of gorven.idx.info; none when there is none, or it cannot be understood.
std::optional<IndexInfo> readIndexInfo(CheckedFileSystem& files);

// The line that says what is off with an index built from `built`, for use with the database `now`: "It
// was built for FOLDER, base RIN N." for another folder, "The database has changed since it was built."
// when a database file is not as it was; none when all is as it was.
std::optional<std::string> indexMismatch(const IndexInfo& built, const IndexInfo& now);

}  // namespace gorven
