#include "app/run_sequence.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/data_folder.h"
#include "dialogue/ahnentafel_dialogue.h"
#include "dialogue/descendant_dialogue.h"
#include "dialogue/index_build.h"
#include "index/ancestor_index.h"
#include "index/index_info.h"
#include "platform/base/cp437.h"
#include "ui/program_end.h"
#include "ui/prompts.h"
#include "ui/recovery_screens.h"
#include "version.h"

namespace gorven {
namespace {

enum class Step { kDataFolder, kIndexQuestion, kBuildIndex, kChartTypeMenu, kAnotherRunOrQuit, kKeepOrErase };

// What the steps of the program work with, and the values that live from one run to the next.
struct Program {
  Console& console;
  // The file system and printer every step uses: their failures go to the recovery screens. The presence
  // test of the data folder, which reports its failures itself, and the index lock use files.target().
  CheckedFileSystem& files;
  // The plain file system with the folders and home folder of the folder prompt and the registry of the
  // files an index build makes.
  const DialogueFiles& plainFiles;
  CheckedPrinter& printer;
  // The folder typed at the start of the run, ending in "/".
  std::string dataFolder;
  // Empty until a run has reached the index question. Until then the program has not taken the index's
  // lock, and no index is its own to erase.
  std::string indexFileName;
  // Held from the first index question on, so that no other program builds or erases the index meanwhile.
  std::unique_ptr<FileLock> indexLock;
};

// The charts of the chart-type menu, in the order of its question: the key letter (a capital), the rest of
// the word it begins, and the chart.
struct ChartType {
  char key;
  std::string_view label;
  ChartDialogue run;
};
constexpr ChartType kChartTypes[] = {
    {'D', "escendant chart", runDescendantChart},
    {'A', "hnentafel", runAhnentafelChart},
};

void showBanner(Console& console) {
  printAt(console, 35, "GORVEN.EXE");
  console.endLine();
  printAt(console, 28, std::string("Version ") + kVersion + ", 19 Aug 1992");
  console.endLine();
  printAt(console, 21, "Ancestor charts from your PAF data files");
  console.endLine();
}

// Takes the lock on the working folder's index; while another program holds it, a failure that names that
// program, which the user can retry once it has ended.
std::unique_ptr<FileLock> lockIndex(CheckedFileSystem& files) {
  std::unique_ptr<FileLock> lock;
  carryOut(files.policy(), [&] {
    int64_t holder = 0;
    Status status = files.target().lockFile(kIndexLockFileName, &lock, &holder);
    if (!status.isInUse()) return status;
    return Status::InUse(std::string("The index ") + kIndexFileName +
                         " is in use by another GORVEN (process " + std::to_string(holder) + ").");
  });
  return lock;
}

// Deletes the index and the file that tells what it was built from; a missing index is a failure.
void deleteIndex(CheckedFileSystem& files, const std::string& indexFileName) {
  files.deleteFile(indexFileName);
  if (files.fileExists(kIndexInfoFileName)) files.deleteFile(kIndexInfoFileName);
}

// True when the working directory holds an index with entries; an empty one is deleted.
bool haveUsableIndex(CheckedFileSystem& files, const std::string& name) {
  if (!files.fileExists(name)) return false;
  if (files.fileInfo(name).size > 0) return true;
  deleteIndex(files, name);
  return false;
}

// Below the line that names the folder, a line for each thing that is off with the index: built elsewhere
// or from other files, for no database known, or not whole.
void showIndexNotes(Program& program) {
  for (const std::string& line : indexNotes(program.files, program.dataFolder)) {
    printAt(program.console, 15, utf8ToCp437(line));
    program.console.endLine();
  }
}

Step indexQuestion(Program& program) {
  if (program.indexLock == nullptr) {
    program.indexLock = lockIndex(program.files);
    removeLeftoverBuildFiles(program.files);
  }
  program.indexFileName = kIndexFileName;
  if (!haveUsableIndex(program.files, program.indexFileName)) return Step::kBuildIndex;
  Console& console = program.console;
  console.endLine();
  const std::string folder = program.dataFolder.substr(0, program.dataFolder.size() - 1);
  printAt(console, 15, "");
  printKeyedQuestion(console, {"There is an existing index file for ", utf8ToCp437(folder)});
  console.endLine();
  showIndexNotes(program);
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Use <", "E", ">xisting Index file or <", "C", ">reate new one ?"});
  if (waitForChoice(console, "eECc") == 1) return Step::kChartTypeMenu;
  deleteIndex(program.files, program.indexFileName);
  return Step::kBuildIndex;
}

Step chartTypeMenu(Program& program) {
  Console& console = program.console;
  console.clear();
  printAt(console, 15, "");
  std::string keySet;
  for (const ChartType& chart : kChartTypes) {
    printIn(console, kNormal, keySet.empty() ? "<" : " or <");
    printIn(console, kBright, std::string(1, chart.key));
    printIn(console, kNormal, ">" + std::string(chart.label));
    keySet += {chart.key, static_cast<char>(chart.key - 'A' + 'a')};
  }
  printIn(console, kNormal, " ? ");
  console.endLine();
  const ChartType& chart = kChartTypes[waitForChoice(console, keySet) - 1];
  const AfterChart after = chart.run(console, program.files, program.printer, program.dataFolder);
  return after == AfterChart::kChartTypeMenu ? Step::kChartTypeMenu : Step::kAnotherRunOrQuit;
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

void keepOrErase(Program& program) {
  Console& console = program.console;
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Do you want to <", "K", ">eep or <", "E", ">rase your Index file ? "});
  console.endLine();
  const bool erase = waitForChoice(console, "kKEe") == 2;
  if (erase && !program.indexFileName.empty()) deleteIndex(program.files, program.indexFileName);
}

Step dataFolderStep(Program& program) {
  std::optional<std::string> folder = startRun(program.console, program.plainFiles);
  if (!folder) return Step::kAnotherRunOrQuit;
  program.dataFolder = *folder;
  return Step::kIndexQuestion;
}

void runSteps(Program& program) {
  Step step = Step::kDataFolder;
  for (;;) {
    switch (step) {
      case Step::kDataFolder:
        step = dataFolderStep(program);
        break;
      case Step::kIndexQuestion:
        step = indexQuestion(program);
        break;
      case Step::kBuildIndex:
        buildAncestorIndex(program.console, program.files, program.plainFiles.unfinished, program.dataFolder);
        step = Step::kChartTypeMenu;
        break;
      case Step::kChartTypeMenu:
        step = chartTypeMenu(program);
        break;
      case Step::kAnotherRunOrQuit:
        step = anotherRunOrQuit(program.console);
        break;
      case Step::kKeepOrErase:
        keepOrErase(program);
        return;
    }
  }
}

}  // namespace

int runDialogue(Console& console, const DialogueFiles& files, Printer& printer) {
  RecoveryScreens recovery(console);
  CheckedFileSystem checkedFiles(files.files, recovery);
  CheckedPrinter checkedPrinter(printer, recovery);
  Program program{console, checkedFiles, files, checkedPrinter, "", "", nullptr};
  try {
    console.clear();
    showBanner(console);
    runSteps(program);
    return kExitNormal;
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  }
}

}  // namespace gorven
