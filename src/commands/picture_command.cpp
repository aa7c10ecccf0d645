/*
 * Runs the steps that picture commands share: it reads the options, opens the database and the
 * output, and lets the caller's `draw` make the picture. The options that need no database are
 * read first, so a mistake in them ends the command before FOLDER is opened.
 */
#include "commands/picture_command.h"

#include "commands/command_database.h"
#include "commands/command_output.h"
#include "commands/person_lookup.h"
#include "commands/picture_options.h"

namespace gorven {

int runPictureCommand(const Arguments& args, CommandContext& context,
                      std::initializer_list<std::string_view> formats, int mostGenerations,
                      int defaultGenerations, const std::function<std::string(const PictureRequest&)>& draw) {
  const int generations = generationsOption(args, mostGenerations, defaultGenerations);
  // The command's formats are all pictures.
  const PictureFormat format = pictureFormatNamed(outputFormat(args, formats)).value();
  const Paper paper = paperOption(args);
  CommandDatabase database(context.files, onlyFolder(args.positionals()));
  const Rin base = baseOption(database, args);
  // This check stands before the output is opened, so that a refused FILE is left untouched.
  database.refuseAsOutput(args.value("-o"));
  ByteOutput output(context.files, database.policy(), args.value("-o"), context.standardOutput);
  const PictureRequest request{database.store(), base, generations, paper, format};
  output.write([&] { return draw(request); });
  return kExitDone;
}

}  // namespace gorven
