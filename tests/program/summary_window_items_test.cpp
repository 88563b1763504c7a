// Each menu item and toolbar button of the summary window runs its command: clicked on an open
// project shown in the summary window, it leaves the first effect that command shows, and an
// option leaves its check marks on the windows it names and its line in the settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "base/whole_file.h"
#include "files/files_state.h"
#include "files/recent_projects.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_recover.h"
#include "forms/f_report_generator.h"
#include "forms/f_sort.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/schedule/schedule_state.h"
#include "platform/file_dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "program/summary_window_buttons.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/summary/summary_commands.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

// A table of rows drives one parameterised test: each row clicks an item or button of the summary
// window and then checks what the command left behind. Small factories build most of those steps
// as closures, which look up windows only when the row runs. The fixture opens a project with two
// subprojects and shows the summary before each test. Message boxes and file dialogs are answered
// from queues, so an answer has to be queued before the click that needs it. The cases after the
// table cover what takes more setup: refused levelling, the recent list, and the filed and printed
// summary.
class SummaryItemTest;

// Both functions receive the running fixture as an argument, because the table is built before any
// fixture exists. A reference to the class in a signature needs only its declaration.
struct ItemCase {
    const char* name;
    std::function<void(SummaryItemTest&)> click;
    std::function<void(SummaryItemTest&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name in its
// messages instead of the bytes of the struct.
void PrintTo(const ItemCase& row, std::ostream* out) {
    *out << row.name;
}

// Subprojects "One" and "Two" shown in the summary.
class SummaryItemTest : public OpenProjectTest<TestProgram>,
                        public ::testing::WithParamInterface<ItemCase> {
  public:
    SummaryItemTest() {
        MakeProject("plan", {{"One", {Task("A", 0, 0)}, {}}, {"Two", {Task("B", 0, 0)}, {}}});
        ShowSummaryView();
        // Clears any change mark left by building the project, so that commands such as New, whose
        // row queues no answer, start from a project without unsaved changes.
        Shared().ProjectChanged = 0;
    }

    // Returns what follows the key up to the end of its line, or an empty text when the key is
    // absent. The key must include its padding and equals sign: for "Flags1   =RESLVL_T," the
    // result is "RESLVL_T,". On a last line without a line break the count becomes larger than
    // what is left, and substr stops at the end of the text.
    std::string SettingsLine(const std::string& key) {
        const std::string text = *ReadWholeFile(Shared().ProgramFolder / kSettingsFileName);
        const size_t at = text.find(key);
        if (at == std::string::npos) {
            return "";
        }
        const size_t from = at + key.size();
        return text.substr(from, text.find("\r\n", from) - from);
    }
};

F_SummaryForm& S() {
    return F_Summary();
}

// A pointer to member names the item without needing a window, since the table is filled during
// static initialisation. The handler is called directly, so a row tests the command and not
// whether the item can be clicked at that moment.
std::function<void(SummaryItemTest&)> Click(MenuItem F_SummaryForm::*item) {
    return [item](SummaryItemTest&) { (F_Summary().*item).onClick(); };
}

// Hands the key to the function that runs the button's command; the toolbar control itself is not
// pressed.
std::function<void(SummaryItemTest&)> Press(const char* key) {
    return [key](SummaryItemTest&) { PressSummaryToolButton(key); };
}

// Cancel is queued first, so the command gets as far as asking for a file name and then gives up.
// The dialog request stays recorded, and Asked reads it afterwards. The cast reaches the queue of
// the test's dialogs behind the platform interface, and throws if other dialogs are installed.
std::function<void(SummaryItemTest&)> CancelledSave(MenuItem F_SummaryForm::*item) {
    return [item](SummaryItemTest&) {
        dynamic_cast<QueuedFileDialogs&>(*Platform().fileDialogs).QueueCancel();
        (F_Summary().*item).onClick();
    };
}

// The count is asserted before the first request is read, so a command that asked for nothing
// fails here instead of indexing an empty list. The filter identifies which export opened the
// dialog.
std::function<void(SummaryItemTest&)> Asked(std::string filter) {
    return [filter](SummaryItemTest&) {
        const auto& requests = dynamic_cast<QueuedFileDialogs&>(*Platform().fileDialogs).Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].filter, filter);
    };
}

