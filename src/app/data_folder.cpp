#include "app/data_folder.h"

#include <memory>

#include "app/typed_folder.h"
#include "platform/base/cp437.h"
#include "ui/prompts.h"
#include "ui/recovery_screens.h"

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

std::string askDataFolder(Console& console, FileSystem& files) {
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Enter ", "drive:\\path", " of ", "PAF", " data files ?  "});
  const std::string typed = console.readLineWithCompletion(
      [&files](std::string_view beforeCursor) { return completeFolder(files, beforeCursor); });
  return dataFolderOf(typed, files.homeFolder());
}

}  // namespace

std::string dataFolderOf(std::string_view typed, std::string_view home) {
  std::string folder = expandHome(typed, home);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::optional<std::string> startRun(Console& console, FileSystem& files) {
  for (int i = 0; i < 3; ++i) console.endLine();
  for (;;) {
    const std::string dataFolder = askDataFolder(console, files);
    const Presence presence = testPresence(files, dataFolder);
    if (presence == Presence::kPresent) return dataFolder;
    if (presence == Presence::kMissing) {
      showReenterOrQuit(console, {"", "PAF ", "data not found in ", utf8ToCp437(dataFolder)});
    } else {
      reportPathNotFound(console, dataFolder);
    }
    if (waitForChoice(console, "RrQq") == 2) return std::nullopt;
  }
}

}  // namespace gorven
