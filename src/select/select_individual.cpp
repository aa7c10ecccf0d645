#include "select/select_individual.h"

#include <optional>

#include "platform/base/number_to_text.h"
#include "select/candidate.h"
#include "select/name_search.h"
#include "select/selection_screen.h"
#include "source/family_source.h"
#include "ui/program_end.h"
#include "ui/prompts.h"

namespace gorven {

namespace {

std::optional<Rin> offerTypedRin(Console& console, const FamilyStore& store, Rin rin) {
  if (offerCandidate(console, store, rin, SearchPath::kByRin) == CandidateAnswer::kAccepted) return rin;
  return std::nullopt;
}

// Returns on S; Q ends the program at once, with no question about the index file.
void askSearchAgain(Console& console) {
  console.moveTo(14, 20);
  printKeyedQuestion(console, {"Press <", "S", ">earch again or <", "Q", ">uit."});
  console.endLine();
  if (waitForChoice(console, "SsQq") == 2) throw ProgramEnd{kExitNormal};
}

// One run of the selection screen: the accepted RIN, or none when the screen is to start again.
std::optional<Rin> runSelectionScreen(Console& console, CheckedFileSystem& files,
                                      const std::string& dataFolder, std::string_view heading) {
  SelectionLines lines = askSelectionLines(console, heading);
  std::optional<Rin> accepted;
  {
    // The database files are open for this search only; the search-again question finds them closed.
    const std::unique_ptr<FamilyStore> store = openFamilyStore(files, dataFolder);
    const double highest = store->highestRin();
    const Rin rin = rinOfText(lines.rin);
    if (rin.value() > highest) {
      showRinOutOfRange(console, plainNumber(highest));
      return std::nullopt;
    }
    accepted = rin.isSomeone() ? offerTypedRin(console, *store, rin)
                               : searchByName(console, *store, lines.surname, lines.givenName);
  }
  if (!accepted) askSearchAgain(console);
  return accepted;
}

}  // namespace

Rin selectIndividual(Console& console, CheckedFileSystem& files, const std::string& dataFolder,
                     std::string_view heading) {
  for (;;) {
    if (std::optional<Rin> rin = runSelectionScreen(console, files, dataFolder, heading)) return *rin;
  }
}

}  // namespace gorven
