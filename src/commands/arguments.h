#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gorven {

// An option a command takes, declared once: what reads it and the usage that shows it both take it from
// here. Its name as typed ("--base", "-o"); the value that follows it as the usage names it ("RIN",
// "txt|pdf"), none for a flag; what it does, as the usage shows it beside the name: one line or several
// ('\n' between them), each at most 57 columns, as the usage sets them from column 23; and whether the
// command needs it (the usage shows it without brackets; Arguments::required reads it).
struct OptionRule {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  bool required = false;

  bool takesValue() const { return !value.empty(); }
};

// A command's arguments, read by the rules of its options: "--name value", "--name=value", a flag alone;
// every other argument is positional, and "--" ends the options.
class Arguments {
 public:
  // Reads `arguments` by the command's own `rules` and the `shared` ones of the parts it uses (where a
  // chart goes, say); a mistake (an unknown option, a missing value) throws CommandFailure with EX_USAGE
  // and a line that names it.
  Arguments(const std::vector<std::string>& arguments, std::span<const OptionRule> rules,
            std::span<const OptionRule> shared = {});

  const std::vector<std::string>& positionals() const { return positionals_; }
  bool has(std::string_view name) const { return given_.count(std::string(name)) > 0; }
  // The value of option `name`, when it was given.
  std::optional<std::string> value(std::string_view name) const;
  // The value of option `name`, which the command needs: a usage mistake when it was not given.
  std::string required(std::string_view name) const;

 private:
  std::vector<std::string> positionals_;
  std::map<std::string, std::string, std::less<>> given_;
};

// Throws CommandFailure with EX_USAGE and `mistake`; the command's runner adds how to see its usage.
[[noreturn]] void usageMistake(const std::string& mistake);

}  // namespace gorven
