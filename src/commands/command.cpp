#include "commands/command.h"

#include <algorithm>
#include <string>

#include "platform/base/shown_text.h"
#include "platform/base/system_call.h"

namespace gorven {
namespace {

constexpr size_t kUsageWidth = 80;
// The column the options' help starts at, after the widest option and its value.
constexpr size_t kHelpColumn = 23;

// The option and its value as the usage names them: "--base RIN".
std::string optionWithValue(const OptionRule& rule) {
  return rule.takesValue() ? std::string(rule.name) + " " + std::string(rule.value) : std::string(rule.name);
}

// "Usage: gorven NAME OPERANDS [--OPTION VALUE]...", its words wrapped within the width, the lines after
// the first starting under the blank after the name.
std::string synopsis(const Command& command) {
  const std::string start = "Usage: gorven " + std::string(command.name);
  std::string text = start;
  size_t lineStart = 0;
  const auto add = [&](const std::string& word) {
    if (text.size() - lineStart + 1 + word.size() > kUsageWidth) {
      lineStart = text.size() + 1;
      text += "\n" + std::string(start.size(), ' ') + word;
    } else {
      text += " " + word;
    }
  };
  if (!command.operands.empty()) add(std::string(command.operands));
  for (const std::span<const OptionRule> rules : {command.options, command.sharedOptions}) {
    for (const OptionRule& rule : rules) {
      add(rule.required ? optionWithValue(rule) : "[" + optionWithValue(rule) + "]");
    }
  }
  return text + "\n";
}

// The option's lines in the list of options: the option and its value, then its help from the help column,
// its further lines under the first.
std::string optionLines(const OptionRule& rule) {
  std::string text = "  " + optionWithValue(rule);
  if (text.size() < kHelpColumn) {
    text.resize(kHelpColumn, ' ');
  } else {
    text += "\n" + std::string(kHelpColumn, ' ');
  }
  for (size_t start = 0; start <= rule.help.size();) {
    const size_t end = std::min(rule.help.find('\n', start), rule.help.size());
    if (start > 0) text += std::string(kHelpColumn, ' ');
    text += std::string(rule.help.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return text;
}

}  // namespace

std::string usageOf(const Command& command) {
  std::string text = synopsis(command) + std::string(command.about);
  if (!command.options.empty() || !command.sharedOptions.empty()) text += "\n";
  for (const std::span<const OptionRule> rules : {command.options, command.sharedOptions}) {
    for (const OptionRule& rule : rules) text += optionLines(rule);
  }
  if (!command.exitStatuses.empty()) text += "\n" + std::string(command.exitStatuses);
  return text;
}

void sayOnStandardError(const CommandContext& context, std::string_view line) {
  const std::string text = withControlsShown(line) + "\n";
  writeAll(context.standardError, text.data(), text.size());
}

}  // namespace gorven
