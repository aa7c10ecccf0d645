// GRAMPS, a genealogy program the project did not write, reads the file `gorven export` writes: its
// command line imports the file into a new family tree, reports what it could not read, and its summary
// report counts the individuals and families it took.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "platform/printing/child_process.h"
#include "tests/commands/command_run.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"
#include "tools/writer/record_damage.h"

namespace gorven::test {
namespace {

// GRAMPS takes a few seconds for a small tree alone, and half a minute or more on a machine busy with the
// other tests; a hung one is stopped.
constexpr std::chrono::seconds kPatience(180);

// What GRAMPS made of a GEDCOM file.
struct GrampsReading {
  bool ran = false;     // false: GRAMPS is not installed
  std::string output;   // its standard output and error, GTK's warnings among them
  std::string summary;  // its summary report
  std::string people;   // the tree exported again as CSV: a line a person, "[I0001],SURNAME,GIVEN,..."
};

// Imports `gedcomFile` into a new tree kept in `home` (GRAMPS's HOME, so that the user's own trees are
// never touched) and writes the summary report of the tree.
GrampsReading readWithGramps(const std::string& home, const std::string& gedcomFile) {
  const std::string summaryFile = home + "summary.txt";
  const std::string peopleFile = home + "people.csv";
  const ChildProcessResult result =
      runChildProcess({"env", "HOME=" + home, "gramps", "-y", "-C", "export test", "-i", gedcomFile, "-e",
                       peopleFile, "-a", "report", "-p", "name=summary,off=txt,of=" + summaryFile},
                      -1, kPatience);
  GrampsReading reading;
  reading.ran = result.exitText != "exit status 127";
  reading.output = result.output + result.errors;
  if (result.timedOut) reading.output += "\n(GRAMPS had not ended in time and was stopped)";
  std::ifstream in(summaryFile);
  reading.summary.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::ifstream people(peopleFile);
  reading.people.assign(std::istreambuf_iterator<char>(people), std::istreambuf_iterator<char>());
  return reading;
}

// The number the summary report gives after `label`, or -1.
int summaryCount(const std::string& summary, const std::string& label) {
  std::smatch match;
  if (!std::regex_search(summary, match, std::regex(label + ": ([0-9]+)"))) return -1;
  return std::stoi(match[1]);
}

// The records of one kind ("INDI", "FAM") in a GEDCOM text.
int recordCount(const std::string& gedcom, const std::string& tag) {
  const std::regex record("^0 @[^@]+@ " + tag + "$", std::regex::multiline);
  return static_cast<int>(
      std::distance(std::sregex_iterator(gedcom.begin(), gedcom.end(), record), std::sregex_iterator()));
}

// A family that holds every form the export writes: each qualifier, days with and without months, month
// values beyond December, dual years of offset 1 and more, places with empty pieces, an "@" in a name,
// sexes other than M and F, families of a single parent or none, a family with a date alone, and links to
// nowhere.
writer::Family everyForm() {
  writer::Family family;
  for (int i = 0; i < 60; ++i) {
    writer::FamilyPerson person;
    person.surname = i % 7 == 0 ? "" : "Sürname" + std::to_string(i % 5);
    person.given1 = i % 11 == 0 ? "Ann@Home" : "Gïven" + std::to_string(i % 3);
    person.given2 = i % 2 == 0 ? "José" : "";
    person.sex = "MF?"[i % 3];
    person.birth = {1700 + i, i % 14, i % 4 == 0 ? 0 : i % 28 + 1, i % 4,
                    i % 9 == 0    ? 1
                    : i % 13 == 0 ? 5
                                  : 0};
    person.birthPlace = {i % 3 == 0 ? "" : "Ulm", i % 2 == 0 ? "" : "Württemberg", "Germany"};
    person.death = {i % 5 == 0 ? 0 : 1760 + i, 12 - i % 12, i % 3, 2, 0};
    person.deathPlace = {"Grünfelden", "", ""};
    person.parents = i >= 20 ? i / 2 - 8 : 0;
    family.people.push_back(person);
  }
  for (int i = 0; i < 20; ++i) {
    writer::FamilyCouple couple;
    couple.husband = i % 6 == 5 ? 0 : 2 * i + 1;
    couple.wife = i % 4 == 3 ? 0 : 2 * i + 2;
    couple.date = {1720 + i, i % 13, i % 2, i % 4, i % 5 == 0 ? 1 : 0};
    couple.place = {"Dolní Hrabov", "", i % 2 == 0 ? "Bohemia" : ""};
    family.couples.push_back(couple);
  }
  family.couples.push_back(writer::FamilyCouple{0, 0, {1900}, {}});
  static const struct {
    const char* file;
    const char* number;
    const char* field;
    const char* value;
  } damages[] = {{"indiv", "59", "parents", "400"},
                 {"indiv", "58", "marriage", "-3"},
                 {"indiv", "57", "surname", "3000"},
                 {"marr", "1", "husband", "999"},
                 {"marr", "2", "wife", "12000"}};
  for (const auto& d : damages) {
    family.damage.emplace_back();
    EXPECT_TRUE(writer::parseDamage(d.file, d.number, d.field, d.value, &family.damage.back()).ok());
  }
  return family;
}

class GrampsImportTest : public ::testing::Test {
 protected:
  // Exports the database in `folder` with the command, has GRAMPS read the file, and checks that it read
  // every line and counts the individuals and families the export holds; `*read`, when given, is what
  // GRAMPS read.
  void expectGrampsReadsTheExportOf(const std::string& folder, GrampsReading* read = nullptr) {
    const CommandRun exported(home_.path(), {"export", folder, "-o", "export.ged"});
    ASSERT_EQ(exported.status, kExitDone) << exported.errors();
    const std::string file = home_.path() + "export.ged";
    const std::string gedcom = home_.read("export.ged");

    const GrampsReading reading = readWithGramps(home_.path(), file);
    if (!reading.ran) {
      if (std::getenv("CI") == nullptr)
        GTEST_SKIP() << "GRAMPS is not installed; .ci/install-packages installs it";
      FAIL() << "GRAMPS is not installed in CI; .ci/install-packages installs it";
    }
    EXPECT_NE(reading.output.find("GEDCOM import report: No errors detected"), std::string::npos)
        << reading.output;
    EXPECT_EQ(summaryCount(reading.summary, "Number of individuals"), recordCount(gedcom, "INDI"))
        << reading.summary;
    EXPECT_EQ(summaryCount(reading.summary, "Number of families"), recordCount(gedcom, "FAM"))
        << reading.summary;
    if (read != nullptr) *read = reading;
  }

