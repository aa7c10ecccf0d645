#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "family/rin.h"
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
  // The size of gorven.idx in bytes once it was built; none in an info file of the earlier form, which did
  // not tell it.
  std::optional<uint64_t> indexSize;
  // The checksum of gorven.idx once it was built (indexChecksum); none in an info file of an earlier form.
  std::optional<uint64_t> indexChecksum;
};

// The database in `dataFolder` (ending in "/") as it is now, for an index of `baseRin`.
IndexInfo describeDatabase(CheckedFileSystem& files, const std::string& dataFolder, Rin baseRin);

// Writes gorven.idx.info anew. Its lines are "folder", "typed", "base", "index" (the index's size in bytes),
// "checksum" (16 hexadecimal digits) and "file" each followed by a blank and the value, a file's value being
// its name and then its size and modification time in nanoseconds, or "missing". In the folders a backslash
// is written "\\", a line feed "\n" and a carriage return "\r", so that each stays one line.
void writeIndexInfo(CheckedFileSystem& files, const IndexInfo& info);
// The contents of gorven.idx.info; none when there is none, or it cannot be understood.
std::optional<IndexInfo> readIndexInfo(CheckedFileSystem& files);

// The line that says what is off with an index built from `built`, for use with the database `now`: "It
// was built for FOLDER, base RIN N." for another folder, "The database has changed since it was built."
// when a database file is not as it was; none when all is as it was.
std::optional<std::string> indexMismatch(const IndexInfo& built, const IndexInfo& now);

// The lines that say what is off with the index gorven.idx, for use with the database in `dataFolder`
// (ending in "/"), as far as gorven.idx.info tells: "Nothing tells which database this index was built for."
// without an info file (or with one that cannot be understood), else "It was built for base RIN N." for the
// same folder and the line of indexMismatch, if any; then
// "The index is incomplete or was changed since it was built." when the index is not a whole number of
// entries or not of the size it was built with, as one cut short by a program killed while it wrote it, or
// "The index was changed since it was built." when its size is right but its checksum is not.
std::vector<std::string> indexNotes(CheckedFileSystem& files, const std::string& dataFolder);

}  // namespace gorven
