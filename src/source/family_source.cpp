/*
 * Ties the general source interface to one format, PAF, by forwarding to the PAF store.
 */
#include "source/family_source.h"

#include "db/paf_store.h"

namespace gorven {

std::unique_ptr<FamilyStore> openFamilyStore(CheckedFileSystem& files, const std::string& dataFolder) {
  return openPafStore(files, dataFolder);
}

std::span<const char* const> sourceFileNames() { return kDatabaseFileNames; }

}  // namespace gorven