// The marks of one option on the main, summary and timeline windows.
std::function<void(SummaryItemTest&)> Marks(MenuItem F_MAIN1Form::*main,
                                            MenuItem F_SummaryForm::*summary,
                                            MenuItem F_Timeline2Form::*timeline, bool mainOn,
                                            bool timelineOn) {
    // Everything is captured by value, because the factory's parameters are gone by the time the
    // row runs. The main and summary windows share one expected mark, while the timeline has its
    // own: after Euro the first two are marked and the timeline still has its dollar mark.
    return [=](SummaryItemTest&) {
        EXPECT_EQ((F_MAIN1().*main).Checked(), mainOn);
        EXPECT_EQ((F_Summary().*summary).Checked(), mainOn);
        EXPECT_EQ((F_Timeline2().*timeline).Checked(), timelineOn);
    };
}

// GoogleTest builds a new fixture for each row, so a row must queue its own answers and cannot
// rely on an earlier one.
const ItemCase kItemCases[] = {
    {"New", Click(&F_SummaryForm::m2_New),
     [](SummaryItemTest& t) {
         EXPECT_EQ(t.Shared().ProjectName, "new_proj");
         EXPECT_TRUE(S().Visible());
     }},
    {"Save", Click(&F_SummaryForm::m2_Save),
     [](SummaryItemTest& t) {
         EXPECT_TRUE(std::filesystem::exists(t.Folder() / "plan.prm"));
         EXPECT_EQ(t.Shared().CallingFormName, "F_Summary");
     }},
    {"SaveAs", CancelledSave(&F_SummaryForm::m2_SaveAs), Asked("Project Files (.prm)|*.PRM")},
    {"Csv", CancelledSave(&F_SummaryForm::m2_Spreadsheet),
     Asked("Comma-Delimited Spreadsheet Files (.csv)|*.CSV")},
    {"MsCsv", CancelledSave(&F_SummaryForm::m2_ExportToSpreadsheet),
     Asked("MS-project Spreadsheet Files (.csv)|*.csv")},
    {"Mpx", CancelledSave(&F_SummaryForm::m2_ExportToMPX),
     Asked("Microsoft Project MPX (.mpx)|*.mpx")},
    {"Tasks", Click(&F_SummaryForm::m2_Timeline),
     [](SummaryItemTest& t) {
         // State flags like this one are integers in which -1 means set and 0 means clear, so a
         // comparison with true, which converts to 1, would fail.
         EXPECT_EQ(t.Shared().SummaryRowsMode, -1);
         EXPECT_TRUE(F_MAIN1().Visible());
         EXPECT_FALSE(S().Visible());
         // Marks only returns a function; the trailing (t) runs it. Without that call nothing
         // would be checked.
         Marks(&F_MAIN1Form::m1_TimeSheetTasks, &F_SummaryForm::m2_Timeline,
               &F_Timeline2Form::m3_TimelineTasks, true, true)(t);
     }},
    {"Resources", Click(&F_SummaryForm::m2_TimelineResources),
     [](SummaryItemTest& t) {
         EXPECT_EQ(t.Shared().Rows, RowMode::Resources);
         Marks(&F_MAIN1Form::m1_TimeSheetResources, &F_SummaryForm::m2_TimelineResources,
               &F_Timeline2Form::m3_ResourcesSummary, true, true)(t);
     }},
    {"SetCalendar", Click(&F_SummaryForm::m2_Calendar),
     [](SummaryItemTest&) {
         EXPECT_TRUE(F_Calendar().Visible());
         EXPECT_FALSE(S().Enabled());
     }},
    {"Levelling", Click(&F_SummaryForm::m2_ResourceLevelingEnabled),
     [](SummaryItemTest& t) {
         Marks(&F_MAIN1Form::m1_ResourceLevelingEnabled, &F_SummaryForm::m2_ResourceLevelingEnabled,
               &F_Timeline2Form::m3_ResourceLevelingEnabled, true, true)(t);
         // The line can hold several flags, each closed by a comma, so the flag is searched for
         // within it. Finding it here, with no exit in between, shows that the click itself saves
         // the settings.
         EXPECT_NE(t.SettingsLine("Flags1   =").find("RESLVL_T,"), std::string::npos);
     }},
    {"Euro",
     [](SummaryItemTest& t) {
         // This command shows a message box, so its answer is queued before the handler runs.
         t.Boxes().QueueAnswer(answer::kOk);
         F_Summary().m2_Euro.onClick();
     },
     [](SummaryItemTest& t) {
         Marks(&F_MAIN1Form::m1_Euro, &F_SummaryForm::m2_Euro, &F_Timeline2Form::m3_Euro, true,
               false)(t);
         Marks(&F_MAIN1Form::m1_DollarSign, &F_SummaryForm::m2_DollarSign,
               &F_Timeline2Form::m3_Dollarsign, false, true)(t);
         // A single byte, 0x80, which is the euro sign in Windows-1252; the UTF-8 form would be
         // three bytes and would not match.
         EXPECT_EQ(t.Shared().Options.Currency.Symbol, "\x80");
     }},
    {"NoCurrency", Click(&F_SummaryForm::m2_NoCurrency),
     [](SummaryItemTest& t) { EXPECT_EQ(t.Shared().Options.Currency.Symbol, " "); }},
    {"After", Click(&F_SummaryForm::m2_CurrencySymbolAfterValue),
     Marks(&F_MAIN1Form::m1_CurrencySymbolAfterValue, &F_SummaryForm::m2_CurrencySymbolAfterValue,
           &F_Timeline2Form::m3_CurrencySymbolAfterValue, true, false)},
    {"HintBar", Click(&F_SummaryForm::m2_ShowHintBar),
     [](SummaryItemTest&) {
         EXPECT_FALSE(F_MAIN1().m1_ShowHintBar.Checked());
         EXPECT_FALSE(S().m2_ShowHintBar.Checked());
     }},
    {"FileInUse", Click(&F_SummaryForm::m2_IndicateFileInUse),
     Marks(&F_MAIN1Form::m1_IndicateFileInUse, &F_SummaryForm::m2_IndicateFileInUse,
           &F_Timeline2Form::m3_IndicateFileInUse, true, true)},
    {"ReportGenerator", Click(&F_SummaryForm::m2_reportgenerator),
     [](SummaryItemTest& t) {
         EXPECT_TRUE(F_ReportGenerator().Visible());
         EXPECT_EQ(t.Shared().CallingFormName, "F_Summary");
     }},
    {"SetOrder", Click(&F_SummaryForm::m1_SetOrder),
     [](SummaryItemTest&) {
         EXPECT_TRUE(F_Sort().Visible());
         EXPECT_FALSE(S().Enabled());
     }},
    {"DataRecovery", Click(&F_SummaryForm::m2_DataRecovery),
     [](SummaryItemTest&) {
         EXPECT_TRUE(F_Recover().Visible());
         EXPECT_FALSE(S().Enabled());
     }},
    {"About", Click(&F_SummaryForm::m2_About),
     [](SummaryItemTest& t) { EXPECT_EQ(t.Shared().CallingFormName, "F_Summary"); }},
    {"ButtonSave", Press("save"),
     [](SummaryItemTest& t) { EXPECT_TRUE(std::filesystem::exists(t.Folder() / "plan.prm")); }},
    {"ButtonCost", Press("cost"),
     [](SummaryItemTest& t) {
         EXPECT_TRUE(F_Timeline2().Picture7.Visible());
         EXPECT_TRUE(F_Timeline2().Visible());
         EXPECT_FALSE(S().Visible());
         EXPECT_EQ(t.Shared().Rows, RowMode::Tasks);
         EXPECT_EQ(t.Shared().StartViewTracking, -1);
     }},
    {"ButtonResources", Press("resources"),
     [](SummaryItemTest&) { EXPECT_EQ(F_Timeline2().SSTab1.Tab(), 2); }},
    {"ButtonCalendar", Press("calendar"),
     [](SummaryItemTest&) { EXPECT_TRUE(F_Calendar().Visible()); }},
    {"ButtonTimeline", Press("timeline"),
     [](SummaryItemTest& t) {
         EXPECT_TRUE(F_MAIN1().Visible());
         // With a start position of 0, rfind can match only at the beginning, so this is a prefix
         // test: 0 when the caption begins with "plan / ", npos otherwise.
         EXPECT_EQ(F_MAIN1().Caption().rfind("plan / ", 0), 0u) << F_MAIN1().Caption();
         EXPECT_EQ(t.Shared().SummaryRowsMode, -1);
     }},
    {"ButtonPrint", Press("print"),
     [](SummaryItemTest&) { EXPECT_TRUE(F_ReportGenerator().Visible()); }},
    {"ButtonHelpWithoutFile",
     [](SummaryItemTest& t) {
         t.Boxes().QueueAnswer(answer::kOk);
         PressSummaryToolButton("help");
     },
     [](SummaryItemTest& t) {
         EXPECT_TRUE(S().Visible());
         ASSERT_EQ(t.Boxes().Shown().size(), 1u);
         EXPECT_TRUE(t.Boxes().Shown()[0].prompt.starts_with("No help file is installed"));
     }},
};

