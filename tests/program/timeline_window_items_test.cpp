// Each newly bound menu item and button of the timeline window runs its command: clicked on an
// open project in the timeline window's task mode, it leaves the first effect that command
// shows, and an option leaves its line in the settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "app/view_keys.h"
#include "base/whole_file.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_recover.h"
#include "forms/f_report_generator.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "tests/support/ui_main_run.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

// Declared early because a case's check takes the fixture, while the fixture takes the case as its
// parameter.
class TimelineItemTest;

// One table row: the click runs the command on the opened project, and the check then looks for
// its effect. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct TimelineItemCase {
    const char* name;
    std::function<void()> click;
    std::function<void(TimelineItemTest&)> check;
};

// GoogleTest finds this function by its name and prints a failing case with it; without it the
// parameter would appear as raw bytes.
void PrintTo(const TimelineItemCase& row, std::ostream* out) {
    *out << row.name;
}

// Subproject "One" holds A, B and C; the services beyond the test's reach record their calls.
class TimelineItemTest : public OpenProjectTest<TestProgram>,
                         public ::testing::WithParamInterface<TimelineItemCase> {
  public:
    TimelineItemTest() {
        MakeProject("plan", {{"One", {Task("A", 0, 0), Task("B", 1, 0), Task("C", 2, 0)}, {}}});
        Shared().Rows = RowMode::Tasks;
        OpenTimelineView();
        // Cleared last, after the project is made and the view opened, so each row starts with no
        // change waiting to be saved.
        Shared().ProjectChanged = 0;
    }

    // The value of the settings file's line that starts with the key.
    std::string SettingsLine(const std::string& key) {
        // The file is read afresh at each call, so it shows what the command has just written. It
        // must exist, as the result is used without a test.
        const std::string text = *ReadWholeFile(Shared().ProgramFolder / kSettingsFileName);
        // Takes the first place where the key occurs. A missing key gives an empty text, which
        // makes a check for any non-empty part fail.
        const size_t at = text.find(key);
        if (at == std::string::npos) {
            return "";
        }
        // With "CritPath =" found at 0, the value starts at 10 and runs up to the line end. If no
        // line end follows, the count becomes huge and substr stops at the end of the text.
        const size_t from = at + key.size();
        return text.substr(from, text.find("\r\n", from) - from);
    }

    // Public, like SettingsLine, because the checks in the table are lambdas outside the class.
    bool Ended() const { return ProgramEnded(program_); }

    std::vector<std::string> calls;
};

// The settings line holds the text.
std::function<void(TimelineItemTest&)> Line(std::string key, std::string part) {
    // The lambda keeps its own copies of both strings, since it runs long after this call has
    // returned. On a failure it prints the value actually found.
    return [key = std::move(key), part = std::move(part)](TimelineItemTest& t) {
        EXPECT_NE(t.SettingsLine(key).find(part), std::string::npos) << t.SettingsLine(key);
    };
}

TEST_P(TimelineItemTest, RunsItsCommand) {
    const TimelineItemCase& row = GetParam();
    // By now the fixture's constructor has opened the project and the view, so the row acts on a
    // window in task mode.
    row.click();
    row.check(*this);
}

F_Timeline2Form& T() {
    return F_Timeline2();
}

// The summary window in place of the timeline window.
void ExpectSummaryShown(TimelineItemTest& t) {
    EXPECT_TRUE(t.calls.empty());
    EXPECT_TRUE(F_Summary().Visible());
    EXPECT_FALSE(T().Visible());
}

// Takes a pointer to the member, not the item itself. The table is built before any test runs, so
// the form may be looked up only when the row is clicked.
std::function<void()> Click(MenuItem F_Timeline2Form::*item) {
    return [item] { (F_Timeline2().*item).onClick(); };
}

// The export asks for its file; the test cancels the dialog.
std::function<void()> CancelledSave(MenuItem F_Timeline2Form::*item) {
    return [item] {
        // The cancel is queued first because the dialog opens inside onClick. The cast to a
        // reference throws if the platform's dialogs are not the queued ones, so a wrong set-up
        // cannot pass unnoticed.
        dynamic_cast<QueuedFileDialogs&>(*Platform().fileDialogs).QueueCancel();
        (F_Timeline2().*item).onClick();
    };
}

