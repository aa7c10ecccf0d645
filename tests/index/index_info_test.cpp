/*
 * Checks the text record kept beside an index: that it can be written and read back, that faulty
 * text is refused, that it can be compared with the present state, and that a database folder is
 * described correctly. The tests start from sampleInfo() or from raw bytes put into a
 * MemoryFileSystem, and look at the exact bytes, the fields read back or the sentence
 * indexMismatch gives. An empty optional carries meaning throughout: a database file that is
 * missing, a detail the record does not tell, a record that cannot be read, or no mismatch.
 */
#include "index/index_info.h"

#include <gtest/gtest.h>

#include "tests/support/fail_the_test.h"
#include "tests/support/memory_file_system.h"

namespace gorven::test {
namespace {

// Index size and checksum stay unset here; a test that needs them sets them on its own copy.
IndexInfo sampleInfo() {
  IndexInfo info;
  info.folder = "/home/ada/genealogy/sample/";
  info.typedFolder = "sample";
  info.baseRin = Rin(1);
  // The order matters: the mismatch cases below change these by position and reach through `info`
  // of 0 and 1, which must therefore hold a value, while 2 stands for a missing file.
  info.databaseFiles = {{"indiv2.dat", FileInfo{4600, 1700000000123456789}},
                        {"marr2.dat", FileInfo{588, 1700000000000000000}},
                        {"name2.dat", std::nullopt}};
  return info;
}

TEST(IndexInfoTest, WhatIsWrittenIsReadBack) {
  MemoryFileSystem memory;
  CheckedFileSystem files(memory, failTheTest());
  IndexInfo written = sampleInfo();
  written.folder = "/home/ada/my tree/";
  written.typedFolder = "~/my tree";
  // A fraction shows that the base is not cut to a whole number; 1.5 is exact in binary, so the
  // comparison after reading can be exact too.
  written.baseRin = Rin(1.5);
  written.indexSize = 12582900;
  // The leading zero must survive: the checksum is written as 16 hexadecimal digits, not as the
  // shortest number.
  written.indexChecksum = 0x0123456789abcdef;
  writeIndexInfo(files, written);
  // The folder's blank needs no quoting, and a file without FileInfo gets the word "missing" in
  // place of its size and time.
  EXPECT_EQ(memory.fileBytes("gorven.idx.info"),
            "folder /home/ada/my tree/\r\ntyped ~/my tree\r\nbase 1.5\r\nindex 12582900\r\n"
            "checksum 0123456789abcdef\r\n"
            "file indiv2.dat 4600 1700000000123456789\r\nfile marr2.dat 588 1700000000000000000\r\n"
            "file name2.dat missing\r\n");
  const std::optional<IndexInfo> read = readIndexInfo(files);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->folder, written.folder);
  EXPECT_EQ(read->typedFolder, written.typedFolder);
  EXPECT_EQ(read->baseRin.value(), 1.5);
  EXPECT_EQ(read->indexSize, 12582900u);
  EXPECT_EQ(read->indexChecksum, 0x0123456789abcdefu);
  EXPECT_EQ(indexMismatch(*read, written), std::nullopt);
}

// A folder's path may hold any byte but NUL: each folder stays one line of the file, and reads back as it
// was.
TEST(IndexInfoTest, AFolderWithLineEndsOrBackslashesStaysOneLine) {
  // In the third folder a backslash stands before the letter n. Doubling each backslash keeps that
  // pair from being read back as a line end.
  static const struct {
    const char* folder;
    const char* line;
  } cases[] = {
      {"/home/ada/two\nlines/", "folder /home/ada/two\\nlines/"},
      {"/home/ada/\r\n/", "folder /home/ada/\\r\\n/"},
      {"/home/ada/back\\slash\\n/", "folder /home/ada/back\\\\slash\\\\n/"},
      {"/home/ada/end\\", "folder /home/ada/end\\\\"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem memory;
    CheckedFileSystem files(memory, failTheTest());
    IndexInfo written = sampleInfo();
    written.folder = c.folder;
    written.typedFolder = c.folder;
    writeIndexInfo(files, written);
    const std::string bytes = memory.fileBytes("gorven.idx.info");
    // Cutting at the first CR LF also tests the escaping: with a raw line end in the second
    // folder, this would yield only "folder /home/ada/".
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), c.line);
    const std::optional<IndexInfo> read = readIndexInfo(files);
    ASSERT_TRUE(read.has_value()) << c.line;
    EXPECT_EQ(read->folder, c.folder);
    EXPECT_EQ(read->typedFolder, c.folder);
  }
}

// The info files of earlier versions escaped nothing: a backslash before another character is itself.
TEST(IndexInfoTest, ABackslashOfAnEarlierInfoFileIsItself) {
  MemoryFileSystem memory;
  CheckedFileSystem files(memory, failTheTest());
  memory.writeFile("gorven.idx.info", "folder /a\\b/\r\ntyped a\\b\r\nbase 3\r\n");
  const std::optional<IndexInfo> read = readIndexInfo(files);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->folder, "/a\\b/");
  // The text has no checksum line, which leaves the field empty without making the record
  // unreadable.
  EXPECT_EQ(read->indexChecksum, std::nullopt);
}

