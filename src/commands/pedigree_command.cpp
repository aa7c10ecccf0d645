/*
 * Draws the pedigree charts of one base individual and writes them as a PDF or an SVG. runPedigree
 * leaves the options, the database and the output to runPictureCommand, and hands it a function
 * that reads the ancestors from the store and then draws them on the chosen paper.
 * kPedigreeCommand ties this to the command's name, its options and the texts that describe it.
 */
#include "commands/pedigree_command.h"

#include "commands/picture_command.h"
#include "commands/picture_options.h"
#include "pictures/pedigree_chart.h"
#include "pictures/pedigree_drawing.h"

namespace gorven {
namespace {

constexpr OptionRule kOptions[] = {
    {"--base", "RIN", "the base individual, box 1 of chart 1 (RIN 1 unless\ngiven)"},
    {"--generations", "N", "the generations shown, 1 or more (every ancestor unless\ngiven)"},
    {"-o", "FILE",
     "write the charts to FILE, replaced whole when they are\n"
     "drawn; standard output without -o or with -o -"},
    {"--format", "pdf|svg",
     "the format, the one FILE's name ends in unless given; an\n"
     "SVG shows the pages one under the other"},
};

// Every generation unless a number is given.
int runPedigree(const Arguments& args, CommandContext& context) {
  // The first 0 sets no upper bound on --generations; the second is the number readPedigree gets
  // when the option is not given, and stands for every ancestor. A typed 0 is refused as a usage
  // mistake, so a 0 in the request means that the option was left out.
  return runPictureCommand(args, context, {"pdf", "svg"}, 0, 0, [](const PictureRequest& request) {
    const Pedigree pedigree = readPedigree(request.store, request.baseRin, request.generations);
    return drawPedigree(pedigree, request.paper, request.format);
  });
}

}  // namespace

const Command kPedigreeCommand{
    .name = "pedigree",
    .summary = "the pedigree charts of a base individual's ancestors",
    .operands = "FOLDER",
    .options = kOptions,
    .sharedOptions = kPictureOptions,
    .about =
        "Draws the pedigree of the base individual of the database in FOLDER: charts of\n"
        "five generations, boxes from left to right, each box a name with the birth,\n"
        "marriage and death; a person of the last column whose parents are known goes\n"
        "on as the first of another chart (\"continued on chart N\"), and a person whose\n"
        "ancestors stand on an earlier chart refers to it (\"see chart N\"). A first\n"
        "page lists the charts when there are several. Nothing is written to the\n"
        "working folder.\n",
    .exitStatuses =
        "Exit status: 0 done, 64 a usage mistake (a FILE whose name ends in no format\n"
        "among them), 65 no individual has the RIN, 66 no database in FOLDER, 73 FILE\n"
        "cannot be created or the charts drawn, 74 a read or write error.\n",
    .run = runPedigree,
};

}  // namespace gorven
