#pragma once

#include <memory>
#include <span>
#include <string>

#include "family/family_store.h"
#include "platform/files/checked_files.h"

namespace gorven {

// Opens the family store of the database in `dataFolder` (ending in "/"): the files of a PAF database,
// read only, their failures going to the policy of `files`.
std::unique_ptr<FamilyStore> openFamilyStore(CheckedFileSystem& files, const std::string& dataFolder);

// The names of the files a source in a data folder is read from, each found there in any letter case: the
// files of a PAF database.
std::span<const char* const> sourceFileNames();

}  // namespace gorven
