#include "app/data_folder.h"

#include <memory>

#include "app/keyed_prompt.h"
#include "platform/cp437.h"

namespace gorven {
namespace {

enum class Presence { kPresent, kMissing, kPathNotFound };

// Opens nothing for writing and leaves the folder as it was: a missing or empty indiv2.dat is missing
// data, a folder that cannot be read is a path that was not found.
Presence testPresence(FileSystem& files, const std::string& folder) {
  if (!files.checkFolder(folder).ok()) return Presence::kPathNotFound;
  std::unique_ptr<RecordFile> individuals;
  Status status = files.openRecordFile(files.findInFolder(folder, "indiv2.dat"), 1,
                                       FileSystem::Access::kReadOnly, &individuals);
  if (status.isNotFound()) return Presence::kMissing;
  uint64_t length = 0;
  if (status.ok()) status = individuals->length(&length);
  if (!status.ok()) return Presence::kPathNotFound;
  return length == 0 ? Presence::kMissing : Presence::kPresent;
}

void askDataFolder(Session& session) {
  Console& console = session.console;
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Enter ", "drive:\\path", " of ", "PAF", " data files ?  "});
  session.dataFolder = dataFolderOf(console.readLine());
}

}  // namespace

std::string dataFolderOf(std::string_view typed) {
  std::string folder(typed);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool startRun(Session& session) {
  for (int i = 0; i < 3; ++i) session.console.endLine();
  session.dataFolder.clear();
  for (;;) {
    askDataFolder(session);
    Presence presence = testPresence(session.files, session.dataFolder);
    if (presence == Presence::kPresent) return true;
    if (presence == Presence::kMissing) {
      showReenterOrQuit(session.console,
                        {"", "PAF ", "data not found in ", utf8ToCp437(session.dataFolder)});
    } else {
      session.recovery.reportPathNotFound(session.dataFolder);
    }
    if (waitForChoice(session.console, "RrQq") == 2) return false;
  }
}

}  // namespace gorven
