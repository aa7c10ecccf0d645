/*
 * Reads the options that picture commands share and turns them into a format, a paper and a number
 * of generations. Each reader checks the value it is given and ends in usageMistake when the value
 * does not fit; without its option it turns to a default. The readers keep no state, so their
 * order is the caller's choice.
 */
#include "commands/picture_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "commands/command_output.h"

namespace gorven {
namespace {

// "txt|pdf", as the usage writes the choices.
std::string choices(std::initializer_list<std::string_view> formats) {
  std::string text;
  for (std::string_view format : formats) text += (text.empty() ? "" : "|") + std::string(format);
  return text;
}

// The ending of `path` after its last dot, in small letters; empty when its name has none.
std::string endingOf(std::string_view path) {
  // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  // The folders are cut off first to keep their dots out: "a.b/chart" has no ending.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return "";
  std::string ending(name.substr(dot + 1));
  // The unsigned char keeps bytes above 127 from reaching std::tolower as negative numbers, for
  // which its behaviour is undefined.
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ending;
}

}  // namespace

std::string outputFormat(const Arguments& args, std::initializer_list<std::string_view> formats,
                         std::string_view fallback) {
  const auto known = [&](std::string_view format) {
    return std::find(formats.begin(), formats.end(), format) != formats.end();
  };
  if (const std::optional<std::string> asked = args.value("--format")) {
    if (!known(*asked))
      usageMistake("option '--format' takes " + choices(formats) + ", not '" + *asked + "'");
    return *asked;
  }
  const std::optional<std::string> file = args.value("-o");
  // An ending that names none of the formats is no mistake yet: the fallback comes next, and the
  // messages below are for callers without one.
  if (std::string ending = file ? endingOf(*file) : ""; known(ending)) return ending;
  if (!fallback.empty()) return std::string(fallback);
  if (isStandardOutput(file)) usageMistake("the format is missing: give --format " + choices(formats));
  std::string endings;
  for (std::string_view format : formats) endings += (endings.empty() ? "." : ", .") + std::string(format);
  usageMistake("'" + *file + "' ends in none of " + endings + ": give --format " + choices(formats));
}

Paper paperOption(const Arguments& args) {
  const std::optional<std::string> name = args.value("--paper");
  if (!name) return systemPaper();
  std::optional<Paper> paper = paperNamed(*name);
  if (!paper) usageMistake("option '--paper' takes a paper, such as a4 or letter, not '" + *name + "'");
  return *paper;
}

int generationsOption(const Arguments& args, int most, int fallback) {
  const std::optional<std::string> text = args.value("--generations");
  if (!text) return fallback;
  int generations = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), generations);
  // Digits beyond what an int holds are a number of 1 or more all the same: more generations than any
  // ancestry has.
  if (error == std::errc::result_out_of_range && !text->starts_with('-')) {
    generations = std::numeric_limits<int>::max();
    error = std::errc();
  }
  // from_chars stops at the first character that is no digit, so "12x" is caught by `end`, while
  // "" and "+5" are caught by `error`. After an overflow `end` stands behind the digits:
  // "99999999999" passes as the largest int when `most` is 0, and is refused when `most` is 10.
  if (error != std::errc() || end != text->data() + text->size() || generations < 1 ||
      (most > 0 && generations > most)) {
    const std::string range = most > 0 ? "from 1 to " + std::to_string(most) : "of 1 or more";
    usageMistake("option '--generations' takes a number " + range + ", not '" + *text + "'");
  }
  return generations;
}

}  // namespace gorven
