// Loading and saving the settings: what each value read sets on the windows and in the
// subsystems, the defaults without a file, and a file that survives a run unchanged.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/whole_file.h"
#include "files/files_state.h"
#include "files/save_settings.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_report_generator.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_state.h"
#include "model/schedule/schedule_state.h"
#include "program/load_settings.h"
#include "tests/program/startup_fixture.h"
#include "ui/main/shut_down.h"

namespace kv {
namespace {

using test::StartupTest;

// Splits on CRLF, so "a\r\n\r\nb" gives "a", "" and "b". A CRLF at the very end closes the last
// line and adds no empty one, which is why a file of 90 terminated lines counts as 90. Empty text
// gives no lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find("\r\n", from);
        // A last piece without a CRLF runs to the end of the text. The step of two below then puts
        // from past the end, which stops the loop.
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// The file with the value of one line (numbered from 1) replaced.
std::string FileWith(const std::string& file, int line, const std::string& value) {
    // The line number must lie between 1 and the number of lines; nothing here checks it.
    std::vector<std::string> lines = LinesOf(file);
    lines[line - 1] = lines[line - 1].substr(0, 10) + value;
    std::string text;
    for (const std::string& each : lines) {
        // The last line gets its CRLF too, so the result has the same shape as the text that was
        // split.
        text += each + "\r\n";
    }
    return text;
}

// Starts from the text of the default settings, so a test that changes one line can put any
// difference from the defaults down to that line.
std::string DefaultFileWith(int line, const std::string& value) {
    return FileWith(SettingsFileText(DefaultSettings({})), line, value);
}

// An alias of the fixture under its own name, so that these tests are grouped and can be filtered
// as Settings.
class Settings : public StartupTest {};

TEST_F(Settings, WithoutAFileEveryOptionHasItsDefaultAndNothingIsShown) {
    Start();
    const F_MAIN1Form& main = F_MAIN1();
    EXPECT_TRUE(main.m1_DollarSign.Checked());
    EXPECT_TRUE(F_Summary().m2_DollarSign.Checked());
    EXPECT_TRUE(F_Timeline2().m3_Dollarsign.Checked());
    EXPECT_EQ(Shared().Options.Currency.Symbol, "$");
    EXPECT_TRUE(main.m1_TimeSheetTasks.Checked());
    EXPECT_EQ(Shared().Rows, RowMode::Tasks);
    EXPECT_TRUE(main.m1_CP_Normal.Checked());
    EXPECT_TRUE(F_Timeline2().m3_NormalCriticalPath.Checked());
    EXPECT_EQ(Shared().Options.TaskNumberingStyle, 1);
    // These options hold -1 for on and 0 for off, so they are compared with numbers and not with
    // EXPECT_TRUE.
    EXPECT_EQ(Shared().Options.InfoBoxDescription, -1);
    EXPECT_EQ(Shared().Options.InfoBoxStartDate, -1);
    EXPECT_EQ(Shared().Options.InfoBoxEndDate, -1);
    EXPECT_EQ(Shared().Options.InfoBoxDuration, 0);
    EXPECT_EQ(F_Summary().Width(), 9600);
    EXPECT_EQ(F_Summary().Height(), 7200);
    // Without a saved place the window is centred: (15360 - 9600) / 2 = 2880 from the left and
    // (11520 - 7200) / 2 = 2160 from the top.
    EXPECT_EQ(F_Summary().Left(), (1024 * 15 - 9600) / 2);
    EXPECT_EQ(F_Summary().Top(), (768 * 15 - 7200) / 2);
    EXPECT_EQ(F_Timeline2().Width(), 9600);
    EXPECT_EQ(F_Timeline2().Picture5.Width(), 3525);
    EXPECT_EQ(Shared().Options.TimelineLayoutEnabled, -1);
    EXPECT_TRUE(program.Windows().messageBoxes.Shown().empty());
    // Starting without a file must not create one; the next test shows that leaving the program
    // does.
    EXPECT_FALSE(ProgramFileExists("kesvan.prf"));
}

TEST_F(Settings, ExitFromThePlanningViewWritesTheDefaultFile) {
    Start();
    ExitProgram();
    const std::vector<std::string> lines = LinesOf(ReadProgramFile("kesvan.prf"));
    // An assertion and not an expectation, because the checks below index up to lines[89] and
    // would read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 90u);
    const std::vector<std::string> expected = {
        "Currency =$",
        "PgOrient =landscape",
        "PgSize   =A",
        "misc4    =days",
        "misc5    =MPCC_False",
        "misc6    =MGCC_False",
        "misc7    =MECC_False",
        "misc8    =SND_True",
        "misc9    =PLF_True",
        "misc10   =Days",
        "misc11   =TSMC_False",
        "misc12   =AFTS_False",
        "misc13   =TSTASK",
        "misc14   = 0",
        "misc15   =SHOWHINTBART",
        "misc16   =SHOWTASKINTIMELINEFSHOWTASKINTIMELINESTARTENDFSHOWTASKINTIMELINEDURATIONF"
        "SHOWTASKINTIMELINENOTESF",
        "CritPath =normal",
        "misc18   =OUTLINEPRINTHOURSF",
        "InfoBox  =ShowLargeFloatBoxT_YYNYNNN",
        "asap     =SHOWASAPF",
        "LabelInfo=LabelInfo1=Label1LabelInfo2=Label2LabelInfo3=Label3LabelInfo4=Label4",
    };
    // Each line is compared on its own, and the message counts from 1, the same numbering that
    // FileWith and the table of values use.
    for (size_t line = 0; line < expected.size(); ++line) {
        EXPECT_EQ(lines[line], expected[line]) << "line " << line + 1;
    }
    // The first token follows the numbering style, which its own service sets.
    EXPECT_EQ(lines[21].substr(lines[21].find("ADP_")),
              "ADP_T,CURB_T,AUTOR_T,SFTN_T,RESLVL_F,HPRF_T,TNSTYLE1,");
    EXPECT_EQ(lines[22], "Flags2   =VIEW_START:entryVIEW_ENDIFIU_F,");
    EXPECT_EQ(lines[23], "tl_hgt   =7200");
    EXPECT_EQ(lines[24], "tl_wdth  =9600");
    EXPECT_EQ(lines[25], "tl_div   =3525");
    // The centred place from the defaults test, now as saved text: 2160 for the top and 2880 for
    // the left.
    EXPECT_EQ(lines[26], "tl_top   =2160");
    EXPECT_EQ(lines[27], "tl_left  =2880");
    EXPECT_EQ(lines[30], "tskcol0  =700");
    EXPECT_EQ(lines[37], "rescol0  =2000");
    EXPECT_EQ(lines[41], "SummaryH =7200");
    EXPECT_EQ(lines[42], "SummaryW =9600");
    EXPECT_EQ(lines[43], "FontName =arial");
    EXPECT_EQ(lines[44], "FontSize =8");
    EXPECT_EQ(lines[45], "FontBold =FONTBOLDF");
    // Two neighbouring lines carry the key FontBold. The second holds the italic switch, so the
    // key alone does not tell them apart; their order and the value do.
    EXPECT_EQ(lines[46], "FontBold =FONTITALICF");
    EXPECT_EQ(lines[63], "Header   =");
    EXPECT_EQ(lines[83], "MarginT  =100");
    EXPECT_EQ(lines[86], "MarginR  =125");
    EXPECT_EQ(lines[87],
              "RG Flags =RGRIDT,REMINDER_F,REMINDERSTARTS_T,REMINDERENDS_T,"
              "REMINDERINPROGRESS_T,REMINDEROPTIONC,");
    EXPECT_EQ(lines[88], "rem start=15-mar-2024");
    EXPECT_EQ(lines[89], "rem end  =15-mar-2024");
}

// Sets options away from their defaults the way their commands leave them.
void ChangeOptions() {
    // Call this after Start, since loading sets these same menu checks and options and would
    // overwrite changes made earlier.
    F_MAIN1Form& main = F_MAIN1();
    OptionState& options = Shared().Options;
    main.m1_MarkPertCompletion.SetChecked(true);
    main.m1_ShowNetworkDiagram.SetChecked(false);
    F_Calendar().Option1(1).SetValue(true);
    main.m1_TimeSheetMarkCompletion.SetChecked(true);
    // Setting a check from code is not relied on to clear its opposite, so both sides of the
    // choice are set here. The same goes for m1_CP_Normal and m1_IndicateImportant below.
    F_Timeline2().m3_TimelineTasks.SetChecked(false);
    F_Timeline2().m3_ResourcesSummary.SetChecked(true);
    main.m1_ShowHintBar.SetChecked(false);
    main.m1_TimelineShowTaskStartEnd.SetChecked(true);
    main.m1_CP_Normal.SetChecked(false);
    main.m1_IndicateImportant.SetChecked(true);
    main.m1_OutlinePrintHours.SetChecked(true);
    main.m1_ASAP.SetChecked(true);
    main.m1_AutoReposition.SetChecked(false);
    options.Currency.Symbol = "Fr";
    options.Currency.Before = 0;
    options.PageOrientation = "portrait";
    options.PageSize = "C";
    options.GanttScaleDays = 0;
    options.PrintDialogFontIndex = 3;
    // The plain start date is switched off together with switching on the start date with time.
    options.InfoBoxStartDate = 0;
    options.InfoBoxStartDateTime = -1;
    options.InfoBoxPercentComplete = -1;
    options.ShowFullTaskName = 0;
    options.ProjectResourcesHelpShown = 0;
    options.TaskNumberingStyle = 3;
    options.DisplaySummaryInformation = -1;  // follows the outline styles
    Schedule().LevellingEnabled = -1;
    Files().IndicateFileInUse = -1;
    // The current view is what the save records as the start view; the next run then reads it back
    // as "pert".
    Shared().ViewKey = ViewKeys::Pert;
    Shared().SummaryRecords[1].FieldLabel2 = "Owner";
    options.TimelineTaskColumnWidths[2] = 1234;
    // The font names are in lower case because loading lowers them, as the
    // FontBlockAlsoSetsTheEditStyle case shows with "Courier". A capital letter here would not
    // survive the round trip.
    options.DefaultTextStyle = {"courier new", 12, true, false};
    options.TitleTextStyle = {"times", 14, false, true};
    options.ReportHeaderFooterLines[0] = "Head one";
    options.ReportHeaderFooterLines[19] = "Last foot";
    // Must stay at or below 200, the limit that loading applies to this margin; a larger number
    // would come back changed.
    options.ReportMarginLeft = 180;
    options.ReportGridLines = 0;
    options.ReminderEventEnds = 0;
    // With the custom range off, the entry chosen in Combo2 is the reminder period, so the list
    // index 3 set below has to come back from the file.
    options.ReminderCustomRange = 0;
    F_ReportGenerator().Combo2.SetListIndex(3);
    options.ReminderStart = DayNumberFromDate(2024, 1, 2);
    // Fits inside the screen of 15360 by 11520: 300 + 8000 = 8300 and 400 + 6000 = 6400. Loading
    // therefore has no reason to move or shrink the window, and the numbers can return unchanged.
    F_Timeline2().Move(300, 400, 8000, 6000);
    F_Summary().Move(0, 0, 9000, 7000);
}

TEST_F(Settings, AFileWrittenAtExitComesBackUnchangedFromTheNextRun) {
    Start();
    ChangeOptions();
    ExitProgram();
    const std::string written = ReadProgramFile("kesvan.prf");

    test::TestProgram next;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before RunMain reads it. Binary mode keeps the CRLF pairs as they are on every platform.
    std::ofstream(next.Folder() / "kesvan.prf", std::ios::binary) << written;
    ASSERT_TRUE(next.RunMain());
    // These checks show that the values really reached the second program. Comparing the two files
    // alone would not tell which window or option took them. The panel is visible because m1_ASAP
    // was checked.
    EXPECT_TRUE(F_MAIN1().Picture18.Visible());
    EXPECT_EQ(Shared().StartViewName, "pert");
    EXPECT_EQ(Forms().Instance<F_ReportGeneratorForm>().Combo2.ListIndex(), 3);
    EXPECT_EQ(F_MAIN1().Label24.Caption(), "Hours");
    // Currency.Before was set to 0, which shows up as the choice of the symbol after the value.
    EXPECT_EQ(F_MAIN1().m1_CurrencySymbolAfterValue.Checked(), true);
    EXPECT_EQ(F_Timeline2().m3_CurrencySymbolCharacter.Caption(), "Character - Fr");
    EXPECT_EQ(F_MAIN1().M1_TimeScale.Caption(), "Gantt TimeScale = Weeks");
    // The view key is written afresh: the planning view shows again.
    Shared().ViewKey = ViewKeys::Pert;
    ExitProgram();
    // Read by its path, because the second program has a folder of its own and ReadProgramFile
    // reads the fixture's one.
    std::ifstream in(next.Folder() / "kesvan.prf", std::ios::binary);
    const std::string again{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string> before = LinesOf(written);
    const std::vector<std::string> after = LinesOf(again);
    // The loop indexes both lists by the length of the first, so unequal lengths must end the test
    // here.
    ASSERT_EQ(after.size(), before.size());
    for (size_t line = 0; line < before.size(); ++line) {
        EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
    }
}

// Every line of the file, each option away from its default, as the program writes it.
TEST_F(Settings, TheChangedOptionsAreWrittenByteForByte) {
    Start();
    ChangeOptions();
    // Saves directly, without leaving the program. The comparison with a stored file catches what
    // the round trip cannot: a mistake made the same way in writing and in reading.
    SaveSettings();
    const std::string expected =
        *ReadWholeFile(std::string(KV_FIXTURE_DIR) + "/settings/changed_options.prf");
    EXPECT_EQ(ReadProgramFile("kesvan.prf"), expected);
}

// A window maximized at exit comes back at its normal size and place; places saved for a
// larger screen come back inside this one.
TEST_F(Settings, WindowsComeBackWholeOnTheScreen) {
    Start();
    F_Timeline2().Move(300, 400, 8000, 6000);
    // Maximizing comes after Move, so the file must hold the bounds from before it, not those of
    // the full screen.
    F_Timeline2().SetWindowState(WindowState::Maximized);
    ExitProgram();
    test::TestProgram next;
    std::ofstream(next.Folder() / "kesvan.prf", std::ios::binary) << ReadProgramFile("kesvan.prf");
    ASSERT_TRUE(next.RunMain());
    // Fetched after RunMain, so this is the window of the second program and not the one maximized
    // above.
    const F_Timeline2Form& timeline = F_Timeline2();
    EXPECT_EQ(timeline.GetWindowState(), WindowState::Normal);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((std::vector{timeline.Left(), timeline.Top(), timeline.Width(), timeline.Height()}),
              (std::vector{300, 400, 8000, 6000}));

    test::TestProgram larger;
    std::string text = DefaultFileWith(25, "24000");
    for (const auto& [line, value] :
         {std::pair{24, "15000"}, {27, "9000"}, {28, "20000"}, {29, "9000"}, {30, "12000"}}) {
        text = FileWith(text, line, value);
    }
    std::ofstream(larger.Folder() / "kesvan.prf", std::ios::binary) << text;
    ASSERT_TRUE(larger.RunMain());
    constexpr int kScreenWidth = 1024 * 15;
    constexpr int kScreenHeight = 768 * 15;
    for (const Form* form :
         {static_cast<const Form*>(&F_Timeline2()), static_cast<const Form*>(&F_MAIN1())}) {
        EXPECT_GE(form->Left(), 0) << form->Name();
        EXPECT_GE(form->Top(), 0) << form->Name();
        EXPECT_LE(form->Left() + form->Width(), kScreenWidth) << form->Name();
        EXPECT_LE(form->Top() + form->Height(), kScreenHeight) << form->Name();
    }
    // The bounds above would also hold for the default width of 9600. This shows that the saved
    // 24000 was cut down to the screen and not thrown away.
    EXPECT_EQ(F_Timeline2().Width(), kScreenWidth);
}

TEST_F(Settings, LoadingDoesNotWriteTheFile) {
    // A short file: any write while loading would make it whole.
    const std::string shortFile = "Currency =$\r\nPgOrient =portrait\r\n";
    WriteProgramFile("kesvan.prf", shortFile);
    // Installed before Start, so that a click raised on this option while loading would call
    // SaveSettings. The file must stay short even then.
    F_Calendar().Option1(1).onClick = [] { SaveSettings(); };
    Start();
    EXPECT_EQ(ReadProgramFile("kesvan.prf"), shortFile);
    // Shows that the short file was read, and that the unchanged file is not due to loading being
    // skipped.
    EXPECT_EQ(Shared().Options.PageOrientation, "portrait");
    // Saving works again once loading is over, and fills the two lines up to the full 90.
    SaveSettings();
    EXPECT_EQ(LinesOf(ReadProgramFile("kesvan.prf")).size(), 90u);
}

TEST_F(Settings, AFileThatIsNoTextGivesTheDefaultsWithoutAMessage) {
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end at once. It counts three bytes and the eight characters of " garbage".
    WriteProgramFile("kesvan.prf", std::string("\x00\x01\xff garbage", 11));
    Start();
    EXPECT_TRUE(F_MAIN1().m1_DollarSign.Checked());
    EXPECT_TRUE(F_MAIN1().m1_CP_Normal.Checked());
    EXPECT_TRUE(program.Windows().messageBoxes.Shown().empty());
}

TEST_F(Settings, TheEuroWordChoosesEuroOnEveryWindowWithItsNotice) {
    WriteProgramFile("kesvan.prf", DefaultFileWith(1, "EUR"));
    // Queued before Start, because the notice appears while the program is starting and needs its
    // answer by then.
    program.Windows().messageBoxes.QueueAnswer(1);
    Start();
    EXPECT_TRUE(F_MAIN1().m1_Euro.Checked());
    EXPECT_TRUE(F_Summary().m2_Euro.Checked());
    EXPECT_TRUE(F_Timeline2().m3_Euro.Checked());
    EXPECT_FALSE(F_Timeline2().m3_Dollarsign.Checked());
    // In memory the symbol is the single byte that Windows-1252 uses for the euro sign, while the
    // file holds the word EUR.
    EXPECT_EQ(Shared().Options.Currency.Symbol, "\x80");
    // Stops the test if no notice came, since the next line reads the first entry.
    ASSERT_EQ(program.Windows().messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(program.Windows().messageBoxes.Shown()[0].title, "Notice");
    EXPECT_EQ(LinesOf(ReadProgramFile("kesvan.prf"))[0], "Currency =EUR");
}

// One value of the file and what it sets once loaded.
struct TakenValue {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // Counted from 1, as FileWith expects.
    int line;
    // The text after the equals sign, without the key.
    std::string value;
    // Runs after Start and takes no arguments; it reaches the windows and options through their
    // global accessors.
    std::function<void()> check;
};

// StartupTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class SettingTakesEffect : public StartupTest, public ::testing::WithParamInterface<TakenValue> {};

TEST_P(SettingTakesEffect, OnTheWindowsAndInTheSubsystems) {
    // The file has to be in place before Start, which is when it is read.
    WriteProgramFile("kesvan.prf", DefaultFileWith(GetParam().line, GetParam().value));
    Start();
    GetParam().check();
}

// Each entry changes one line of the default file. A useful value differs from the default, or
// else its check would pass without the line being read.
const TakenValue kTakenValues[] = {
    {"EmptyCurrencyIsNone", 1, "",
     [] {
         EXPECT_TRUE(F_MAIN1().m1_NoCurrency.Checked());
         EXPECT_TRUE(F_Summary().m2_NoCurrency.Checked());
         EXPECT_TRUE(F_Timeline2().m3_NoCurrency.Checked());
         EXPECT_FALSE(F_MAIN1().m1_DollarSign.Checked());
         // An empty value is kept as one space and not as an empty string.
         EXPECT_EQ(Shared().Options.Currency.Symbol, " ");
     }},
    {"PoundSign", 1, "\xA3",
     [] {
         EXPECT_TRUE(F_MAIN1().m1_Pounds.Checked());
         EXPECT_TRUE(F_Timeline2().m3_Pounds.Checked());
         EXPECT_FALSE(F_Summary().m2_DollarSign.Checked());
         EXPECT_EQ(Shared().Options.Currency.Symbol, "\xA3");
     }},
    {"TwoCharactersAreATypedSymbol", 1, "Kr",
     [] {
         // Two characters are taken as the user's own symbol and shown in the captions; the next
         // case shows that three are not. EUR is the exception, being a word of its own.
         EXPECT_TRUE(F_Summary().m2_CurrencySymbolCharacter.Checked());
         EXPECT_EQ(F_MAIN1().m1_CurrencySymbolCharacter.Caption(), "Character - Kr");
         EXPECT_EQ(F_Summary().m2_CurrencySymbolCharacter.Caption(), "Character - Kr");
     }},
    {"ThreeCharactersGiveDollars", 1, "ABC",
     [] {
         EXPECT_TRUE(F_MAIN1().m1_DollarSign.Checked());
         EXPECT_EQ(Shared().Options.Currency.Symbol, "$");
     }},
    {"ResourcesRowsMode", 13, "TSRESC",
     [] {
         EXPECT_TRUE(F_MAIN1().m1_TimeSheetResources.Checked());
         EXPECT_TRUE(F_Summary().m2_TimelineResources.Checked());
         EXPECT_TRUE(F_Timeline2().m3_ResourcesSummary.Checked());
         EXPECT_FALSE(F_Timeline2().m3_TimelineTasks.Checked());
         EXPECT_EQ(Shared().Rows, RowMode::Resources);
     }},
    {"ResourcesByTaskStartsWithTasks", 13, "TSRESCBT",
     [] {
         // The value begins with TSRESC, the value of the case above, so a test of the beginning
         // alone would wrongly choose resources.
         EXPECT_TRUE(F_MAIN1().m1_TimeSheetTasks.Checked());
         EXPECT_TRUE(F_Timeline2().m3_TimelineTasks.Checked());
         EXPECT_EQ(Shared().Rows, RowMode::Tasks);
     }},
    {"ImportantCriticalPath", 17, "important",
     [] {
         EXPECT_TRUE(F_MAIN1().m1_IndicateImportant.Checked());
         EXPECT_TRUE(F_Timeline2().m3_MarkImportant.Checked());
         EXPECT_FALSE(F_MAIN1().m1_CP_Normal.Checked());
         EXPECT_FALSE(F_Timeline2().m3_NormalCriticalPath.Checked());
     }},
    {"HoursUnit", 10, "hours",
     [] {
         EXPECT_TRUE(F_Calendar().Option1(1).Value());
         EXPECT_EQ(F_MAIN1().Label24.Caption(), "Hours");
         EXPECT_EQ(F_Calendar().Label4.Caption(), "Hours");
     }},
    {"AsapPanelShown", 20, "SHOWASAPT",
     [] {
         EXPECT_TRUE(F_MAIN1().m1_ASAP.Checked());
         EXPECT_TRUE(F_MAIN1().Picture18.Visible());
         EXPECT_TRUE(F_MAIN1().Picture18.Enabled());
     }},
    {"InfoBoxItems", 19, "ShowLargeFloatBoxT_NYYNNYY",
     [] {
         // The letters NYYNNYY differ from the default YYNYNNN in five of seven places.
         // Description goes from on to off and duration from off to on, so neither result could
         // come from the defaults.
         EXPECT_FALSE(F_MAIN1().m1_InfoDescription.Checked());
         EXPECT_FALSE(F_MAIN1().m1_InfoStartDate.Checked());
         EXPECT_TRUE(F_MAIN1().m1_InfoStartDateAndTime.Checked());
         EXPECT_TRUE(F_MAIN1().m1_InfoPercentComplete.Checked());
         EXPECT_EQ(Shared().Options.InfoBoxStartDateTime, -1);
         EXPECT_EQ(Shared().Options.InfoBoxDuration, -1);
     }},
    {"FlagsLine", 22, "TDSI_F,ADP_T,CURB_F,AUTOR_F,SFTN_F,RESLVL_T,HPRF_F,TNSTYLE3,",
     [] {
         // CURB_F puts the currency symbol after the value, so the choice for before must be
         // cleared as well.
         EXPECT_TRUE(F_Timeline2().m3_CurrencySymbolAfterValue.Checked());
         EXPECT_FALSE(F_MAIN1().m1_CurrencySymbolBefore.Checked());
         EXPECT_FALSE(F_MAIN1().m1_AutoReposition.Checked());
         EXPECT_EQ(Shared().Options.ShowFullTaskName, 0);
         EXPECT_EQ(Schedule().LevellingEnabled, -1);
         EXPECT_TRUE(F_Summary().m2_ResourceLevelingEnabled.Checked());
         EXPECT_EQ(Shared().Options.ProjectResourcesHelpShown, 0);
         EXPECT_EQ(Shared().Options.TaskNumberingStyle, 3);
         // The summary flag follows the style, whatever the file says.
         EXPECT_EQ(Shared().Options.DisplaySummaryInformation, -1);
         EXPECT_TRUE(F_MAIN1().m1_TaskStyleOutlineIndented.Checked());
         EXPECT_TRUE(F_MAIN1().Command12(1).Enabled());
     }},
    {"StartViewAndFileInUse", 23, "VIEW_START:pertVIEW_ENDIFIU_T,",
     [] {
         EXPECT_EQ(Shared().StartViewName, "pert");
         EXPECT_EQ(Files().IndicateFileInUse, -1);
         EXPECT_TRUE(F_Timeline2().m3_IndicateFileInUse.Checked());
         // The saved name is kept in StartViewName, but the program still opens in the planning
         // view.
         EXPECT_EQ(Shared().ViewKey, ViewKeys::Entry);
     }},
    {"ReminderPeriod", 88, "RGRIDF,REMINDER_T,REMINDEROPTION3,",
     [] {
         // The window's first load fills the list; the saved choice must outlast it.
         EXPECT_EQ(F_ReportGenerator().Combo2.ListIndex(), 3);
         // REMINDEROPTION3 names an entry of the list and so switches the custom range off; the
         // default file has the letter C in that place.
         EXPECT_EQ(Shared().Options.ReminderCustomRange, 0);
         EXPECT_EQ(Shared().Options.ReminderOnOpen, 0);
         EXPECT_EQ(Shared().Options.ReportGridLines, 0);
         EXPECT_EQ(Shared().ReportUpdateHold, 0);
     }},
    {"SmallSummaryWindowTakesTheDefaultSize", 43, "100",
     [] {
         EXPECT_EQ(F_Summary().Width(), 9600);
         EXPECT_EQ(F_Summary().Height(), 7200);
     }},
    {"NarrowTimelineWindowTakesTheDefaultPlacement", 25, "100",
     [] {
         EXPECT_EQ(F_Timeline2().Width(), 9600);
         // The left edge is again (15360 - 9600) / 2 = 2880, and the main window below shares it.
         EXPECT_EQ(F_Timeline2().Left(), (1024 * 15 - 9600) / 2);
         EXPECT_EQ(F_Timeline2().Picture5.Width(), 3525);
         EXPECT_EQ(F_MAIN1().Left(), (1024 * 15 - 9600) / 2);
     }},
    {"SavedTimelinePlace", 27, "123",
     [] {
         // Only the top changes, from 2160 to 123. It lies on the screen, so it is taken as it
         // stands by both the window and the option.
         EXPECT_EQ(F_Timeline2().Top(), 123);
         EXPECT_EQ(Shared().Options.TimelineWindowTop, 123);
     }},
    {"HeaderLine", 64, "Quarterly plan",
     [] { EXPECT_EQ(Shared().Options.ReportHeaderFooterLines[0], "Quarterly plan"); }},
    {"FontBlockAlsoSetsTheEditStyle", 44, "Courier",
     [] {
         // One line feeds two styles, and the name is turned to lower case on the way in.
         EXPECT_EQ(Shared().Options.DefaultTextStyle.FontName, "courier");
         EXPECT_EQ(Shared().Options.EditTextStyle.FontName, "courier");
     }},
    {"MarginLimited", 86, "300", [] { EXPECT_EQ(Shared().Options.ReportMarginLeft, 200); }},
};

// The last argument names each test after its entry, as in
// Lines/SettingTakesEffect.OnTheWindowsAndInTheSubsystems/PoundSign. Without it gtest would number
// them, and the numbers would shift when an entry is added.
INSTANTIATE_TEST_SUITE_P(Lines, SettingTakesEffect, ::testing::ValuesIn(kTakenValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
