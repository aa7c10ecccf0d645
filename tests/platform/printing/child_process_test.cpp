#include "platform/printing/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/processes.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::processHasEnded;
using test::TempFolder;

TEST(ChildProcessTest, OnlyTheStartOfAnEndlessOutputIsKept) {
  const ChildProcessResult run =
      runChildProcess({"/bin/sh", "-c", "head -c 50000000 /dev/zero; echo done >&2"});
  EXPECT_TRUE(run.succeeded);
  EXPECT_LE(run.output.size(), size_t{64} * 1024);
  EXPECT_EQ(run.output, std::string(run.output.size(), '\0'));
  EXPECT_EQ(run.errors, "done\n");
}

TEST(ChildProcessTest, AProgramThatDoesNotEndInTimeIsKilled) {
  TempFolder folder;
  const auto start = std::chrono::steady_clock::now();
  const ChildProcessResult run =
      runChildProcess({"/bin/sh", "-c", "echo $$ > " + folder.path() + "pid; exec /bin/sleep 60"}, -1,
                      std::chrono::seconds(1));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(run.started);
  EXPECT_TRUE(run.timedOut);
  EXPECT_FALSE(run.succeeded);
  EXPECT_TRUE(processHasEnded(folder.read("pid")));
}

// What the program started and left running, still holding its outputs open, goes with it.
TEST(ChildProcessTest, WhatTheProgramLeftRunningEndsWithIt) {
  TempFolder folder;
  const ChildProcessResult run =
      runChildProcess({"/bin/sh", "-c", "/bin/sleep 60 & echo $! > " + folder.path() + "pid; echo started"});
  EXPECT_TRUE(run.succeeded);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.output, "started\n");
  // Not the program's own child, so killed but not waited for.
  EXPECT_TRUE(test::processEnds(folder.read("pid")));
}

// A program killed outright, which no cleanup of its own sees, takes the program it waits for with it: a
// hung lp never outlives it.
TEST(ChildProcessTest, TheProgramEndsWithItsParentKilledOutright) {
  TempFolder folder;
  const pid_t parent = fork();
  if (parent == 0) {
    runChildProcess({"/bin/sh", "-c", "echo $$ > " + folder.path() + "pid; exec /bin/sleep 60"}, -1,
                    std::chrono::seconds(60));
    _exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (folder.read("pid").empty() && std::chrono::steady_clock::now() < deadline) usleep(1000);
  ASSERT_FALSE(folder.read("pid").empty());
  kill(parent, SIGKILL);
  waitpid(parent, nullptr, 0);
  EXPECT_TRUE(test::processEnds(folder.read("pid")));
}

}  // namespace
}  // namespace gorven::test
