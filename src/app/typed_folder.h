#pragma once

#include <string>
#include <string_view>

#include "platform/files/folder_listing.h"
#include "platform/files/home_folder.h"
#include "platform/terminal/console.h"

namespace gorven {

// A folder typed as in a shell.

// `typed` with a leading "~" (alone or before a "/") standing for the home folder `home`. Any other text,
// "~name" among them, stays as it is, and so does everything when `home` is empty.
std::string expandHome(std::string_view typed, std::string_view home);

// What Tab finds for `beforeCursor`, the start of a typed folder: its last part (after the last "/") is the
// beginning of the name of a folder in the folder the text before that part names (the working directory
// when there is none; "~" expanded). A single such folder completes with its name and a "/"; several give
// the beginning their names share and, as the choices, their names with a "/" in byte order; none, or a
// folder that cannot be read, gives nothing. Names beginning with "." count only when the part does.
Completion completeFolder(FolderListing& folders, HomeFolder& home, std::string_view beforeCursor);

}  // namespace gorven
