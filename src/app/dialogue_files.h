#pragma once

#include "platform/files/file_system.h"
#include "platform/files/folder_listing.h"
#include "platform/files/home_folder.h"
#include "platform/files/unfinished_files.h"

namespace gorven {

// What the dialogue reaches of the file system: the files, the folders and the home folder that a typed
// data folder is completed from and expanded with, and the registry of the files it makes that a signal
// must not leave unfinished (an index build's).
struct DialogueFiles {
  FileSystem& files;
  FolderListing& folders;
  HomeFolder& home;
  UnfinishedFileRegistry& unfinished;
};

}  // namespace gorven
