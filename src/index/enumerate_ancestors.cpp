#include "index/enumerate_ancestors.h"

#include <memory>

#include "db/database.h"
#include "index/ancestor_walk.h"
#include "index/base_rin.h"
#include "index/index_lines.h"
#include "index/index_screens.h"

namespace gorven {

std::vector<IndexEntry> enumerateAncestors(Session& session, uint64_t entryBound) {
  const Database db = openDatabase(session.files, session.recovery, session.dataFolder);
  const float baseRin = askBaseRin(session.console);
  showIndexBuildingScreen(session.console);

  std::unique_ptr<TextWriter> lines;
  session.recovery.perform([&] { return session.files.createTextFile(kVisitingOrderFileName, &lines); });
  std::vector<IndexEntry> entries;
  ProgressMarks progress(session.console);
  const WalkOutcome outcome = walkAncestors(db, baseRin, entryBound, [&](const IndexEntry& entry) {
    entries.push_back(entry);
    writeIndexLine(*lines, session.recovery, entry);
    progress.add();
  });
  session.recovery.perform([&] { return lines->close(); });

  if (outcome.limited) showIndexLimited(session.console, entryBound);
  return entries;
}

}  // namespace gorven
