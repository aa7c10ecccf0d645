/*
 * Sorts a command line into positional arguments and named options in one pass from left to right,
 * checking each option against the command's rules. Lookups afterwards read only the stored
 * result, and mistakes leave through usageMistake as an exception.
 */
#include "commands/arguments.h"

#include <algorithm>

#include "commands/command_failure.h"

namespace gorven {
namespace {

const OptionRule* ruleIn(std::string_view name, std::span<const OptionRule> rules) {
  const auto rule =
      std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
  return rule == rules.end() ? nullptr : &*rule;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& arguments, std::span<const OptionRule> rules,
                     std::span<const OptionRule> shared) {
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" counts as positional, as does everything after "--".
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      positionals_.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const size_t equals = argument.find('=');
    // Without "=", find gives npos and the name is the whole argument.
    const std::string name = argument.substr(0, equals);
    const OptionRule* rule = ruleIn(name, rules);
    // The command's own rule wins over a shared one of the same name.
    if (rule == nullptr) rule = ruleIn(name, shared);
    if (rule == nullptr) usageMistake("unknown option '" + name + "'");
    std::string value;
    if (equals != std::string::npos) {
      if (!rule->takesValue()) usageMistake("option '" + name + "' takes no value");
      value = argument.substr(equals + 1);
    } else if (rule->takesValue()) {
      if (i + 1 == arguments.size()) usageMistake("option '" + name + "' needs a value");
      // The next argument is taken whatever it starts with, so "-o -" gives the value "-";
      // advancing i keeps it from being read again.
      value = arguments[++i];
    }
    if (rule->takesValue() && value.empty()) usageMistake("option '" + name + "' needs a value");
    // An option given twice keeps its last value.
    given_[name] = value;
  }
}

std::optional<std::string> Arguments::value(std::string_view name) const {
  const auto given = given_.find(name);
  if (given == given_.end()) return std::nullopt;
  return given->second;
}

std::string Arguments::required(std::string_view name) const {
  std::optional<std::string> given = value(name);
  if (!given) usageMistake("option '" + std::string(name) + "' is missing");
  return *given;
}

void usageMistake(const std::string& mistake) { throw CommandFailure{kExitCommandUsage, mistake}; }

}  // namespace gorven
