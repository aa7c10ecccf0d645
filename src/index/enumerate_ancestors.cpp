/*
 * Runs one walk from question to closed line file, handing each entry to the collection it
 * returns, the file and the progress display.
 */
#include "index/enumerate_ancestors.h"

#include "db/database.h"
#include "index/ancestor_walk.h"
#include "index/base_rin.h"
#include "index/index_lines.h"
#include "index/index_screens.h"

namespace gorven {

EntriesByNumber enumerateAncestors(Session& session, uint64_t entryBound) {
  const Database db = openDatabase(session.files, session.recovery, session.dataFolder);
  const float baseRin = askBaseRin(session.console);
  showIndexBuildingScreen(session.console);

  IndexLineFile lines(session.files, session.recovery, kVisitingOrderFileName);
  EntriesByNumber entries;
  ProgressMarks progress(session.console);
  const WalkOutcome outcome = walkAncestors(db, baseRin, entryBound, [&](const IndexEntry& entry) {
    entries.add(entry);
    lines.add(entry);
    progress.add();
  });
  lines.close();

  // A walk of exactly entryBound entries is not limited: the flag is set only when one more entry
  // is due.
  if (outcome.limited) showIndexLimited(session.console, entryBound);
  return entries;
}

}  // namespace gorven
