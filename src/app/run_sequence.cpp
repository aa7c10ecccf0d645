#include "app/run_sequence.h"

#include <string>

#include "app/data_folder.h"
#include "app/keyed_prompt.h"
#include "app/session.h"
#include "charts/charts.h"
#include "index/ancestor_index.h"
#include "platform/cp437.h"

namespace gorven {
namespace {

enum class Step { kDataFolder, kIndexQuestion, kBuildIndex, kChartTypeMenu, kAnotherRunOrQuit, kKeepOrErase };

// The values that live from one run to the next.
struct RunState {
  // Empty until a run has reached the index question; erasing then fails like erasing a missing file.
  std::string indexFileName;
};

void showBanner(Console& console) {
  printAt(console, 35, "GORVEN.EXE");
  console.endLine();
  printAt(console, 28, "Version 1.3, 19 Aug 1992");
  console.endLine();
  printAt(console, 21, "Ancestor charts from your PAF data files");
  console.endLine();
}

// True when the working directory holds an index with entries; an empty one is deleted.
bool haveUsableIndex(Session& session, const std::string& name) {
  FileSystem& files = session.files;
  if (!files.fileExists(name)) return false;
  uint64_t length = 0;
  session.recovery.perform([&] {
    std::unique_ptr<RecordFile> index;
    Status status = files.openRecordFile(name, 1, FileSystem::Access::kReadOnly, &index);
    return status.ok() ? index->length(&length) : status;
  });
  if (length > 0) return true;
  session.recovery.perform([&] { return files.deleteFile(name); });
  return false;
}

Step indexQuestion(Session& session, RunState& state) {
  state.indexFileName = kIndexFileName;
  if (!haveUsableIndex(session, state.indexFileName)) return Step::kBuildIndex;
  FileSystem& files = session.files;
  Console& console = session.console;
  console.endLine();
  std::string folder = session.dataFolder.substr(0, session.dataFolder.size() - 1);
  printAt(console, 15, "");
  printKeyedQuestion(console, {"There is an existing index file for ", utf8ToCp437(folder)});
  console.endLine();
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Use <", "E", ">xisting Index file or <", "C", ">reate new one ?"});
  if (waitForChoice(console, "eECc") == 1) return Step::kChartTypeMenu;
  session.recovery.perform([&] { return files.deleteFile(state.indexFileName); });
  return Step::kBuildIndex;
}

Step chartTypeMenu(Session& session) {
  Console& console = session.console;
  console.clear();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"<", "D", ">escendant chart or <", "A", ">hnentafel ? "});
  console.endLine();
  if (waitForChoice(console, "DdAa") == 2) {
    runAhnentafelChart(session);
    return Step::kAnotherRunOrQuit;
  }
  console.clear();
  return runDescendantChart(session) == AfterDescendantChart::kChartTypeMenu ? Step::kChartTypeMenu
                                                                             : Step::kAnotherRunOrQuit;
}

Step anotherRunOrQuit(Console& console) {
  console.endLine();
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"<", "A", ">nother run or <", "Q", ">uit ? "});
  console.endLine();
  int choice = waitForChoice(console, "AaQq");
  console.clear();
  return choice == 1 ? Step::kDataFolder : Step::kKeepOrErase;
}

void keepOrErase(Session& session, const RunState& state) {
  Console& console = session.console;
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Do you want to <", "K", ">eep or <", "E", ">rase your Index file ? "});
  console.endLine();
  if (waitForChoice(console, "kKEe") == 2) {
    session.recovery.perform([&] { return session.files.deleteFile(state.indexFileName); });
  }
}

}  // namespace

int runProgram(Console& console, FileSystem& files, Printer& printer) {
  Recovery recovery(console);
  Session session{console, files, printer, recovery, ""};
  RunState state;
  try {
    console.clear();
    showBanner(console);
    Step step = Step::kDataFolder;
    for (;;) {
      switch (step) {
        case Step::kDataFolder:
          step = startRun(session) ? Step::kIndexQuestion : Step::kAnotherRunOrQuit;
          break;
        case Step::kIndexQuestion:
          step = indexQuestion(session, state);
          break;
        case Step::kBuildIndex:
          buildAncestorIndex(session);
          step = Step::kChartTypeMenu;
          break;
        case Step::kChartTypeMenu:
          step = chartTypeMenu(session);
          break;
        case Step::kAnotherRunOrQuit:
          step = anotherRunOrQuit(console);
          break;
        case Step::kKeepOrErase:
          keepOrErase(session, state);
          return kExitNormal;
      }
    }
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  }
}

}  // namespace gorven
