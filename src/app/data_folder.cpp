#include "app/data_folder.h"

#include <memory>

#include "app/typed_folder.h"
#include "platform/base/cp437.h"
#include "ui/prompts.h"
#include "ui/recovery_screens.h"

namespace gorven {
namespace {

// What the presence test found: the data, no data, no folder of that name, or a folder or an individual
// file that cannot be read, with the failure that names it and its cause.
struct Presence {
  enum class Kind { kPresent, kMissing, kPathNotFound, kUnreadable };
  Kind kind;
  std::string path = "";
  Status failure = Status::OK();
};

// Opens nothing for writing and leaves the folder as it was: a missing or empty indiv2.dat is missing
// data, a folder that does not exist is a path that was not found.
Presence testPresence(FileSystem& files, const std::string& folder) {
  if (Status status = files.checkFolder(folder); !status.ok()) {
    if (status.isNotFound()) return {Presence::Kind::kPathNotFound};
    return {Presence::Kind::kUnreadable, folder, status};
  }
  const std::string path = files.findInFolder(folder, "indiv2.dat");
  std::unique_ptr<RecordFile> individuals;
  Status status = files.openRecordFile(path, 1, FileSystem::Access::kReadOnly, &individuals);
  if (status.isNotFound()) return {Presence::Kind::kMissing};
  uint64_t length = 0;
  if (status.ok()) status = individuals->length(&length);
  if (!status.ok()) return {Presence::Kind::kUnreadable, path, status};
  return {length == 0 ? Presence::Kind::kMissing : Presence::Kind::kPresent};
}

// The failure's message, "data/indiv2.dat: Permission denied.", with the path it begins with highlighted, as
// the other screens of the dialogue show the folder.
void showUnreadable(Console& console, const Presence& presence) {
  const std::string& message = presence.failure.message();
  const std::string cause =
      message.starts_with(presence.path) ? message.substr(presence.path.size()) : ": " + message;
  showReenterOrQuit(console, {"", utf8ToCp437(presence.path), utf8ToCp437(cause)});
}

std::string askDataFolder(Console& console, const DialogueFiles& files) {
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Enter ", "drive:\\path", " of ", "PAF", " data files ?  "});
  const std::string typed = console.readLineWithCompletion([&files](std::string_view beforeCursor) {
    return completeFolder(files.folders, files.home, beforeCursor);
  });
  return dataFolderOf(typed, files.home.path());
}

}  // namespace

std::string dataFolderOf(std::string_view typed, std::string_view home) {
  std::string folder = expandHome(typed, home);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::optional<std::string> startRun(Console& console, const DialogueFiles& files) {
  for (int i = 0; i < 3; ++i) console.endLine();
  for (;;) {
    const std::string dataFolder = askDataFolder(console, files);
    const Presence presence = testPresence(files.files, dataFolder);
    switch (presence.kind) {
      case Presence::Kind::kPresent:
        return dataFolder;
      case Presence::Kind::kMissing:
        showReenterOrQuit(console, {"", "PAF ", "data not found in ", utf8ToCp437(dataFolder)});
        break;
      case Presence::Kind::kPathNotFound:
        reportPathNotFound(console, dataFolder);
        break;
      case Presence::Kind::kUnreadable:
        showUnreadable(console, presence);
        break;
    }
    if (waitForChoice(console, "RrQq") == 2) return std::nullopt;
  }
}

}  // namespace gorven
