#pragma once

#include <string>
#include <string_view>

namespace gorven {

// Readings of what the spooler's programs answer in the C locale.

// The destination in "system default destination: NAME" from `lpstat -d`, with its "/instance" if it has
// one; empty when there is no default destination.
std::string defaultDestinationIn(std::string_view lpstatAnswer);
// The destination that LPDEST or PRINTER names when `lpstat -d` answers that it does not exist
// ("... names non-existent destination "NAME"."); empty otherwise.
std::string missingDestinationIn(std::string_view lpstatAnswer);
// The queue of a destination: its name without the "/instance".
std::string_view queueOf(std::string_view destination);
// Whether the answer of `lpstat -a` has the line "QUEUE accepting requests ...".
bool acceptsRequests(std::string_view lpstatAnswer, std::string_view queue);
// Whether `lpstat -a` failed because it does not know the queue.
bool isUnknownDestination(std::string_view lpstatErrors);
// The value of printer-make-and-model in the answer of `lpoptions -p NAME` ("name=value" pairs separated
// by blanks, a value with blanks in single quotes), without its quotes; empty when it is not there.
std::string makeAndModelIn(std::string_view lpoptionsAnswer);
// CUPS names a queue without a driver, whose jobs go to the device byte for byte, so.
inline constexpr std::string_view kRawQueueMakeAndModel = "Local Raw Printer";
// The first line of a text, without its line end.
std::string_view firstLineOf(std::string_view text);

}  // namespace gorven
