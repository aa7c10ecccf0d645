#include "commands/fan_command.h"

#include "commands/picture_command.h"
#include "commands/picture_options.h"
#include "pictures/fan_drawing.h"
#include "pictures/fan_layout.h"

namespace gorven {
namespace {

constexpr OptionRule kOptions[] = {
    {"--base", "RIN", "the base individual, at the centre (RIN 1 unless given)"},
    {"--generations", "N", "the generations shown, 1 to 10 (6 unless given)"},
    {"-o", "FILE",
     "write the picture to FILE, replaced whole when it is\n"
     "drawn; standard output without -o or with -o -"},
    {"--format", "pdf|svg|png", "the picture's format, the one FILE's name ends in unless\ngiven"},
};

int runFan(const Arguments& args, CommandContext& context) {
  return runPictureCommand(args, context, {"pdf", "svg", "png"}, kMostFanGenerations, kDefaultFanGenerations,
                           [](const PictureRequest& request) {
                             const FanChart chart =
                                 readFanChart(request.store, request.baseRin, request.generations);
                             return drawFanChart(chart, request.paper, request.format);
                           });
}

}  // namespace

const Command kFanCommand{
    .name = "fan",
    .summary = "the fan chart of a base individual's ancestors",
    .operands = "FOLDER",
    .options = kOptions,
    .sharedOptions = kPictureOptions,
    .about =
        "Draws the fan chart of the base individual of the database in FOLDER on one\n"
        "landscape page: the base individual at the centre of a half circle, each\n"
        "generation a ring of cells around it in Ahnentafel order, fathers to the left\n"
        "of mothers, each cell the name and the years of birth and death. Someone who\n"
        "stands at several numbers has the same colour in each of their cells, which\n"
        "the legend explains. Nothing is written to the working folder.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake (a FILE whose name ends in no format\n"
        "among them), 65 no individual has the RIN, 66 no database in FOLDER, 73 FILE\n"
        "cannot be created or the picture drawn, 74 a read or write error.\n",
    .run = runFan,
};

}  // namespace gorven
