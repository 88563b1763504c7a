/*
 * Checks the text of the MPX file written for the current subproject, line by line. The file
 * begins with a block that is the same for each project here, then come the resources and
 * expenditures under one run of numbers, then the tasks, each followed by its assignments. The
 * fixture makes the second of two subprojects current and overwrites its task records with known
 * dates and links; a test may then fill the lists and assignments before it exports. Assignments
 * find their list entries by name, so both sides have to be set before the export.
 */
#include "files/mpx_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "model/costs/usage_units.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/files/scheduled_task.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

// The dates and costs in record 30 are part of the fixed text and do not follow the project under
// test. The tests also use the length of this block to cut it off and compare only what comes
// after it, so it must match the writer to the byte.
constexpr const char* kFixedLines =
    "MPX,Microsoft Project for Windows,4.0,ANSI\r\n"
    "10,$,1,2,\",\",.\r\n"
    "11,2,0,1,8.00,40.00,$0.00/h,$0.00/h,1,1\r\n"
    "12,0,0,480,/,:,AM,PM,0\r\n"
    "20,Standard,0,1,1,1,1,1,0\r\n"
    "25,1\r\n"
    "25,2,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,3,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,4,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,5,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,6,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,7\r\n"
    "30,Project1,,,Standard,3/5/06 8:00 AM,3/20/06 12:00 PM,0,3/16/06 8:00 AM,,$6460.00,$0.00,"
    "$0.00,124h,0h,0h,0%,10.5d,0d,0d,0%,NA,NA,NA,NA,0d,0d,,,\r\n"
    "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
    "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n";

class MpxExportTest : public OpenProjectTest<FilesRun> {
  protected:
    // Subproject "Second" current: a task of two and a half days with a comma in its name, a
    // milestone linked to it and to another subproject, and a quarter-day task.
    MpxExportTest() {
        MakeProject("Plan", {{"First", {Task("Other")}, {"Row"}},
                             {"Second", {Task("a"), Task("b", 0, 1), Task("c", 1, 0)}, {"R"}}});
        // The number is set and the subproject loaded before SetTask runs, because SetTask writes
        // to the current work files.
        Shared().CurrentSubproject = 2;
        LoadSubproject(2);
        // Units are quarter hours of an eight-hour working day, 32 to a day. Two days and 16 units
        // are 2.5 days, and an end unit of 15 means the quarter that finishes at 12:00 PM.
        SetTask(1, "  Dig, level  ", Date(11), 0, Date(13), 15, 2, 16, {});
        // Link 401 lies outside the 200 tasks of a subproject, so it stands for a task elsewhere
        // and is missing from the exported links. Start and end share unit 16, which is 1:00 PM
        // after the lunch break.
        SetTask(2, "Pour", Date(13), 16, Date(13), 16, 0, 0, {401, 1, 0, 0, 0});
        SetTask(3, "Cure", Date(14), 0, Date(14), 7, 0, 8, {2, 0, 1, 0, 0});
    }

    static double Date(int day) { return DayNumberFromDate(2024, 3, day); }

    // The task carries no resources or expenditures.
    void SetTask(int32_t record, const std::string& description, double start, int16_t startUnit,
                 double end, int16_t endUnit, int16_t days, int16_t units,
                 std::array<int16_t, 5> predecessors) {
        SetScheduledTask(record, description, start, startUnit, end, endUnit, days, units,
                         predecessors);
        Work().current.resources.Write(record, TaskResourceRecord{});
    }

    void Assign(int32_t record, std::vector<std::string> resources,
                std::vector<std::string> expenditures) {
        // The n-th resource counts n full-time people, the n-th expenditure 150 x n items.
        TaskResourceRecord assigned;
        for (const std::string& name : resources) {
            // The count is raised before it is used as an index, so slot 0 stays unused and
            // entries run from 1.
            const auto at = static_cast<size_t>(++assigned.NResources);
            assigned.Resources[at].Name = FixedText(name, 30);
            assigned.UsageFactor[at] = static_cast<float>(at);
        }
        for (const std::string& name : expenditures) {
            const auto at = static_cast<size_t>(++assigned.NExpenditures);
            assigned.Expenditures[at].Name = FixedText(name, 30);
            assigned.Expenditures[at].Amount = 150.0f * static_cast<float>(at);
        }
        Work().current.resources.Write(record, assigned);
    }

    void List(std::vector<CostItem> resources, std::vector<CostItem> expenditures) {
        Shared().ResourceCount = static_cast<int16_t>(resources.size());
        Shared().CommonExpenditureCount = static_cast<int16_t>(expenditures.size());
        for (size_t i = 0; i < resources.size(); ++i) {
            Shared().ProjectResources[i + 1] = resources[i];
        }
        for (size_t i = 0; i < expenditures.size(); ++i) {
            Shared().CommonExpenditures[i + 1] = expenditures[i];
        }
    }

    static CostItem Item(const std::string& name, float amount, int32_t whole, int16_t cents) {
        return {amount, FixedText(name, 30), {whole, cents}, 0};
    }

    std::string Exported() {
        EXPECT_EQ(WriteMpxFile({Folder().string() + "/", "out", "txt", "OK   "}), -1);
        Result<std::string> text = ReadWholeFile(Folder() / "out.mpx");
        EXPECT_TRUE(text.ok());
        return text.ok() ? *text : "";
    }
};

