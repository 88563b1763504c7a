/*
 * Drives the one form that serves both exporting and deleting subprojects, through its tick boxes
 * and buttons. Tests build a project, open the form in one of the two modes, tick boxes and press
 * Continue, then compare the message boxes, the shared state and the links between subprojects.
 * Answers and file choices are queued before the click that uses them, because the click runs the
 * whole operation.
 */
#include "ui/subprojects/export_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "files/files_state.h"
#include "forms/f_export.h"
#include "model/tasks/subproject_slots.h"
#include "tests/ui/subprojects/subproject_operations_fixture.h"

namespace kv::test {
namespace {

// Adds the three-subproject project and the handling of the form to the shared fixture.
// Subprojects are numbered from 1 but the boxes from 0, so subproject s is box s - 1.
class ExportDialogTest : public SubprojectOperationsTest {
  protected:
    // Three subprojects; subproject 1 links to task 5 of subproject 3 and task 1 of 2.
    void ThreeSubprojects(int16_t current = 1) {
        SubprojectPlan first = Plan("Alpha", 2, 1);
        // A link to another subproject is 200 times its number plus the task: 605 is 200 * 3 + 5
        // and 401 is 200 * 2 + 1. Removing subproject 2 must therefore renumber the first link and
        // drop the second.
        first.tasks[0].predecessors = {605, 401};
        MakeProject("Whole", {first, Plan("Beta", 3, 1), Plan("Gamma", 5, 1)});
        Shared().CurrentSubproject = current;
        LoadSubproject(current);
    }
    void Tick(std::initializer_list<int> subprojects) {
        F_ExportForm& dialog = F_Export();
        // All five boxes are cleared first because export mode opens with the current subproject
        // ticked; what is ticked afterwards is exactly the given list.
        for (int s = 1; s <= 5; ++s) {
            dialog.Check1(s - 1).SetValue(CheckState::Unchecked);
        }
        for (int s : subprojects) {
            dialog.Check1(s - 1).SetValue(CheckState::Checked);
        }
    }
    // A failed ASSERT here leaves only this helper, and the calling test runs on.
    void Continue() { ASSERT_TRUE(F_Export().Command1(0).click()); }
    std::vector<std::string> VisibleCaptions() {
        std::vector<std::string> captions;
        for (int i = 0; i < 5; ++i) {
            const CheckBox& box = F_Export().Check1(i);
            // A hidden box is marked with a leading "-", so one comparison covers both captions
            // and visibility.
            captions.push_back(box.Visible() ? box.Caption() : "-" + box.Caption());
        }
        return captions;
    }
};

TEST_F(ExportDialogTest, ExportModeTicksTheCurrentSubprojectAndShowsOnlyUsedBoxes) {
    ThreeSubprojects(2);
    ShowExportSubprojectsDialog();
    EXPECT_TRUE(F_Export().Visible());
    // The main form is disabled while the dialog is up, and each way out of the dialog has to
    // enable it again.
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_EQ(F_Export().Label1.Caption(), "Select One or More Subproject(s) to Export");
    EXPECT_EQ(VisibleCaptions(), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "-", "-"}));
    // Current subproject 2 is box 1.
    EXPECT_EQ(F_Export().Check1(1).Value(), CheckState::Checked);
    EXPECT_EQ(F_Export().Check1(0).Value(), CheckState::Unchecked);

    ASSERT_TRUE(F_Export().Command1(1).click());
    EXPECT_FALSE(F_Export().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

// Delete mode cannot start with the current subproject ticked, since deleting that one is refused.
TEST_F(ExportDialogTest, DeleteModeTicksNothing) {
    ThreeSubprojects(2);
    ShowDeleteSubprojectsDialog();
    EXPECT_EQ(F_Export().Label1.Caption(), "Select One or More Subproject(s) to Delete");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(F_Export().Check1(i).Value(), CheckState::Unchecked) << i;
    }
    EXPECT_TRUE(F_Export().close());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

TEST_F(ExportDialogTest, OneSubprojectOpensNoDialog) {
    MakeProject("Single", {Plan("Only", 1, 1)});
    // One answer for each of the two message boxes, export's first and then delete's.
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    ShowExportSubprojectsDialog();
    ShowDeleteSubprojectsDialog();
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Nothing to Export. \r\nNumber of SubProjects = 1",
                                        "Can't Delete Single SubProject."}));
    EXPECT_FALSE(F_Export().Visible());
}

