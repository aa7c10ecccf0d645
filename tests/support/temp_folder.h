#pragma once

#include "tests/support/folder.h"

namespace gorven::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of its
// life.
class TempFolder : public Folder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace gorven::test