TEST_F(MpxExportTest, TasksFollowTheFixedLinesWithDaysDurationsAndLinksByTaskId) {
    // The older file is longer than some exports, so any line of it left at the end would break
    // the exact comparison.
    std::ofstream(Folder() / "out.mpx") << "an older export with more lines\n\n\n\n\n\n\n\n\n\n";
    EXPECT_EQ(Exported(),
              std::string(kFixedLines) +
                  "70,1,\"Dig, level\", 2.5d,\"\",3/11/2024 08:00 AM,3/13/2024 12:00 PM,\r\n"
                  "70,2,Pour, 0d,\"1\",3/13/2024 01:00 PM,3/13/2024 01:00 PM,\r\n"
                  "70,3,Cure, .25d,\"2,1\",3/14/2024 08:00 AM,3/14/2024 10:00 AM,\r\n");
    EXPECT_EQ(Shared().CurrentSubproject, 2);
}

TEST_F(MpxExportTest, ResourcesThenExpendituresAreNumberedInOneSequence) {
    List({Item("Labor", 2, 20, 0), Item(" Mixer, big ", 1.5f, 7, 25), Item("Crane", 1, 0, 0)},
         {Item("Permit", 0, 15, 50), Item("Fuel", 0, 3, 0)});
    // "labor " and "CRANE" match in spite of case and blanks, while "Gone" is in no list and gets
    // number 0. The expenditure "Labor" also gets 0, since only a resource has that name. Dig
    // lasts 2.5 days or 20 hours, so factors 1, 2 and 3 give 20h, 40h and 60h.
    Assign(1, {"labor ", "Gone", "CRANE"}, {"fuel", "Labor"});
    Assign(3, {"Labor"}, {});
    const std::string text = Exported();
    EXPECT_EQ(text.substr(std::string(kFixedLines).size()),
              "50, 1,Labor, 2,$ 20.00,,\r\n"
              "50, 2,\"Mixer, big\", 1.5,$ 7.25,,\r\n"
              "50, 3,Crane, 1,$ 0.00,,\r\n"
              "50, 4,Permit,,,$ 15.50,\r\n"
              "50, 5,Fuel,,,$ 3.00,\r\n"
              "70,1,\"Dig, level\", 2.5d,\"\",3/11/2024 08:00 AM,3/13/2024 12:00 PM,\r\n"
              "75,1,1,20h,,,,,,,,,,1\r\n"
              "75,0,2,40h,,,,,,,,,,0\r\n"
              "75,3,3,60h,,,,,,,,,,3\r\n"
              "75,5,150,0h,,,,,,,,,,5\r\n"
              "75,0,300,0h,,,,,,,,,,0\r\n"
              "70,2,Pour, 0d,\"1\",3/13/2024 01:00 PM,3/13/2024 01:00 PM,\r\n"
              "70,3,Cure, .25d,\"2,1\",3/14/2024 08:00 AM,3/14/2024 10:00 AM,\r\n"
              "75,1,1,2h,,,,,,,,,,1\r\n");
}

// Dig lasts 20 hours: 10 of them is half time, whatever factor an earlier duration left stored.
TEST_F(MpxExportTest, AnAssignmentTakesTheFactorOfTheDurationAsItStands) {
    List({Item("Labor", 2, 20, 0)}, {});
    Assign(1, {"Labor"}, {});
    TaskResourceRecord assigned = Work().current.resources.Read(1);
    assigned.UsageUnit[1] = kUsageHours;
    assigned.UsageValue[1] = 10;
    // The stored factor 3 would give 60h. The writer works from the 10 hours instead: 10 / 20 =
    // .5.
    assigned.UsageFactor[1] = 3;
    Work().current.resources.Write(1, assigned);
    const std::string text = Exported();
    EXPECT_NE(text.find("\r\n75,1,.5,10h,,,,,,,,,,1\r\n"), std::string::npos) << text;
}

TEST_F(MpxExportTest, ResourceNumbersIgnoreCaseAndOuterBlanksAndTakeTheFirstOfTwins) {
    List({Item("Labor", 1, 0, 0), Item("labor", 1, 0, 0)}, {Item("Labor", 0, 1, 0)});
    // Expenditures are numbered after the resources, so the one named Labor is 3 behind the two
    // resources. A kind that is not "expenditure" searches the resources, and part of a name finds
    // nothing.
    EXPECT_EQ(FindMpxResourceNumber("  LABOR ", "resource"), 1);
    EXPECT_EQ(FindMpxResourceNumber("labor", " Expenditure "), 3);
    EXPECT_EQ(FindMpxResourceNumber("Lab", "resource"), 0);
    EXPECT_EQ(FindMpxResourceNumber("Labor", "anything"), 1);
}

TEST_F(MpxExportTest, AnEmptySubprojectGivesTheFixedLinesAndTheLists) {
    MakeProject("Plan", {{"Empty", {}, {}}});
    List({Item("Labor", 1, 20, 0)}, {});
    EXPECT_EQ(Exported(), std::string(kFixedLines) + "50, 1,Labor, 1,$ 20.00,,\r\n");
}

TEST_F(MpxExportTest, AFolderThatIsGoneWritesNothing) {
    // 0 is the failure value, against -1 for a written file.
    EXPECT_EQ(WriteMpxFile({Folder().string() + "/no such folder/", "out", "", "OK   "}), 0);
}

}  // namespace
}  // namespace kv::test
