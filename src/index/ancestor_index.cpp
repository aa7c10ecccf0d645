#include "index/ancestor_index.h"

#include "index/ancestor_walk.h"
#include "index/build_files.h"
#include "index/enumerate_ancestors.h"
#include "index/index_build.h"
#include "index/index_sort.h"

namespace gorven {

void buildBoundedAncestorIndex(Session& session, uint64_t entryBound) {
  UnfinishedBuildFiles buildFiles(session.files);
  const EntriesByNumber entries = enumerateAncestors(session, entryBound);
  sortAncestorIndex(session, entries);
  buildFiles.keepIndex();
  buildFiles.deleteTemporaryFiles(session.recovery);
}

void buildAncestorIndex(Session& session) { buildBoundedAncestorIndex(session, kIndexEntryBound); }

}  // namespace gorven