std::function<void(TimelineItemTest&)> SaveAsked(std::string filter) {
    return [filter](TimelineItemTest&) {
        const auto& requests = dynamic_cast<QueuedFileDialogs&>(*Platform().fileDialogs).Requests();
        // An assertion, not an expectation: it leaves the lambda when there is no request, so the
        // next line never reads an empty list.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].filter, filter);
    };
}

// The strip's buttons share one indexed control, so a row names its button by index. As in Click,
// the form is looked up only when the row runs.
std::function<void()> Press(int index) {
    return [index] { F_Timeline2().PB1(index).onClick(); };
}

// Rows with a plain effect check it in a lambda of their own; options go through Line and exports
// through SaveAsked. A new row needs only a name, a click and a check, and the fixture is built
// anew for each one.
const TimelineItemCase kTimelineItemCases[] = {
    {"New", Click(&F_Timeline2Form::m3_New),
     [](TimelineItemTest& t) { EXPECT_EQ(t.Shared().ProjectName, "new_proj"); }},
    {"Save", Click(&F_Timeline2Form::m3_Save),
     [](TimelineItemTest& t) {
         // The file is named after the project made in the constructor, "plan", and lies in the
         // test's folder.
         EXPECT_TRUE(std::filesystem::exists(t.Folder() / "plan.prm"));
         EXPECT_EQ(t.Shared().CallingFormName, "F_Main1");
     }},
    {"Csv", CancelledSave(&F_Timeline2Form::m3_ToSpreadsheetFile),
     SaveAsked("Comma-Delimited Spreadsheet Files (.csv)|*.CSV")},
    {"Mpx", CancelledSave(&F_Timeline2Form::m3_ToMSProjectFileMPX),
     SaveAsked("Microsoft Project MPX (.mpx)|*.mpx")},
    {"MsCsv", CancelledSave(&F_Timeline2Form::m3_ToMSProjectFile),
     SaveAsked("MS-project Spreadsheet Files (.csv)|*.csv")},
    {"Exit", Click(&F_Timeline2Form::m3_Exit),
     [](TimelineItemTest& t) {
         EXPECT_TRUE(t.calls.empty());
         EXPECT_TRUE(t.Ended());
     }},
    {"ReturnToSummary", Click(&F_Timeline2Form::m3_ReturnToSummary), ExpectSummaryShown},
    {"Top", [] { T().Command5.onClick(); }, ExpectSummaryShown},
    {"Resources", Click(&F_Timeline2Form::m3_ResourcesSummary),
     [](TimelineItemTest& t) {
         // Both the row mode and the item's tick are checked, as the menu must agree with the rows
         // shown.
         EXPECT_EQ(t.Shared().Rows, RowMode::Resources);
         EXPECT_TRUE(T().m3_ResourcesSummary.Checked());
     }},
    {"ResourcesByTask", Click(&F_Timeline2Form::m3_ResourcesByTask),
     [](TimelineItemTest& t) { EXPECT_EQ(t.Shared().Rows, RowMode::ResourcesByTask); }},
    {"Planning", Click(&F_Timeline2Form::m3_Planning),
     [](TimelineItemTest& t) {
         // Going to planning must change the view key and also swap the windows, so all three are
         // checked.
         EXPECT_EQ(t.Shared().ViewKey, ViewKeys::Entry);
         EXPECT_FALSE(T().Visible());
         EXPECT_TRUE(F_MAIN1().Visible());
     }},
    {"Pert", Click(&F_Timeline2Form::m3_PertChart),
     [](TimelineItemTest& t) {
         EXPECT_EQ(t.Shared().ViewKey, ViewKeys::Pert);
         EXPECT_FALSE(T().Visible());
     }},
    {"SetCalendar", Click(&F_Timeline2Form::m3_SetCalendar),
     [](TimelineItemTest&) {
         EXPECT_TRUE(F_Calendar().Visible());
         // The timeline window stays disabled while the calendar is open over it.
         EXPECT_FALSE(T().Enabled());
     }},
    {"AllCritical", Click(&F_Timeline2Form::m3_MarkAllCritical), Line("CritPath =", "allcritical")},
    {"NonCritical", Click(&F_Timeline2Form::m3_AllNonCritical), Line("CritPath =", "noncritical")},
    {"Important", Click(&F_Timeline2Form::m3_MarkImportant), Line("CritPath =", "important")},
    {"Levelling", Click(&F_Timeline2Form::m3_ResourceLevelingEnabled),
     Line("Flags1   =", "RESLVL_T,")},
    {"FileInUse", Click(&F_Timeline2Form::m3_IndicateFileInUse), Line("Flags2   =", "IFIU_T")},
    {"OutlineRows", Click(&F_Timeline2Form::m3_DisplaySummaryInformation),
     [](TimelineItemTest& t) {
         // The row does not assume which way the option stood before the click. It reads the
         // planning window's item and requires the timeline's own item and the settings line to
         // agree with it.
         const bool on = F_MAIN1().m1_TimelineDisplaySummaryInformation.Checked();
         EXPECT_EQ(T().m3_DisplaySummaryInformation.Checked(), on);
         // Line only builds the check, so it is called at once with the fixture. If the option is
         // on, the value must hold "TDSI_T,".
         Line("Flags1   =", on ? "TDSI_T," : "TDSI_F,")(t);
     }},
    {"Description", Click(&F_Timeline2Form::m3_ShowTaskDescription),
     [](TimelineItemTest& t) {
         const bool on = F_MAIN1().m1_TimelineShowTaskDescription.Checked();
         EXPECT_EQ(T().m3_ShowTaskDescription.Checked(), on);
         // The state is a single letter joined to the word, so an option that is on is looked for
         // as "SHOWTASKINTIMELINET".
         Line("misc16   =", std::string("SHOWTASKINTIMELINE") + (on ? "T" : "F"))(t);
     }},
    {"Completion", Click(&F_Timeline2Form::m3_MarkCompletion),
     [](TimelineItemTest& t) {
         const bool on = F_MAIN1().m1_TimeSheetMarkCompletion.Checked();
         EXPECT_EQ(T().m3_MarkCompletion.Checked(), on);
         Line("misc11   =", on ? "TSMC_True" : "TSMC_False")(t);
     }},
    {"ReportGenerator", Click(&F_Timeline2Form::m3_ReportGenerator),
     [](TimelineItemTest&) { EXPECT_TRUE(F_ReportGenerator().Visible()); }},
    {"DataRecovery", Click(&F_Timeline2Form::m3_DataRecovery),
     [](TimelineItemTest&) {
         EXPECT_TRUE(F_Recover().Visible());
         EXPECT_FALSE(T().Enabled());
     }},
    {"About", Click(&F_Timeline2Form::m3_About),
     [](TimelineItemTest& t) { EXPECT_EQ(t.Shared().CallingFormName, "F_Timeline2"); }},
    {"ButtonSave", Press(2),
     [](TimelineItemTest& t) { EXPECT_TRUE(std::filesystem::exists(t.Folder() / "plan.prm")); }},
    {"ButtonCosts", Press(6),
     [](TimelineItemTest&) {
         EXPECT_TRUE(T().Picture7.Visible());
         // The costs button must open the panel on its first tab, not merely show it.
         EXPECT_EQ(T().SSTab1.Tab(), 0);
     }},
    {"ButtonPlanning", Press(8),
     [](TimelineItemTest& t) { EXPECT_EQ(t.Shared().ViewKey, ViewKeys::Entry); }},
    {"ButtonCalendar", Press(9), [](TimelineItemTest&) { EXPECT_TRUE(F_Calendar().Visible()); }},
    {"ButtonPert", Press(11),
     [](TimelineItemTest& t) { EXPECT_EQ(t.Shared().ViewKey, ViewKeys::Pert); }},
    {"ButtonHelpWithoutFile",
     [] {
         // The note about the missing file is a message box, so its answer has to be waiting
         // before the button is pressed.
         dynamic_cast<QueuedMessageBoxes&>(*Platform().messageBox).QueueAnswer(answer::kOk);
         F_Timeline2().PB1(12).onClick();
     },
     [](TimelineItemTest&) {
         const auto& shown = dynamic_cast<QueuedMessageBoxes&>(*Platform().messageBox).Shown();
         // Stops here if no box came, since the next line reads the first one.
         ASSERT_EQ(shown.size(), 1u);
         // Only the start of the prompt is compared; what follows it is left open.
         EXPECT_TRUE(shown[0].prompt.starts_with("No help file is installed"));
     }},
};

// The table must stand above this line. Each row becomes a test of its own, such as
// TimelineWindow/TimelineItemTest.RunsItsCommand/New, which can be run alone by that name.
INSTANTIATE_TEST_SUITE_P(TimelineWindow, TimelineItemTest, ::testing::ValuesIn(kTimelineItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
