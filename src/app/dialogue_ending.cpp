#include "app/dialogue_ending.h"

#include <new>

#include "app/run_sequence.h"
#include "index/ancestor_index.h"
#include "platform/base/cleanup.h"
#include "ui/program_end.h"

namespace gorven {

DialogueEnding runDialogueToItsEnd(Console& console, const DialogueFiles& files, Printer& printer) {
  try {
    DialogueEnding ending{runDialogue(console, files, printer), ""};
    console.flush();
    return ending;
  } catch (const InputEnded&) {
    // The unwinding has removed an index the run had not finished; one that is there stays.
    return {kExitInputEnded, files.files.fileExists(kIndexFileName)
                                 ? "input ended before the program did; index kept."
                                 : "input ended before the program did."};
  } catch (const OutputFailed& failure) {
    return {kExitOutputFailed, failure.what()};
  } catch (const std::bad_alloc&) {
    return {kExitOutOfMemory, kOutOfMemory};
  }
}

}  // namespace gorven
