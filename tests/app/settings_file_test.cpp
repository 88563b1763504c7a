/*
 * Checks the fixed 90-line settings text in both directions: SettingsFileText against a stored
 * fixture and exact lines, ParseSettingsText against a table of reading rules, and
 * WriteSettingsFile with ReadSettingsFile through real files in a temporary folder. The reader
 * goes by line number, with each value following a label of ten characters, so much of this guards
 * line positions. The rule tables share one parameterised test: a row replaces the values of some
 * lines of default.prf and edits the expected settings in the same way. Whole SettingsValues are
 * compared there, so a rule that disturbs another setting fails too.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/day_number.h"
#include "base/text_file.h"
#include "tests/support/temp_folder.h"

namespace kv {

// Failures show the values as the file's lines.
void PrintTo(const SettingsValues& values, std::ostream* out) {
    *out << "\n" << SettingsFileText(values) << "period index " << values.ReminderPeriodIndex;
}

namespace test {
namespace {

// A fixed date and fixed sizes keep the defaults equal to the stored fixture on each machine. The
// last number, 15360, is also the widest column the reader accepts, as the column rows below show.
const SettingsContext kContext{DayNumberFromDate(2024, 3, 5), 2160, 2880, 2235, 2880, 15360};

std::string FixtureText(const std::string& name) {
    return *ReadWholeFile(std::string(KV_FIXTURE_DIR) + "/settings/" + name);
}

// Binary mode keeps CR LF and bytes above 127 as given. The stream is a temporary, so it is
// flushed and closed before the function returns and the file can be read at once.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every value away from its default, each one that reading takes back.
SettingsValues ChangedValues() {
    // Starting from the defaults means that a setting added later but not changed here would still
    // pass the round trip, even if it were never written. Give each new setting a value here that
    // differs from its default.
    SettingsValues values = DefaultSettings(kContext);
    values.CurrencySymbol = std::string(1, kPoundSign);
    values.PageOrientation = "portrait";
    values.PageSize = "C";
    values.GanttScaleDays = false;
    values.MarkPertCompletion = true;
    values.MarkGanttCompletion = true;
    values.MarkEntryCompletion = true;
    values.ShowNetworkDiagram = false;
    values.PertLargeFonts = false;
    values.CalendarUnitHours = true;
    values.TimeSheetMarkCompletion = true;
    // ResourcesByTask would not survive the round trip: it is written as TSRESCBT, which the
    // reader leaves as the default.
    values.Rows = RowMode::Resources;
    values.PrintDialogFontIndex = 4;
    values.ShowHintBar = false;
    values.TimelineShowTaskDescription = true;
    values.TimelineShowTaskStartEnd = true;
    values.TimelineShowTaskDuration = true;
    values.TimelineShowTaskNotes = true;
    values.CriticalPath = CriticalPathMarking::NonCritical;
    values.OutlinePrintHours = true;
    values.InfoBoxDescription = false;
    // Of each plain date and its date with time, one is on and the other off. If both were on, the
    // reader would keep the one with time, and the values would not read back equal.
    values.InfoBoxStartDate = false;
    values.InfoBoxStartDateTime = true;
    values.InfoBoxEndDate = false;
    values.InfoBoxEndDateTime = true;
    values.InfoBoxDuration = true;
    values.InfoBoxPercentComplete = true;
    values.ASAP = true;
    // The bytes \xE9 check that characters above ASCII pass through unchanged, and the blanks that
    // a label may hold more than one word.
    values.ReportFieldLabels = {"Client", "Site \xE9t\xE9", "Phase", "Budget holder"};
    values.CurrencyBefore = false;
    values.AutoReposition = false;
    values.ShowFullTaskName = false;
    values.LevellingEnabled = true;
    values.ProjectResourcesHelpShown = false;
    values.TaskNumberingStyle = 3;
    values.StartViewName = "TimeSheet-Day";
    values.FileInUseOption = true;
    values.TimelineWindowHeight = 6000;
    values.TimelineWindowWidth = 8000;
    // Window positions may be negative; column widths may not.
    values.TimelineWindowTop = -120;
    values.TimelineWindowLeft = 300;
    values.MainWindowTop = 45;
    values.MainWindowLeft = 60;
    // The widths all differ, so two columns swapped by the writer or the reader would show.
    values.TimelineTaskColumnWidths = {1, 2, 3, 4, 5, 6, 7};
    values.TimelineResourceColumnWidth = 2500;
    values.TimelineResourceTaskColumnWidths = {10, 20, 30};
    values.SummaryWindowHeight = 5000;
    values.SummaryWindowWidth = 7000;
    // Font names are in lower case because the writer and the reader both lower them. The sizes
    // here and below stay within 7 to 19, the range the reader takes.
    values.DefaultTextStyle = {"times new roman", 12, true, false};
    values.DataScreenTextStyle = {"courier", 9, false, true};
    values.TitleTextStyle = {"arial", 18, true, true};
    values.HeaderTextStyle = {"small fonts", 7, false, false};
    values.FooterTextStyle = {"ms sans serif", 10, true, false};
    for (size_t i = 0; i < values.ReportHeaderFooterLines.size(); ++i) {
        // The number makes each of the twenty lines distinct, so a shift by one line is caught.
        values.ReportHeaderFooterLines[i] = "Line " + std::to_string(i + 1) + " \x80 10";
    }
    // Beyond the first 100 characters of its value.
    values.ReportHeaderFooterLines[19] = std::string(150, 'f') + "end";
    // Margins stay within 50 to 200, because the reader moves anything beyond to the nearer limit.
    // Top and bottom sit exactly on the two limits.
    values.ReportMarginTop = 50;
    values.ReportMarginBottom = 200;
    values.ReportMarginLeft = 75;
    values.ReportMarginRight = 180;
    values.ReportGridLines = false;
    values.ReminderEventStarts = false;
    values.ReminderEventEnds = false;
    values.ReminderEventInProgress = false;
    // A period and the custom range exclude each other in the file: REMINDEROPTION4 reads back as
    // index 4 with the custom range off, while REMINDEROPTIONC gives index 0 with it on. These two
    // settings have to be changed together.
    values.ReminderCustomRange = false;
    values.ReminderPeriodIndex = 4;
    values.ReminderStart = DayNumberFromDate(2023, 12, 31);
    values.ReminderEnd = DayNumberFromDate(2025, 2, 28);
    return values;
}

// The whole text is compared, so labels, padding, order and line ends all count. A deliberate
// change of the format needs a new default.prf, on which the rule tables below are built as well.
TEST(SettingsFile, DefaultsWriteTheListedLines) {
    EXPECT_EQ(SettingsFileText(DefaultSettings(kContext)), FixtureText("default.prf"));
}

// The defaults, with the period list at its first entry as the custom range of the default
// file sets it.
SettingsValues DefaultFileValues() {
    SettingsValues values = DefaultSettings(kContext);
    values.ReminderPeriodIndex = 0;
    return values;
}

TEST(SettingsFile, ReadingTheDefaultFileGivesTheDefaults) {
    EXPECT_EQ(ParseSettingsText(FixtureText("default.prf"), kContext), DefaultFileValues());
}

TEST(SettingsFile, WrittenValuesReadBack) {
    TempFolder folder;
    const std::filesystem::path path = folder / kSettingsFileName;
    // The older file is there so that the write has to replace something instead of creating a new
    // file.
    WriteBytes(path, "an older file");
    const SettingsValues values = ChangedValues();
    ASSERT_TRUE(WriteSettingsFile(path, values).ok());
    std::optional<SettingsValues> read = ReadSettingsFile(path, kContext);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, values);
    // One entry in the folder means that the write left no temporary or backup file beside the
    // settings file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SettingsFile, WriterSpecialForms) {
    SettingsValues values = ChangedValues();
    values.CurrencySymbol = std::string(1, kEuroSign);
    values.PrintDialogFontIndex = -3;
    values.ReportFieldLabels[0] = "  Client  ";
    values.ReportHeaderFooterLines[0] = "  centred  ";
    values.DefaultTextStyle.FontName = " Times New Roman ";
    const std::vector<std::string> lines = SplitLines(SettingsFileText(values));
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines[0], "Currency =EUR");
    // The negative index -3 is written as 0, with a blank where a sign would stand. The reader
    // itself does accept negative numbers on this line.
    EXPECT_EQ(lines[13], "misc14   = 0");
    EXPECT_EQ(lines[12], "misc13   =TSRESC");
    // The 28 characters are the line's label (10), the first marker (11), Client (6) and the L
    // that opens the next marker, which proves that the blanks around the label text were dropped.
    EXPECT_EQ(lines[20].substr(0, 28), "LabelInfo=LabelInfo1=ClientL");
    EXPECT_EQ(lines[43], "FontName =times new roman");
    // The italic line bears the label FontBold as well. The reader tells it from the bold line by
    // its place as the fourth line of the font block.
    EXPECT_EQ(lines[46], "FontBold =FONTITALICF");
    EXPECT_EQ(lines[63], "Header   =centred");
    EXPECT_EQ(lines[87],
              "RG Flags =RGRIDF,REMINDER_F,REMINDERSTARTS_F,REMINDERENDS_F,"
              "REMINDERINPROGRESS_F,REMINDEROPTION4,");
    EXPECT_EQ(lines[88], "rem start=31-dec-2023");
    values.Rows = RowMode::ResourcesByTask;
    // A single blank stands for no currency symbol and is written as it is; a blank value is read
    // back as the same.
    values.CurrencySymbol = " ";
    EXPECT_EQ(SplitLines(SettingsFileText(values))[12], "misc13   =TSRESCBT");
    EXPECT_EQ(SplitLines(SettingsFileText(values))[0], "Currency = ");
}

// A line break written inside a value would push the following lines down, and each of them would
// be read as another setting. The writer therefore puts one blank for each break character: CR LF
// gives two, LF alone gives one.
TEST(SettingsFile, LineBreaksInsideAValueKeepEveryLineInPlace) {
    SettingsValues values = DefaultSettings(kContext);
    values.ReportHeaderFooterLines[0] = "first\r\nsecond";
    values.ReportFieldLabels[3] = "a\nb";
    const std::string text = SettingsFileText(values);
    ASSERT_EQ(SplitLines(text).size(), 90u);
    const SettingsValues read = ParseSettingsText(text, kContext);
    EXPECT_EQ(read.ReportHeaderFooterLines[0], "first  second");
    EXPECT_EQ(read.ReportFieldLabels[3], "a b");
    EXPECT_EQ(read.ReportMarginTop, 100);
}

// The parent folder does not exist, which makes the write fail without any need for special
// permissions.
TEST(SettingsFile, AFailedWriteIsReportedAndLeavesNoFile) {
    TempFolder folder;
    const std::filesystem::path path = folder / "missing" / kSettingsFileName;
    EXPECT_FALSE(WriteSettingsFile(path, DefaultSettings(kContext)).ok());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A reading rule: the default file with some lines replaced, and the values it must give.
struct RuleRow {
    // Also becomes the test's name through RowName, so within one table the rules must still
    // differ once other characters than letters and digits have turned into underscores.
    const char* rule;
    // Pairs of a line number, counted from 1 up to 90, and the text that replaces what follows the
    // label.
    std::vector<std::pair<int, std::string>> lines;
    // Edits a copy of DefaultFileValues. An empty body states that the reader ignores the replaced
    // text and keeps the default.
    std::function<void(SettingsValues&)> expect;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RuleRow;
// a failing case then shows its rule instead of the bytes of the row.
void PrintTo(const RuleRow& row, std::ostream* out) {
    *out << row.rule;
}

// Builds the text from the fixture, not from the writer, so a fault in the writer cannot hide one
// in the reader.
std::string DefaultFileWith(const std::vector<std::pair<int, std::string>>& replaced) {
    std::vector<std::string> lines = SplitLines(FixtureText("default.prf"));
    for (const auto& [number, value] : replaced) {
        std::string& line = lines[static_cast<size_t>(number - 1)];
        // The first ten characters are the label with its equals sign. For {1, "EUR"} the line
        // becomes "Currency =EUR".
        line = line.substr(0, 10) + value;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

class SettingsReadingRule : public ::testing::TestWithParam<RuleRow> {};

TEST_P(SettingsReadingRule, GivesTheValues) {
    const RuleRow& row = GetParam();
    // The default file sets the period index to 0, so the expected values start from what that
    // file gives and not from plain DefaultSettings.
    SettingsValues expected = DefaultFileValues();
    row.expect(expected);
    EXPECT_EQ(ParseSettingsText(DefaultFileWith(row.lines), kContext), expected) << row.rule;
}

using V = SettingsValues;

const RuleRow kWordRows[] = {
    {"currency empty is none", {{1, ""}}, [](V& v) { v.CurrencySymbol = " "; }},
    {"currency blank is none", {{1, "   "}}, [](V& v) { v.CurrencySymbol = " "; }},
    {"currency EUR", {{1, "EUR"}}, [](V& v) { v.CurrencySymbol = "\x80"; }},
    {"currency euro sign", {{1, "\x80"}}, [](V& v) { v.CurrencySymbol = "\x80"; }},
    {"currency pound sign", {{1, "\xA3"}}, [](V& v) { v.CurrencySymbol = "\xA3"; }},
    {"currency lower eur is too long", {{1, "eur"}}, [](V&) {}},
    {"currency too long", {{1, "Kr."}}, [](V&) {}},
    {"currency two characters", {{1, " kr "}}, [](V& v) { v.CurrencySymbol = "kr"; }},
    {"orientation portrait", {{2, "portrait"}}, [](V& v) { v.PageOrientation = "portrait"; }},
    {"orientation case counts", {{2, "Portrait"}}, [](V&) {}},
    {"page size C", {{3, "C"}}, [](V& v) { v.PageSize = "C"; }},
    {"page size E", {{3, "E"}}, [](V& v) { v.PageSize = "E"; }},
    {"page size lower case", {{3, "c"}}, [](V&) {}},
    {"page size F", {{3, "F"}}, [](V&) {}},
    {"page size two letters", {{3, "AB"}}, [](V&) {}},
    {"weeks", {{4, "weeks"}}, [](V& v) { v.GanttScaleDays = false; }},
    {"weeks case counts", {{4, "Weeks"}}, [](V&) {}},
    {"true word", {{5, "MPCC_True"}}, [](V& v) { v.MarkPertCompletion = true; }},
    {"true word case counts", {{5, "mpcc_true"}}, [](V&) {}},
    {"true word of another line", {{6, "MPCC_True"}}, [](V&) {}},
    {"entry completion", {{7, "MECC_True"}}, [](V& v) { v.MarkEntryCompletion = true; }},
    {"false word", {{8, "SND_False"}}, [](V& v) { v.ShowNetworkDiagram = false; }},
    {"not the false word", {{8, "nonsense"}}, [](V&) {}},
    {"large fonts off", {{9, "PLF_False"}}, [](V& v) { v.PertLargeFonts = false; }},
    {"hours in any case", {{10, "HOURS"}}, [](V& v) { v.CalendarUnitHours = true; }},
    {"time sheet completion", {{11, "TSMC_True"}}, [](V& v) { v.TimeSheetMarkCompletion = true; }},
    {"auto fit is not taken", {{12, "AFTS_True"}}, [](V&) {}},
    {"rows resources", {{13, "TSRESC"}}, [](V& v) { v.Rows = RowMode::Resources; }},
    {"rows by task gives tasks", {{13, "TSRESCBT"}}, [](V&) {}},
    {"rows case counts", {{13, "tsresc"}}, [](V&) {}},
    {"hint bar off", {{15, "SHOWHINTBARF"}}, [](V& v) { v.ShowHintBar = false; }},
    {"bar text anywhere",
     {{16, "xSHOWTASKINTIMELINENOTESTy"}},
     [](V& v) { v.TimelineShowTaskNotes = true; }},
    {"bar texts all on",
     {{16,
       "SHOWTASKINTIMELINETSHOWTASKINTIMELINESTARTENDTSHOWTASKINTIMELINEDURATIONT"
       "SHOWTASKINTIMELINENOTEST"}},
     [](V& v) {
         // The four markers are searched for separately and may run together. The first,
         // SHOWTASKINTIMELINET, is not contained in the others, since they have another letter in
         // place of its last T.
         v.TimelineShowTaskDescription = v.TimelineShowTaskStartEnd = true;
         v.TimelineShowTaskDuration = v.TimelineShowTaskNotes = true;
     }},
    {"bar text case counts", {{16, "showtaskintimelinet"}}, [](V&) {}},
    {"critical path important",
     {{17, "important"}},
     [](V& v) { v.CriticalPath = CriticalPathMarking::Important; }},
    {"critical path all",
     {{17, "allcritical"}},
     [](V& v) { v.CriticalPath = CriticalPathMarking::AllCritical; }},
    {"critical path unknown word", {{17, "Important"}}, [](V&) {}},
    {"outline hours", {{18, "OUTLINEPRINTHOURST"}}, [](V& v) { v.OutlinePrintHours = true; }},
    {"asap", {{20, "SHOWASAPT"}}, [](V& v) { v.ASAP = true; }},
};

const RuleRow kInfoBoxRows[] = {
    {"short info box gives its defaults", {{19, "ShowLargeFloatBoxT_NNNNNN"}}, [](V&) {}},
    {"only N turns off",
     {{19, "ShowLargeFloatBoxT_NyNxNNn"}},
     [](V& v) {
         // Only a capital N turns an item off, so in NyNxNNn the y, the x and the small n turn on
         // the start date, the end date and percent complete.
         v.InfoBoxDescription = false;
         v.InfoBoxEndDate = true;
         v.InfoBoxPercentComplete = true;
         v.InfoBoxStartDate = true;
     }},
    {"two Y leave the item with time",
     {{19, "ShowLargeFloatBoxT_YYYYYYY"}},
     [](V& v) {
         // The plain dates are on by default and have Y here as well, but they give way because
         // the matching dates with time are on.
         v.InfoBoxStartDate = v.InfoBoxEndDate = false;
         v.InfoBoxStartDateTime = v.InfoBoxEndDateTime = true;
         v.InfoBoxDuration = v.InfoBoxPercentComplete = true;
     }},
    {"the prefix is not examined",
     {{19, "xxxxxxxxxxxxxxxxxxxNNNNNNN"}},
     [](V& v) { v.InfoBoxDescription = v.InfoBoxStartDate = v.InfoBoxEndDate = false; }},
};

const RuleRow kMarkerRows[] = {
    {"four labels",
     {{21, "LabelInfo1=ALabelInfo2=B CLabelInfo3=LabelInfo4= D"}},
     [](V& v) {
         // Nothing between markers 3 and 4 gives an empty label, not the default one. The blank
         // before D is kept, although the writer trims labels.
         v.ReportFieldLabels = {"A", "B C", "", " D"};
     }},
    {"labels stop at a missing marker",
     {{21, "LabelInfo1=ALabelInfo2=BLabelInfo4=D"}},
     [](V& v) { v.ReportFieldLabels[0] = "A"; }},
    {"labels without their own marker", {{21, "LabelInfo2=BLabelInfo3=C"}}, [](V&) {}},
    {"labels beyond 100 characters",
     {{21, "LabelInfo1=" + std::string(60, 'a') + "LabelInfo2=" + std::string(60, 'b') +
               "LabelInfo3=cLabelInfo4=d"}},
     [](V& v) {
         // Marker 3 begins after 11 + 60 + 11 + 60 = 142 characters, so a reader that cut the
         // value at 100 would lose labels 2 to 4.
         v.ReportFieldLabels = {std::string(60, 'a'), std::string(60, 'b'), "c", "d"};
     }},
    {"flags1 empty gives style 2", {{22, ""}}, [](V& v) { v.TaskNumberingStyle = 2; }},
    {"flags1 all turned",
     {{22, "TDSI_T,ADP_F,CURB_F,AUTOR_F,SFTN_F,RESLVL_T,HPRF_F,TNSTYLE3,"}},
     [](V& v) {
         // Seven on/off flags are given but five settings change; the other two flags have no
         // effect on the values. The numbering style is 1 if TNSTYLE1 occurs, even after TNSTYLE3,
         // and 2 if neither is found.
         v.CurrencyBefore = v.AutoReposition = v.ShowFullTaskName = false;
         v.LevellingEnabled = true;
         v.ProjectResourcesHelpShown = false;
         v.TaskNumberingStyle = 3;
     }},
    {"flags1 style 1 before 3", {{22, "TNSTYLE3,TNSTYLE1,"}}, [](V&) {}},
    {"flags1 case counts", {{22, "curb_f,reslvl_t,TNSTYLE1,"}}, [](V&) {}},
    {"start view",
     {{23, "VIEW_START: TimeSheet-Day VIEW_ENDIFIU_T,"}},
     [](V& v) {
         // The name is trimmed between VIEW_START: and VIEW_END. If the end marker is missing or
         // comes first, the default view stays.
         v.StartViewName = "TimeSheet-Day";
         v.FileInUseOption = true;
     }},
    {"start view without its end", {{23, "VIEW_START:pertIFIU_F,"}}, [](V&) {}},
    {"start view end before start", {{23, "VIEW_ENDVIEW_START:pert"}}, [](V&) {}},
    {"file in use case counts", {{23, "VIEW_START:entryVIEW_ENDifiu_t,"}}, [](V&) {}},
};

// The whole value must be a number that fits its type: 3x and 12 px are refused, as are 40000 for
// a 16-bit index and 1e10 for a 32-bit width. Halves round to the even neighbour, so 7300.5 gives
// 7300 and 7301.5 gives 7302.
const RuleRow kNumberRows[] = {
    {"font index", {{14, " 3"}}, [](V& v) { v.PrintDialogFontIndex = 3; }},
    {"font index negative", {{14, "-2"}}, [](V& v) { v.PrintDialogFontIndex = -2; }},
    {"font index no number", {{14, "3x"}}, [](V&) {}},
    {"font index beyond 16 bits", {{14, "40000"}}, [](V&) {}},
    {"height rounded to even", {{24, "7300.5"}}, [](V& v) { v.TimelineWindowHeight = 7300; }},
    {"width rounded", {{25, "7301.5"}}, [](V& v) { v.TimelineWindowWidth = 7302; }},
    {"picture width is not taken", {{26, "5000"}}, [](V&) {}},
    {"negative top", {{27, "-300"}}, [](V& v) { v.TimelineWindowTop = -300; }},
    {"left not a number", {{28, "12 px"}}, [](V&) {}},
    {"main top empty", {{29, ""}}, [](V&) {}},
    {"main left", {{30, "1e3"}}, [](V& v) { v.MainWindowLeft = 1000; }},
    {"task columns",
     {{31, "800"}, {37, "9"}},
     [](V& v) {
         v.TimelineTaskColumnWidths[0] = 800;
         v.TimelineTaskColumnWidths[6] = 9;
     }},
    {"resource column", {{38, "2100"}}, [](V& v) { v.TimelineResourceColumnWidth = 2100; }},
    {"resource task columns",
     {{39, "1"}, {41, "3"}},
     [](V& v) {
         v.TimelineResourceTaskColumnWidths[0] = 1;
         v.TimelineResourceTaskColumnWidths[2] = 3;
     }},
    {"column beyond 32 bits", {{40, "1e10"}}, [](V&) {}},
    {"columns that cannot be hidden of no width",
     {{31, "0"}, {32, "0"}, {38, "0"}, {39, "0"}, {41, "-700"}},
     [](V&) {}},
    {"hidden task columns",
     {{33, "0"}, {37, "0"}, {35, "-1"}},
     [](V& v) {
         v.TimelineTaskColumnWidths[2] = 0;
         v.TimelineTaskColumnWidths[6] = 0;
     }},
    {"column as wide as the screen",
     {{32, "15360"}, {33, "15361"}, {36, "15360"}},
     [](V& v) {
         v.TimelineTaskColumnWidths[1] = 15360;
         v.TimelineTaskColumnWidths[5] = 15360;
     }},
    {"columns rounded to 0",
     {{31, "0.4"}, {34, "0.4"}},
     [](V& v) { v.TimelineTaskColumnWidths[3] = 0; }},
    {"summary size",
     {{42, "90"}, {43, "100"}},
     [](V& v) {
         v.SummaryWindowHeight = 90;
         v.SummaryWindowWidth = 100;
     }},
    {"margin 0", {{84, "0"}}, [](V& v) { v.ReportMarginTop = 50; }},
    {"margin 300", {{85, "300"}}, [](V& v) { v.ReportMarginBottom = 200; }},
    {"margin empty", {{86, ""}}, [](V&) {}},
    {"margin no number", {{87, "wide"}}, [](V&) {}},
    {"margin rounded",
     {{84, "150.5"}, {85, "49.5"}},
     [](V& v) {
         // Unlike widths, margins out of range are moved to the nearer limit: 0 gives 50, and both
         // 300 and 1e300 give 200. Text that is no number leaves the default. Here 150.5 rounds to
         // the even 150, and 49.5 gives 50.
         v.ReportMarginTop = 150;
         v.ReportMarginBottom = 50;
     }},
    {"margin huge", {{86, "1e300"}}, [](V& v) { v.ReportMarginLeft = 200; }},
};

const RuleRow kFontRows[] = {
    {"font block",
     {{44, " Courier New "}, {45, "12"}, {46, "FONTBOLDT"}, {47, "fontitalict"}},
     [](V& v) {
         v.DefaultTextStyle = {"courier new", 12, true, true};
     }},
    {"font size 6 and 20 not taken", {{45, "6"}, {49, "20"}}, [](V&) {}},
    {"font size 7 and 19 taken",
     {{45, "7"}, {49, "19"}},
     [](V& v) {
         // 7 and 19 are the smallest and largest sizes taken; the row above shows 6 and 20
         // ignored. A size may have text after its number: 12.5 pt is read as 12.5 and rounded to
         // the even 12.
         v.DefaultTextStyle.FontSize = 7;
         v.DataScreenTextStyle.FontSize = 19;
     }},
    {"font size leading number rounded",
     {{45, "12.5 pt"}, {49, "x9"}},
     [](V& v) { v.DefaultTextStyle.FontSize = 12; }},
    {"font bold anywhere in the line",
     {{50, "xx FontBoldT"}},
     [](V& v) { v.DataScreenTextStyle.Bold = true; }},
    {"italic only in the fourth line", {{46, "FONTITALICT"}}, [](V&) {}},
    {"empty font name stops the blocks",
     {{44, "Courier"}, {48, ""}, {52, "Times"}, {53, "12"}, {58, "FONTBOLDT"}},
     [](V& v) { v.DefaultTextStyle.FontName = "courier"; }},
    {"empty first font name", {{44, ""}, {48, "courier"}}, [](V&) {}},
    {"footer block",
     {{60, "COURIER"}, {61, "9"}, {62, "FONTBOLDT"}},
     [](V& v) {
         v.FooterTextStyle = {"courier", 9, true, false};
     }},
};

const RuleRow kLineRows[] = {
    {"header lines",
     {{64, " Top "}, {73, "Tenth"}},
     [](V& v) {
         v.ReportHeaderFooterLines[0] = "Top";
         v.ReportHeaderFooterLines[9] = "Tenth";
     }},
    {"footer line beyond 100 characters",
     {{83, std::string(140, 'z')}},
     [](V& v) { v.ReportHeaderFooterLines[19] = std::string(140, 'z'); }},
    {"grid lines off",
     {{88, "RGRIDF,"}},
     [](V& v) {
         v.ReportGridLines = false;
         v.ReminderPeriodIndex = -1;
     }},
    {"report flags ignore case",
     {{88, "rgridf,Reminderstarts_f,REMINDEROPTIONC,"}},
     [](V& v) {
         v.ReportGridLines = false;
         v.ReminderEventStarts = false;
         v.ReminderPeriodIndex = 0;
     }},
    {"reminder events need their comma",
     {{88, "REMINDERSTARTS_F REMINDERENDS_F,REMINDERINPROGRESS_F,REMINDEROPTIONc,"}},
     [](V& v) {
         // REMINDERSTARTS_F is followed by a blank instead of its comma, so the start events stay
         // on while the other two are turned off.
         v.ReminderEventEnds = v.ReminderEventInProgress = false;
         v.ReminderPeriodIndex = 0;
     }},
    {"reminder on open never taken",
     {{88, "REMINDER_T,REMINDEROPTIONC,"}},
     [](V& v) { v.ReminderPeriodIndex = 0; }},
    {"reminder period",
     {{88, "REMINDEROPTION3,"}},
     [](V& v) {
         v.ReminderCustomRange = false;
         v.ReminderPeriodIndex = 3;
     }},
    {"reminder period not an entry",
     {{88, "REMINDEROPTION7,"}},
     [](V& v) {
         // An option that is not an entry still turns the custom range off. The same holds when
         // nothing follows REMINDEROPTION, as in the next row.
         v.ReminderCustomRange = false;
         v.ReminderPeriodIndex = -1;
     }},
    {"reminder period at the end",
     {{88, "REMINDEROPTION"}},
     [](V& v) {
         v.ReminderCustomRange = false;
         v.ReminderPeriodIndex = -1;
     }},
    {"no reminder option", {{88, ""}}, [](V& v) { v.ReminderPeriodIndex = -1; }},
    {"date as written",
     {{89, "29-feb-2024"}},
     [](V& v) { v.ReminderStart = DayNumberFromDate(2024, 2, 29); }},
    {"date 1-jan-1970",
     {{89, "1-jan-1970"}, {90, "1-JAN-1970"}},
     [](V& v) { v.ReminderStart = v.ReminderEnd = DayNumberFromDate(1970, 1, 1); }},
    {"date before 1970", {{89, "31-dec-1969"}}, [](V&) {}},
    {"date not a date", {{90, "30-feb-2024"}}, [](V&) {}},
    {"date garbage", {{89, "soon"}, {90, "-jan-"}}, [](V&) {}},
};

// GoogleTest accepts only letters, digits and underscores in these names, so "currency EUR"
// becomes currency_EUR.
std::string RowName(const ::testing::TestParamInfo<RuleRow>& info) {
    std::string name;
    for (const char* c = info.param.rule; *c != '\0'; ++c) {
        // The cast is needed because isalnum is undefined for a negative char.
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

// Each table needs its own line here with a distinct prefix; rows of a table that is not
// instantiated never run.
INSTANTIATE_TEST_SUITE_P(Words, SettingsReadingRule, ::testing::ValuesIn(kWordRows), RowName);
INSTANTIATE_TEST_SUITE_P(InfoBox, SettingsReadingRule, ::testing::ValuesIn(kInfoBoxRows), RowName);
INSTANTIATE_TEST_SUITE_P(Markers, SettingsReadingRule, ::testing::ValuesIn(kMarkerRows), RowName);
INSTANTIATE_TEST_SUITE_P(Numbers, SettingsReadingRule, ::testing::ValuesIn(kNumberRows), RowName);
INSTANTIATE_TEST_SUITE_P(Fonts, SettingsReadingRule, ::testing::ValuesIn(kFontRows), RowName);
INSTANTIATE_TEST_SUITE_P(Lines, SettingsReadingRule, ::testing::ValuesIn(kLineRows), RowName);

// No value is returned rather than the defaults, so a caller can tell a missing file from one that
// holds defaults.
TEST(SettingsFile, NoFileGivesNothingToTake) {
    TempFolder folder;
    EXPECT_FALSE(ReadSettingsFile(folder / kSettingsFileName, kContext).has_value());
}

TEST(SettingsFile, AFileWithANulByteIsNoSettingsFile) {
    TempFolder folder;
    // The explicit length of 15 is needed, since a plain string literal would end at the NUL byte.
    WriteBytes(folder / kSettingsFileName, std::string("Currency =\0kr\r\n", 15));
    EXPECT_FALSE(ReadSettingsFile(folder / kSettingsFileName, kContext).has_value());
}

TEST(SettingsFile, AShortFileGivesDefaultsForTheMissingLines) {
    TempFolder folder;
    const std::string changed = SettingsFileText(ChangedValues());
    // The first three lines and half of the fourth, without a final line end.
    WriteBytes(folder / kSettingsFileName, changed.substr(0, changed.find("weeks") + 2));
    SettingsValues expected = DefaultSettings(kContext);
    expected.CurrencySymbol = std::string(1, kPoundSign);
    expected.PageOrientation = "portrait";
    expected.PageSize = "C";
    EXPECT_EQ(ReadSettingsFile(folder / kSettingsFileName, kContext), expected);
}

TEST(SettingsFile, EmptyOrGarbledTextGivesTheDefaults) {
    const SettingsValues defaults = DefaultSettings(kContext);
    EXPECT_EQ(ParseSettingsText("", kContext), defaults);
    // Twelve lines of random bytes: no value of theirs is a word, a number or a short symbol.
    std::mt19937 random(13);
    // Starts at 1 to leave out NUL. CR and LF are replaced below, so there are exactly twelve
    // lines; a later line such as 19 or 22 would take a value from nearly any text and no longer
    // give the defaults.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int line = 0; line < 12; ++line) {
            for (int i = 0; i < 40; ++i) {
                const char c = static_cast<char>(byte(random));
                text += c == '\r' || c == '\n' ? 'x' : c;
            }
            text += "\r\n";
        }
        EXPECT_EQ(ParseSettingsText(text, kContext), defaults) << round;
    }
}

TEST(SettingsFile, LineFeedsAloneReadAsCrLf) {
    std::string text = SettingsFileText(ChangedValues());
    std::erase(text, '\r');
    EXPECT_EQ(ParseSettingsText(text, kContext), ChangedValues());
}

TEST(SettingsFile, LinesAfterTheNinetiethAreIgnored) {
    // If lines were matched by label, the second Currency line would change the symbol to the
    // pound sign.
    const std::string text = FixtureText("default.prf") + "Currency =\xA3\r\nmore\r\n";
    EXPECT_EQ(ParseSettingsText(text, kContext), DefaultFileValues());
}

TEST(CurrencyChoice, FollowsTheSymbol) {
    EXPECT_EQ(CurrencyChoiceOf("$"), CurrencyChoice::Dollars);
    EXPECT_EQ(CurrencyChoiceOf("\x80"), CurrencyChoice::Euro);
    EXPECT_EQ(CurrencyChoiceOf("\xA3"), CurrencyChoice::Pounds);
    EXPECT_EQ(CurrencyChoiceOf(" "), CurrencyChoice::None);
    EXPECT_EQ(CurrencyChoiceOf(""), CurrencyChoice::None);
    EXPECT_EQ(CurrencyChoiceOf("kr"), CurrencyChoice::Character);
    // The whole symbol is compared, so two dollar signs count as custom characters and not as
    // dollars.
    EXPECT_EQ(CurrencyChoiceOf("$$"), CurrencyChoice::Character);
}

}  // namespace
}  // namespace test
}  // namespace kv