// One refused choice: the mode, the current subproject, the ticked subprojects counted from 1, and
// the message expected. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct RefusalCase {
    const char* name;
    bool exporting;
    int16_t current;
    std::vector<int> ticked;
    const char* text;
};

class ExportRefusalTest : public ExportDialogTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

// Takes a snapshot before the dialog opens and compares it after the refusal, which also closes
// the dialog and enables the main form again.
TEST_P(ExportRefusalTest, RefusesAndChangesNothing) {
    const RefusalCase& row = GetParam();
    ThreeSubprojects(row.current);
    const std::string before = Snapshot();
    row.exporting ? ShowExportSubprojectsDialog() : ShowDeleteSubprojectsDialog();
    F_ExportForm& dialog = F_Export();
    for (int i = 0; i < 5; ++i) {
        dialog.Check1(i).SetValue(CheckState::Unchecked);
    }
    for (int s : row.ticked) {
        dialog.Check1(s - 1).SetValue(CheckState::Checked);
    }
    Boxes().QueueAnswer(answer::kOk);
    Continue();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{row.text}));
    EXPECT_EQ(Boxes().Shown()[0].title, "Warning");
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_EQ(Snapshot(), before);
}

// Two rows also settle which rule comes first. DeleteAll ticks the current subproject 1 as well,
// yet the message is about deleting all; ExportNothing leaves the current one unticked, yet the
// message is that nothing is selected.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportRefusalTest,
    ::testing::Values(
        RefusalCase{"ExportNothing", true, 1, {}, "No SubProjects Selected"},
        RefusalCase{"DeleteNothing", false, 1, {}, "No SubProjects Selected"},
        RefusalCase{"ExportAll",
                    true,
                    1,
                    {1, 2, 3},
                    "Can't Export All Subprojects at Once.\r\nUse:  File, Save As"},
        RefusalCase{"DeleteAll", false, 1, {1, 2, 3}, "Can't Delete All Subprojects."},
        RefusalCase{
            "ExportWithoutCurrent", true, 1, {2}, "Current Subproject Must Be Part of Export."},
        RefusalCase{"DeleteCurrent", false, 2, {2}, "Current Subproject Cannot be Deleted."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(ExportDialogTest, DeleteKeepsTheOthersRenumberedAndMarksTheProjectChanged) {
    ThreeSubprojects(1);
    Shared().ResourceCount = 1;
    // One known resource, so that the list can be seen to survive the delete, which goes through a
    // scratch file.
    Shared().ProjectResources[1] = {1, FixedText("Mason", 30), {12, 0}, 0};
    const FilePathParts file = Shared().ProjectFile;
    ShowDeleteSubprojectsDialog();
    Tick({2});

    Continue();

    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Shared().SubprojectCount, 2);
    EXPECT_EQ(TrimBlanks(Shared().SubprojectTable[2].Name), "Gamma");
    // Gamma moves from number 3 to 2, so 605 becomes 200 * 2 + 5 = 405. The link to the deleted
    // Beta becomes 0, an empty slot.
    EXPECT_EQ(AllLinks(1, 1).words[1], 405);
    EXPECT_EQ(AllLinks(1, 1).words[2], 0);
    // The result is written to the scratch file and not under the project's own name; the project
    // still keeps its name and path, and counts as changed.
    EXPECT_TRUE(std::filesystem::exists(Folder() / "xtdel.prm"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Whole.prm"));
    EXPECT_EQ(Shared().ProjectName, "Whole");
    EXPECT_EQ(Shared().ProjectFile, file);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // The resource list came back from beside the scratch file.
    EXPECT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(Files().SaveAsShowsDialog, -1);
    // Every subproject slot up to the maximum is flagged, not just the two still in use.
    for (int16_t s = 1; s <= Shared().MaxSubprojects; ++s) {
        ASSERT_EQ(Shared().SubprojectSaveFlags[static_cast<size_t>(s)], -1) << s;
    }
}

TEST_F(ExportDialogTest, ExportAsksTheSaveQuestionThenOpensTheWrittenFile) {
    ThreeSubprojects(1);
    Shared().ProjectChanged = -1;
    Files().IndicateFileInUse = -1;
    ShowExportSubprojectsDialog();
    Tick({1, 3});
    // The question about unsaved changes comes before the file dialog. Answering No lets the
    // export go on without saving.
    Boxes().QueueAnswer(answer::kNo);
    Dialogs().QueueChoice(InFolder("Part.prm"));

    Continue();

    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Save Changes to Whole ?"}));
    // The written file is now the open project: subprojects 1 and 3 are its 1 and 2, which turns
    // link 605 into 405 and empties the link to the subproject left out.
    EXPECT_EQ(Shared().SubprojectCount, 2);
    EXPECT_EQ(Shared().ProjectName, "Part");
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_EQ(AllLinks(1, 1).words[1], 405);
    EXPECT_EQ(AllLinks(1, 1).words[2], 0);
    EXPECT_EQ(F_MAIN1().Caption(), "Part\\Alpha               ");
}

// The user can back out at the save question or, after answering No there, in the file dialog.
// Both must leave the records, the name and the changed flag as they were.
TEST_F(ExportDialogTest, ACancelledSaveStopsTheExport) {
    for (bool cancelQuestion : {true, false}) {
        SCOPED_TRACE(cancelQuestion);
        ThreeSubprojects(1);
        Shared().ProjectChanged = -1;
        const std::string before = ProjectRecords();
        ShowExportSubprojectsDialog();
        // The current subproject is ticked, so the export gets past the refusals and reaches the
        // save question.
        Tick({1});
        if (cancelQuestion) {
            Boxes().QueueAnswer(answer::kCancel);
        } else {
            Boxes().QueueAnswer(answer::kNo);
            Dialogs().QueueCancel();
        }
        Continue();
        EXPECT_EQ(ProjectRecords(), before);
        EXPECT_EQ(Shared().ProjectName, "Whole");
        EXPECT_EQ(Shared().ProjectChanged, -1);
        EXPECT_TRUE(F_MAIN1().Enabled());
        // Answers still queued must not reach the next pass.
        Boxes().DiscardQueuedAnswers();
    }
}

// The form has five boxes, so subprojects 6 and 7 can't be ticked. Export then refuses because
// current subproject 6 is not part of it, while delete may go ahead for the same reason.
TEST_F(ExportDialogTest, SubprojectsBeyondTheFifthCountAsUnticked) {
    std::vector<SubprojectPlan> plans;
    for (int s = 1; s <= 7; ++s) {
        plans.push_back(Plan("Sub " + std::to_string(s), 1, 1));
    }
    MakeProject("Seven", plans);
    Shared().CurrentSubproject = 6;
    LoadSubproject(6);

    ShowExportSubprojectsDialog();
    Tick({1});
    Boxes().QueueAnswer(answer::kOk);
    Continue();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Current Subproject Must Be Part of Export."}));

    ShowDeleteSubprojectsDialog();
    Tick({1, 2});
    Continue();
    // Deleting 1 and 2 of seven leaves five, and the old numbers 3 to 7 become 1 to 5.
    EXPECT_EQ(Shared().SubprojectCount, 5);
    EXPECT_EQ(TrimBlanks(Shared().SubprojectTable[1].Name), "Sub 3");
    EXPECT_EQ(TrimBlanks(Shared().SubprojectTable[5].Name), "Sub 7");
}

}  // namespace
}  // namespace kv::test