  TempFolder home_;
};

TEST_F(GrampsImportTest, GrampsReadsTheSampleWithNoError) {
  expectGrampsReadsTheExportOf(std::string(GORVEN_SAMPLE_DIR) + "/");
}

TEST_F(GrampsImportTest, GrampsReadsAFamilyOfEveryFormWithNoError) {
  TempFolder data;
  ASSERT_TRUE(writer::writeDatabase(everyForm(), data.path()).ok());
  expectGrampsReadsTheExportOf(data.path());
}

// A "/" of a surname or a given name, which a NAME line cannot hold, reaches GRAMPS all the same.
TEST_F(GrampsImportTest, GrampsKeepsANameWithASlashWhole) {
  writer::Family family;
  writer::FamilyPerson person;
  person.surname = "Smith/Jones";
  person.given1 = "John/Paul";
  person.given2 = "x";
  person.sex = 'M';
  family.people.push_back(person);
  TempFolder data;
  ASSERT_TRUE(writer::writeDatabase(family, data.path()).ok());
  GrampsReading reading;
  expectGrampsReadsTheExportOf(data.path(), &reading);
  EXPECT_NE(reading.people.find("\n[I0001],Smith/Jones,John/Paul x,,,"), std::string::npos) << reading.people;
}

}  // namespace
}  // namespace gorven::test