// An info file written before the index's size was told still tells the rest.
TEST(IndexInfoTest, AnInfoFileWithoutTheIndexSizeStillReads) {
  MemoryFileSystem memory;
  CheckedFileSystem files(memory, failTheTest());
  memory.writeFile("gorven.idx.info", "folder /a/\r\ntyped a\r\nbase 3\r\nfile indiv2.dat missing\r\n");
  const std::optional<IndexInfo> read = readIndexInfo(files);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->folder, "/a/");
  EXPECT_EQ(read->baseRin.value(), 3);
  EXPECT_EQ(read->indexSize, std::nullopt);
}

// The first read finds no file at all. The texts then range from an empty file to a file line
// without its time, a size in letters, a word too many after the index size, a checksum too short
// or with a "g" in it, and an unknown key. A good folder line in front does not rescue the record:
// the result is nullopt, not a partly filled IndexInfo.
TEST(IndexInfoTest, AMissingOrGarbledFileTellsNothing) {
  MemoryFileSystem memory;
  CheckedFileSystem files(memory, failTheTest());
  EXPECT_EQ(readIndexInfo(files), std::nullopt);
  for (const char* garbled :
       {"", "nonsense\r\n", "folder /a/\r\nfile indiv2.dat 12\r\n",
        "folder /a/\r\nfile indiv2.dat twelve 5\r\n", "folder /a/\r\nindex 12 bytes\r\n",
        "folder /a/\r\nchecksum 12\r\n", "folder /a/\r\nchecksum 0123456789abcdeg\r\n", "colour blue\r\n"}) {
    memory.writeFile("gorven.idx.info", garbled);
    EXPECT_EQ(readIndexInfo(files), std::nullopt) << garbled;
  }
}

TEST(IndexInfoTest, AnotherFolderOrAChangedFileIsSaidAndNothingElse) {
  static const struct {
    const char* name;
    // Applied to a fresh sampleInfo() for each case, so no change carries over to the next. A
    // lambda without captures converts to this plain function pointer.
    void (*change)(IndexInfo&);
    // The sentence for another folder names it as it was typed, "sample", not by its full path. A
    // difference of one nanosecond at an unchanged size is enough for the sentence about the
    // database.
    std::optional<std::string> line;
  } cases[] = {
      {"all as it was", [](IndexInfo&) {}, std::nullopt},
      {"another folder", [](IndexInfo& now) { now.folder = "/home/ada/presidents/"; },
       "It was built for sample, base RIN 1."},
      {"a file grew", [](IndexInfo& now) { now.databaseFiles[0].info->size += 92; },
       "The database has changed since it was built."},
      {"a file was written", [](IndexInfo& now) { now.databaseFiles[1].info->modifiedNanoseconds += 1; },
       "The database has changed since it was built."},
      {"a file has appeared",
       [](IndexInfo& now) {
         // The sample has no FileInfo here, so a whole one is assigned; there is no member to
         // change yet.
         now.databaseFiles[2].info = FileInfo{21, 5};
       },
       "The database has changed since it was built."},
      {"a file has gone", [](IndexInfo& now) { now.databaseFiles[0].info.reset(); },
       "The database has changed since it was built."},
      // A folder typed otherwise is the same folder.
      {"typed otherwise", [](IndexInfo& now) { now.typedFolder = "./sample"; }, std::nullopt},
  };
  for (const auto& c : cases) {
    IndexInfo now = sampleInfo();
    c.change(now);
    // The record made at building time goes first, the present state second.
    EXPECT_EQ(indexMismatch(sampleInfo(), now), c.line) << c.name;
  }
}

TEST(IndexInfoTest, TheDatabaseIsDescribedAsItIsNow) {
  MemoryFileSystem memory;
  CheckedFileSystem files(memory, failTheTest());
  // Upper case on purpose: the file must be found all the same and be listed under its lower-case
  // name.
  memory.writeFile("data/INDIV2.DAT", std::string(184, 'x'));
  memory.writeFile("data/marr2.dat", std::string(56, 'x'));
  const IndexInfo info = describeDatabase(files, "data/", Rin(7));
  EXPECT_EQ(info.folder, "/memory/data/");
  // The typed folder loses its closing slash, while `folder` becomes the full path and keeps one.
  EXPECT_EQ(info.typedFolder, "data");
  EXPECT_EQ(info.baseRin.value(), 7);
  // Three entries although only two files were written: name2.dat keeps its place, with an empty
  // `info`.
  ASSERT_EQ(info.databaseFiles.size(), 3u);
  EXPECT_EQ(info.databaseFiles[0].name, "indiv2.dat");
  ASSERT_TRUE(info.databaseFiles[0].info.has_value());
  EXPECT_EQ(info.databaseFiles[0].info->size, 184u);
  EXPECT_EQ(info.databaseFiles[2].info, std::nullopt);
}

}  // namespace
}  // namespace gorven::test
