/*
 * Checks that a project is written as a tab-indented outline below a title line, and that such an
 * outline is read back into rows and tasks. The fixture builds a project with known rows and
 * levels; the tests export it or import small files, then look at the shared state and the work
 * files. Import mode 0 leaves the result in the current work files, while mode 2 adds a subproject
 * and keeps the first one current, so its tasks are read from the all-subproject files. Answers to
 * message boxes are queued before the import that shows the boxes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/cp1252.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/lpi_export.h"
#include "files/lpi_import.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"

namespace kv::test {
namespace {

class LpiTest : public OpenProjectTest<FilesRun> {
  protected:
    // Row Design (level 1) holds Sketch and Review, row Detail (level 2) holds Parts, and a
    // row without an outline entry holds Loose.
    LpiTest() {
        RecordServicesAbove(FilesRun::kLevel, calls);
        MakeProject("Plan", {{"House",
                              {Task("  Sketch ", 0, 0), Task("Review", 0, 1), Task("Parts", 1, 0),
                               Task("Loose", 2, 0)},
                              {" Design ", "Detail", "Loose row"}},
                             {"Garden", {Task("Lawn")}, {"Lawn"}}});
        // Label records count from 1 but a task's Row counts from 0: record 2 is the row of Parts
        // (Row 1) and record 3 the row of Loose (Row 2).
        LabelRecord detail = Work().current.labels.Read(2);
        detail.level = 2;
        Work().current.labels.Write(2, detail);
        LabelRecord loose = Work().current.labels.Read(3);
        loose.level = 0;
        Work().current.labels.Write(3, loose);
        Shared().LabelRowCount = 3;
        NormalizeCellPositions();
        Shared().Options.DisplaySummaryInformation = -1;
    }

    std::string Exported() {
        // -1 is the writer's success value. The "txt" passed here does not decide the file's name,
        // as the text is read back from out.lpi.
        EXPECT_EQ(WriteLpiFile({Folder().string() + "/", "out", "txt", "OK   "}), -1);
        Result<std::string> text = ReadWholeFile(Folder() / "out.lpi");
        return text.ok() ? *text : "";
    }
    std::filesystem::path File(const std::string& content) {
        const std::filesystem::path path = Folder() / "plan.lpi";
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    TaskRecord CurrentTask(int32_t record) { return Work().current.tasks.Read(record); }
    LabelRecord CurrentLabel(int32_t record) { return Work().current.labels.Read(record); }

    std::vector<std::string> calls;
};

TEST_F(LpiTest, EachNumberingStyleWritesItsOutline) {
    Shared().Options.TaskNumberingStyle = 1;
    EXPECT_EQ(Exported(), "Plan\r\n\tSketch\r\n\tReview\r\n\tParts\r\n\tLoose\r\n");
    // In style 2 a row of level n stands behind n - 1 tabs and its tasks behind n: Design has
    // none, Detail one and Parts two. The row of level 0 gets no heading, so Loose stands at the
    // margin.
    Shared().Options.TaskNumberingStyle = 2;
    EXPECT_EQ(Exported(),
              "Plan\r\nDesign\r\n\tSketch\r\n\tReview\r\n\tDetail\r\n\t\tParts\r\nLoose\r\n");
    // Without summary information the flat list returns, even though the numbering style is still
    // 2.
    Shared().Options.DisplaySummaryInformation = 0;
    EXPECT_EQ(Exported(), "Plan\r\n\tSketch\r\n\tReview\r\n\tParts\r\n\tLoose\r\n");
}

// The title line is Windows-1252 text for another program: the project name's letters that it
// lacks are "?", not the marks that keep them in a path.
TEST_F(LpiTest, AProjectNameInAnyScriptTitlesTheFileInWindows1252) {
    Shared().Options.TaskNumberingStyle = 1;
    Shared().ProjectName = PathTextFromUtf8("K\xC3\xB6ln \xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD");
    EXPECT_EQ(Exported(), "K\xF6ln ????\r\n\tSketch\r\n\tReview\r\n\tParts\r\n\tLoose\r\n");
}

TEST_F(LpiTest, AnExportedOutlineComesBackWithItsRowsLevelsAndTasks) {
    Shared().Options.TaskNumberingStyle = 2;
    const std::string outline =
        "Plan\r\nDesign\r\n\tSketch\r\n\tReview\r\n\tDetail\r\n\t\tParts\r\n";
    std::ofstream(Folder() / "out.lpi", std::ios::binary) << outline;
    ASSERT_TRUE(ImportLpiFile(Folder() / "out.lpi", 0).ok());
    ASSERT_EQ(Shared().TaskCount, 3);
    ASSERT_EQ(Shared().LabelRowCount, 2);
    EXPECT_EQ(TrimBlanks(CurrentLabel(1).label), "Design");
    EXPECT_EQ(CurrentLabel(1).level, 1);
    EXPECT_EQ(TrimBlanks(CurrentLabel(2).label), "Detail");
    EXPECT_EQ(CurrentLabel(2).level, 2);
    const struct {
        const char* name;
        int16_t row;
        int16_t col;
    } placed[] = {{"Sketch", 0, 0}, {"Review", 0, 1}, {"Parts", 1, 0}};
    for (size_t i = 0; i < 3; ++i) {
        const TaskRecord task = CurrentTask(static_cast<int32_t>(i + 1));
        EXPECT_EQ(TrimBlanks(task.Description), placed[i].name);
        EXPECT_EQ(task.Row, placed[i].row) << placed[i].name;
        EXPECT_EQ(task.Col, placed[i].col) << placed[i].name;
        // An outline carries no dates, so an imported task starts today and lasts one standard
        // day. That day has 32 units of a quarter hour, 0 to 31, hence the end unit 31.
        EXPECT_EQ(task.Start, Today());
        EXPECT_EQ(task.EndUnit, 31);
        EXPECT_EQ(task.Duration, 1);
    }
    EXPECT_EQ(Exported(), outline);
}

TEST_F(LpiTest, LinesArePlacedUnderTheirRowOrBesideTheirEarlierSibling) {
    // A line with a deeper line after it becomes a row. In "A, B, C" nothing is deeper, yet A
    // becomes the row and B and C share it in columns 0 and 1. In the fourth case B is the second
    // row and holds C, while D returns to row 0 under A.
    const struct {
        std::string lines;
        std::vector<std::tuple<std::string, int16_t, int16_t>> tasks;
        int16_t labelRows;
        bool noted = false;
    } cases[] = {
        {"Only", {{"Only", 0, 0}}, 0},
        {"A\r\nB\r\nC", {{"B", 0, 0}, {"C", 0, 1}}, 1},
        {"Row\r\n\tKept row", {{"Kept row", 0, 0}}, 1},
        {"A\r\n\tB\r\n\t\tC\r\n\tD\r\nE", {{"C", 1, 0}, {"D", 0, 0}, {"E", 0, 0}}, 2},
        {"\t\tDeep\r\n\t\tDeeper", {{"Deeper", 0, 0}}, 1},
        // A tab past the fifth is a control character in the text, dropped as from any name.
        {"\t\t\t\t\t\tSix", {{"Six", 0, 0}}, 0, true},
    };
    for (const auto& c : cases) {
        if (c.noted) {
            Boxes().QueueAnswer(answer::kOk);
        }
        ASSERT_TRUE(ImportLpiFile(File("Title\r\n" + c.lines + "\r\n"), 2).ok()) << c.lines;
        // Read after the import, because each pass adds one more subproject and the new one is the
        // last.
        const int16_t s = Shared().SubprojectCount;
        EXPECT_EQ(Shared().CurrentSubproject, 1);
        ASSERT_EQ(Shared().SubprojectTable[static_cast<size_t>(s)].NTasks,
                  static_cast<int16_t>(c.tasks.size()))
            << c.lines;
        for (size_t i = 0; i < c.tasks.size(); ++i) {
            const TaskRecord task =
                Work().all.tasks.Read(SlotRecordNumber(s, static_cast<int32_t>(i + 1)));
            EXPECT_EQ(TrimBlanks(task.Description), std::get<0>(c.tasks[i])) << c.lines;
            EXPECT_EQ(task.Row, std::get<1>(c.tasks[i])) << c.lines;
            EXPECT_EQ(task.Col, std::get<2>(c.tasks[i])) << c.lines;
        }
        EXPECT_GE(Shared().SubprojectTable[static_cast<size_t>(s)].NRows, c.labelRows) << c.lines;
    }
}

TEST_F(LpiTest, LongOutlinesAreCutToTheEntriesTasksAndRowsASubprojectHolds) {
    // The 210 pairs and 81 late lines make 501 lines after the title, which is enough for the
    // message about entries. The tasks and the 210 rows then exceed their own limits of 200, so
    // three boxes appear in that order.
    std::string many = "Title\r\n";
    for (int i = 1; i <= 210; ++i) {
        many += "Row " + std::to_string(i) + "\r\n\tTask " + std::to_string(i) + "\r\n";
    }
    for (int i = 0; i < 81; ++i) {
        many += "\tlate\r\n";
    }
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportLpiFile(File(many), 0).ok());
    const std::vector<ShownMessage>& shown = Boxes().Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].prompt, "File Not Fully Read - Too Many Entries.");
    EXPECT_EQ(shown[1].prompt, "Tasks limited to 200");
    EXPECT_EQ(shown[2].prompt, "Outlines limited to 200");
    EXPECT_EQ(Shared().TaskCount, 200);
    EXPECT_EQ(Shared().LabelRowCount, 200);
    // With 200 rows the last Row is 199. A task whose own row was cut must still lie in one that
    // exists.
    for (int32_t t = 1; t <= 200; ++t) {
        EXPECT_LT(CurrentTask(t).Row, 200);
    }
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportLpiFile(File("Title\r\n\t\t\t\t\tTop\r\n\t\t\t\t\t\tUnder\r\n"), 0).ok());
    // By its five tabs Top would be level 6, but levels stop at 5.
    EXPECT_EQ(CurrentLabel(1).level, 5);
}

TEST_F(LpiTest, AFileWithNothingAfterItsTitleChangesNothingAndTheScratchFileGoes) {
    for (const std::string content : {"", "Title only\r\n"}) {
        // A leftover scratch file must be gone even when the import is refused.
        std::ofstream(Folder() / "mindmap.dat") << "left by an earlier run";
        const std::string before = Snapshot();
        const Status status = ImportLpiFile(File(content), 0);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error(), "Nothing To read!");
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(std::filesystem::exists(Folder() / "mindmap.dat"));
    }
    const Status gone = ImportLpiFile(Folder() / "none.lpi", 0);
    EXPECT_EQ(gone.error(),
              "Cannot Open File\r\nFile may Be In Use By Another Application.\r\nCannot open " +
                  (Folder() / "none.lpi").string() + ": No such file or directory.");
}

}  // namespace
}  // namespace kv::test