// A failed ASSERT inside a row's function leaves only that function, so the check still runs after
// a click that failed that way.
TEST_P(SummaryItemTest, RunsItsCommand) {
    const ItemCase& row = GetParam();
    row.click(*this);
    row.check(*this);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(SummaryWindow, SummaryItemTest, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F on the parameterised fixture runs once and has no row, so GetParam must not be called in
// this case or those below.
TEST_F(SummaryItemTest, LevellingIsRefusedWithTheNoteWhileATaskIsAsLateAsPossible) {
    TaskRecord task = work_.all.tasks.Read(1);
    task.Asap = 0;
    // The record was read into a local variable, so the changed Asap has to be written back before
    // the command can see it.
    work_.all.tasks.Write(1, task);
    Boxes().QueueAnswer(answer::kOk);
    F_Summary().m2_ResourceLevelingEnabled.onClick();
    EXPECT_EQ(Boxes().Shown().back().title, "Note");
    EXPECT_FALSE(F_Summary().m2_ResourceLevelingEnabled.Checked());
    EXPECT_NE(Schedule().LevellingEnabled, -1);
}

TEST_F(SummaryItemTest, TheHistoryItemsFollowTheRecentList) {
    // With a single entry in the list, the first history item shows the same caption as in the
    // main window and the second stays hidden.
    ASSERT_TRUE(AddHistoryEntry({"/x/", "alpha", "prm", ""}));
    EXPECT_TRUE(F_Summary().m2_history1.Visible());
    EXPECT_EQ(F_Summary().m2_history1.Caption(), F_MAIN1().m1_History1.Caption());
    EXPECT_FALSE(F_Summary().m2_history2.Visible());
}

TEST_F(SummaryItemTest, TheSummaryOfTheSelectedSubprojectIsFiledWithItsCommentsWrapped) {
    // The first line is 45 letters plus " tail", 50 characters in all. The filed text breaks it at
    // the blank and keeps the typed line break, which gives three lines, each indented by five
    // blanks.
    S().Text2.SetText(std::string(45, 'w') + " tail\r\nsecond line");
    // Shift adds no character, so the text stays as set while the box still receives a key press.
    S().Text2.typeKey(Key::Shift);
    Boxes().QueueAnswer(answer::kOk);
    FileCurrentSummary();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"Project Summary Saved to file\r\nSUMMARY.TXT", 0, "Sent to File"}));
    // The message names the file in capitals, but it is opened here in lower case, which matters
    // where file names are case-sensitive.
    const std::string text = *ReadWholeFile(Shared().ProgramFolder / "summary.txt");
    EXPECT_EQ(text.substr(0, 4), "\r\n\r\n");
    EXPECT_NE(text.find("     Project = One title\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("     " + std::string(45, 'w') + "\r\n     tail\r\n     second line\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Start Date = "), std::string::npos);
}

TEST_F(SummaryItemTest, TheSummaryIsPrintedInPortraitAndThePrinterKeepsItsOrientation) {
    PrinterInfo printer;
    printer.deviceName = "Office";
    printer.paperSizes = {paper::kLetter};
    // The printer starts in landscape, so a portrait page can come only from the print command,
    // and landscape at the end shows that the setting was put back.
    printer.orientation = kLandscape;
    FakePrinters& printers = program_.Windows().printers;
    printers.Install(printer);
    ASSERT_TRUE(Platform().printer->SelectPrinter("Office"));
    PrintCurrentSummary();
    ASSERT_EQ(printers.Documents().size(), 1u);
    const PrintedPage& page = printers.Documents().back().pages.at(0);
    EXPECT_EQ(page.orientation, kPortrait);
    std::vector<std::string> texts;
    for (const DrawItem& item : page.items) {
        // A page mixes several kinds of drawn item; get_if gives null for those that are not text,
        // and they are skipped.
        if (const auto* text = std::get_if<DrawnText>(&item)) {
            texts.push_back(text->text);
        }
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "     Project = One title"), texts.end());
    EXPECT_EQ(Platform().printer->Orientation(), kLandscape);
}

}  // namespace
}  // namespace kv::test
