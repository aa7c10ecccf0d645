#include "commands/command.h"

#include <string>

#include "platform/base/shown_text.h"
#include "platform/base/system_call.h"

namespace gorven {

void sayOnStandardError(const CommandContext& context, std::string_view line) {
  const std::string text = withControlsShown(line) + "\n";
  writeAll(context.standardError, text.data(), text.size());
}

}  // namespace gorven
