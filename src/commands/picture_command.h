#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command.h"
#include "family/family_store.h"
#include "pictures/canvas.h"
#include "pictures/paper.h"

namespace gorven {

// What a picture of an ancestry is drawn from: the store, the base individual's RIN, the generations, the
// paper and the format.
struct PictureRequest {
  const FamilyStore& store;
  Rin baseRin;
  int generations;
  Paper paper;
  PictureFormat format;
};

// Runs a command that draws a picture of the base individual's ancestry, with the arguments read by its
// options: FOLDER, --base (RIN 1), and --generations from 1 to `mostGenerations` (with no bound for 0;
// `defaultGenerations` unless given), --format among `formats` or the name of -o's file, and
// kPictureOptions. The output is opened before the picture is drawn, so that one that cannot be created
// ends the command first, and holds what `draw` gives.
int runPictureCommand(const Arguments& args, CommandContext& context,
                      std::initializer_list<std::string_view> formats, int mostGenerations,
                      int defaultGenerations, const std::function<std::string(const PictureRequest&)>& draw);

}  // namespace gorven
