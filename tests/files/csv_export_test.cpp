/*
 * Compares both CSV exports, byte for byte, with the text expected for a prepared subproject. The
 * fixture builds a project of two subprojects, loads the second and then gives its three tasks
 * their dates, units and links; the tests call a writer with a target and read the resulting file
 * back. The writers return -1 when the file was written and 0 when it was not.
 */
#include "files/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/day_number.h"
#include "base/whole_file.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/files/scheduled_task.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

class CsvExportTest : public OpenProjectTest<FilesRun> {
  protected:
    // Subproject "Second" current: a task with commas and blanks in its description, a
    // zero-duration task linked to it and to another subproject, and one on a Saturday.
    CsvExportTest() {
        TaskPlan costed = Task("Weekend job", 1, 0);
        costed.resources = 1;
        MakeProject("Plan", {{"First", {Task("Other")}, {"Row"}},
                             {" Second ", {Task("a"), Task("b", 0, 1), costed}, {"Row", "Row 2"}}});
        Shared().CurrentSubproject = 2;
        LoadSubproject(2);
        // A day has 32 units of a quarter hour, and the end unit is included: unit 0 starts at
        // 08:00 AM, unit 15 ends at 12:00 PM and unit 16 starts at 01:00 PM. Two days and 16 units
        // therefore export as 2.5.
        SetScheduledTask(1, "  Design, build, test  ", Date(11), 0, Date(13), 15, 2, 16, {});
        // The link 401 lies past the 200 tasks a subproject can have and leads to another one; the
        // exports leave it out and list "1" alone.
        SetScheduledTask(2, "Say \"hi\"", Date(13), 16, Date(13), 16, 0, 0, {401, 1, 0, 0, 0});
        // The empty slot between the links 2 and 1 is skipped in the exported list, which reads
        // "2,1". Saturday has no working hours, so both clock times export as Error.
        SetScheduledTask(3, "Weekend job", Date(16), 0, Date(16), 31, 1, 0, {2, 0, 1, 0, 0});
    }

    static double Date(int day) { return DayNumberFromDate(2024, 3, day); }

    // The extension given here does not decide the name: the tests find the exports under .csv.
    FilePathParts Target(const std::string& name) {
        return {Folder().string() + "/", name, "txt", "OK   "};
    }
    std::string Written(const std::string& file) {
        Result<std::string> text = ReadWholeFile(Folder() / file);
        EXPECT_TRUE(text.ok());
        return text.ok() ? *text : "";
    }
};

TEST_F(CsvExportTest, OwnFileListsTheCurrentSubprojectsTasks) {
    std::ofstream(Folder() / "out.csv") << "an older export with more lines\n\n\n\n\n\n\n\n";
    const std::string before = Snapshot();
    EXPECT_EQ(WriteCsvExportFile(Target("out")), -1);
    EXPECT_EQ(
        Written("out.csv"),
        "Task No.,SubProj,Outline,Description,Start Date,Start Time,End Date,End Time,"
        "Duration,Resource Cost,Expenditure Cost,Pct,Earned Value,Predecessors\r\n"
        " 1,Second,1,\"Design, build, test\",3/11/2024,08:00 AM,3/13/2024,12:00 PM, 2.5,$ 0,"
        "$ 0, 25,$ 0,\"\"\r\n"
        " 2,Second,2,\"Say \"\"hi\"\"\",3/13/2024,01:00 PM,3/13/2024,01:00 PM, 0,$ 0,$ 0, 25,$ 0,"
        "\"1\"\r\n"
        " 3,Second,3,Weekend job,3/16/2024,Error,3/16/2024,Error, 1,$ 172,$ 3, 25,$ 44,"
        "\"2,1\"\r\n");
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(Snapshot().size(), before.size());
}

TEST_F(CsvExportTest, OtherPlannersLayoutEndsEveryLineWithAnEmptyResourceField) {
    EXPECT_EQ(WriteMsProjectCsvFile(Target("ms")), -1);
    // Two commas end each task line: the seventh field, for resources, is empty, and a further
    // comma follows it.
    EXPECT_EQ(Written("ms.csv"),
              "ID,Task_Name,Duration,Start_Date,Finish_Date,Predecessors,Resource_Names\r\n"
              " 1,\"Design, build, test\", 2.5d,3/11/2024 08:00 AM,3/13/2024 12:00 PM,\"\",,\r\n"
              " 2,\"Say \"\"hi\"\"\", 0d,3/13/2024 01:00 PM,3/13/2024 01:00 PM,\"1\",,\r\n"
              " 3,Weekend job, 1d,3/16/2024 Error,3/16/2024 Error,\"2,1\",,\r\n");
}

TEST_F(CsvExportTest, AnEmptySubprojectGivesTheHeaderAlone) {
    MakeProject("Plan", {{"Empty", {}, {}}});
    EXPECT_EQ(WriteMsProjectCsvFile(Target("empty")), -1);
    EXPECT_EQ(Written("empty.csv"),
              "ID,Task_Name,Duration,Start_Date,Finish_Date,Predecessors,Resource_Names\r\n");
}

TEST_F(CsvExportTest, AFolderThatCannotBeWrittenKeepsTheOlderFileAndReportsIt) {
    std::filesystem::create_directory(Folder() / "locked");
    std::ofstream(Folder() / "locked" / "out.csv") << "older";
    std::filesystem::permissions(Folder() / "locked", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    FilePathParts locked = Target("out");
    locked.Folder += "locked/";
    // A user such as root can write despite the permissions; the refusal is then not checked.
    const bool writable = std::ofstream(Folder() / "locked" / "probe").good();
    if (!writable) {
        EXPECT_EQ(WriteCsvExportFile(locked), 0);
        EXPECT_EQ(Written("locked/out.csv"), "older");
    }
    std::filesystem::permissions(Folder() / "locked", std::filesystem::perms::owner_all);
    // A missing folder makes the write fail for any user, so this part needs no probe.
    FilePathParts gone = Target("out");
    gone.Folder += "no such folder/";
    EXPECT_EQ(WriteCsvExportFile(gone), 0);
}

}  // namespace
}  // namespace kv::test
