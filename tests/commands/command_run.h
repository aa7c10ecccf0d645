#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "platform/files/posix_file_system.h"
#include "tests/support/environment_variable.h"
#include "tests/support/fake_printer.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {

// Hands every call on to a printer the test keeps.
class PrinterOfTest : public Printer {
 public:
  explicit PrinterOfTest(Printer& target) : target_(target) {}
  Status checkReady() override { return target_.checkReady(); }
  void titleJob(std::string_view title) override { target_.titleJob(title); }
  Status write(std::string_view bytes) override { return target_.write(bytes); }
  Status writeControl(std::string_view bytes) override { return target_.writeControl(bytes); }
  Status endJob() override { return target_.endJob(); }

 private:
  Printer& target_;
};

// The program's version as the commands are given it in the tests.
inline constexpr std::string_view kVersionOfTest = "9.8.7";

// A command run in the test's own process as the program runs it, in the working folder `work`: its
// standard output and error go to files of a folder of their own (or standard output to the descriptor
// `standardOutput`), it prints on `printer`, and its temporary folder is $TMPDIR or `temporaryFolder`.
struct CommandRun {
  CommandRun(const std::string& work, const std::vector<std::string>& arguments, Printer* printer = nullptr,
             int standardOutput = -1, const char* temporaryFolder = nullptr) {
    const int out = standardOutput >= 0 ? standardOutput
                                        : ::open((streams.path() + "out").c_str(), O_WRONLY | O_CREAT, 0600);
    const int err = ::open((streams.path() + "err").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::unique_ptr<FileSystem> files = makePosixFileSystem(work);
    CommandContext context{*files, out, err,
                           [&](SpoolerSettings settings) -> std::unique_ptr<Printer> {
                             printerSettings = settings;
                             return std::make_unique<PrinterOfTest>(*printer);
                           },
                           kVersionOfTest};
    std::optional<EnvironmentVariable> temporary;
    if (temporaryFolder != nullptr) temporary.emplace("TMPDIR", temporaryFolder);
    status = runCommand(arguments, context);
    if (standardOutput < 0) ::close(out);
    ::close(err);
  }
  std::string output() const { return streams.read("out"); }
  std::string errors() const { return streams.read("err"); }

  TempFolder streams;
  int status = -1;
  SpoolerSettings printerSettings;
};

// Copies the sample database into `folder` (ending in "/"), made for it.
inline void copySample(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const char* file : {"indiv2.dat", "marr2.dat", "name2.dat"}) {
    std::filesystem::copy_file(std::string(GORVEN_SAMPLE_DIR) + "/" + file, folder + file);
  }
}

}  // namespace gorven::test
