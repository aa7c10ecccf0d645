/*
 * Joins a line and its line end and hands both to one writeAll call.
 */
#include "commands/command.h"

#include <string>

#include "platform/base/system_call.h"

namespace gorven {

void sayOnStandardError(const CommandContext& context, std::string_view line) {
  const std::string text = std::string(line) + "\n";
  writeAll(context.standardError, text.data(), text.size());
}

}  // namespace gorven
