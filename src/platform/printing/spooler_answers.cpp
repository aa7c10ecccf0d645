/*
 * Picks single facts out of the text that lpstat and lpoptions print, by searching for fixed
 * phrases that hold only in the C locale. The functions keep no state and run no program; a phrase
 * that is not found gives an empty string or false. Those that return a view point into the
 * caller's text, which must outlive the result.
 */
#include "platform/printing/spooler_answers.h"

namespace gorven {

std::string defaultDestinationIn(std::string_view lpstatAnswer) {
  constexpr std::string_view kMarker = "system default destination: ";
  const size_t start = lpstatAnswer.find(kMarker);
  if (start == std::string_view::npos) return "";
  return std::string(firstLineOf(lpstatAnswer.substr(start + kMarker.size())));
}

std::string missingDestinationIn(std::string_view lpstatAnswer) {
  constexpr std::string_view kMarker = "names non-existent destination \"";
  const size_t start = lpstatAnswer.find(kMarker);
  if (start == std::string_view::npos) return "";
  const std::string_view rest = lpstatAnswer.substr(start + kMarker.size());
  return std::string(rest.substr(0, rest.find('"')));
}

std::string_view queueOf(std::string_view destination) {
  return destination.substr(0, destination.find('/'));
}

bool acceptsRequests(std::string_view lpstatAnswer, std::string_view queue) {
  // The blank after the name keeps queue "office" from matching a line about "office2".
  const std::string line = std::string(queue) + " accepting requests";
  for (size_t start = 0; start < lpstatAnswer.size();) {
    const size_t end = lpstatAnswer.find('\n', start);
    if (lpstatAnswer.substr(start).starts_with(line)) return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

bool isUnknownDestination(std::string_view lpstatErrors) {
  return lpstatErrors.find("Invalid destination name") != std::string_view::npos;
}

std::string makeAndModelIn(std::string_view lpoptionsAnswer) {
  constexpr std::string_view kName = "printer-make-and-model=";
  size_t at = 0;
  // A match counts only at the start or after a blank, so a longer name that ends in this one is
  // passed over.
  while ((at = lpoptionsAnswer.find(kName, at)) != std::string_view::npos && at > 0 &&
         lpoptionsAnswer[at - 1] != ' ') {
    at += kName.size();
  }
  if (at == std::string_view::npos) return "";
  std::string value;
  const std::string_view rest = lpoptionsAnswer.substr(at + kName.size());
  char quote = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    // A backslash makes the next character plain, even a quote or a blank; one that ends the text
    // is kept itself.
    if (c == '\\' && i + 1 < rest.size()) {
      value += rest[++i];
    } else if (quote != 0 && c == quote) {
      quote = 0;
    } else if (quote == 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else if (quote == 0 && (c == ' ' || c == '\n')) {
      break;
    } else {
      value += c;
    }
  }
  return value;
}

std::string_view firstLineOf(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace gorven
