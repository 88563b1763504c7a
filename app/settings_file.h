#pragma once
// The settings file kesvan.prf as values: the options it carries, their defaults, the 90 lines
// the writer produces and the rules by which a read line becomes a value. Lines are known by
// their position alone; the keys are only written. Texts are Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/row_mode.h"
#include "app/view_keys.h"
#include "base/result.h"

namespace kv {

inline constexpr const char* kSettingsFileName = "kesvan.prf";
inline constexpr int kSettingsLineCount = 90;
// The entries of the report generator's reminder period list.
inline constexpr int16_t kReminderPeriodCount = 5;

struct TextStyle {
    std::string FontName = "arial";
    int16_t FontSize = 8;
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class CriticalPathMarking { Normal, AllCritical, NonCritical, Important };

// The currency menu item that a symbol in memory stands for.
enum class CurrencyChoice { Dollars, Euro, Pounds, Character, None };
CurrencyChoice CurrencyChoiceOf(std::string_view symbol);

inline constexpr char kEuroSign = '\x80';
inline constexpr char kPoundSign = '\xA3';

// Every value the settings file carries; the booleans are check marks or flags under their
// menu item's or variable's name.
struct SettingsValues {
    // The symbol in memory: "$", the euro sign, the pound sign, one blank for none, or one or
    // two typed characters.
    std::string CurrencySymbol = "$";
    std::string PageOrientation = "landscape";
    std::string PageSize = "A";
    bool GanttScaleDays = true;
    bool MarkPertCompletion = false;
    bool MarkGanttCompletion = false;
    bool MarkEntryCompletion = false;
    bool ShowNetworkDiagram = true;
    bool PertLargeFonts = true;
    // The second unit option of the calendar window.
    bool CalendarUnitHours = false;
    bool TimeSheetMarkCompletion = false;
    // Written, never taken back on reading.
    bool AutoFitTimeSheetLegend = false;
    RowMode Rows = RowMode::Tasks;
    int16_t PrintDialogFontIndex = 0;
    bool ShowHintBar = true;
    bool TimelineShowTaskDescription = false;
    bool TimelineShowTaskStartEnd = false;
    bool TimelineShowTaskDuration = false;
    bool TimelineShowTaskNotes = false;
    CriticalPathMarking CriticalPath = CriticalPathMarking::Normal;
    bool OutlinePrintHours = false;
    bool InfoBoxDescription = true;
    bool InfoBoxStartDate = true;
    bool InfoBoxStartDateTime = false;
    bool InfoBoxEndDate = true;
    bool InfoBoxEndDateTime = false;
    bool InfoBoxDuration = false;
    bool InfoBoxPercentComplete = false;
    // The ASAP/ALAP panel shown.
    bool ASAP = false;
    std::array<std::string, 4> ReportFieldLabels = {"Label1", "Label2", "Label3", "Label4"};

    // Written, never taken back on reading: the first follows the numbering style.
    bool DisplaySummaryInformation = false;
    bool AutomaticDataBackup = true;
    bool CurrencyBefore = true;
    bool AutoReposition = true;
    bool ShowFullTaskName = true;
    bool LevellingEnabled = false;
    bool ProjectResourcesHelpShown = true;
    int32_t TaskNumberingStyle = 1;

    // Written from the view shown, read as the view to start in.
    std::string StartViewName{ViewKeys::Entry};
    bool FileInUseOption = false;

    // Window measures in twips.
    double TimelineWindowHeight = 7200;
    double TimelineWindowWidth = 9600;
    // The width of the timeline window's Picture5; written, never taken back on reading.
    double TimelinePicture5Width = 0;
    double TimelineWindowTop = 0;
    double TimelineWindowLeft = 0;
    double MainWindowTop = 0;
    double MainWindowLeft = 0;
    std::array<int32_t, 7> TimelineTaskColumnWidths = {700, 1500, 700, 1000, 1000, 1000, 1000};
    int32_t TimelineResourceColumnWidth = 2000;
    std::array<int32_t, 3> TimelineResourceTaskColumnWidths = {2000, 700, 1500};
    double SummaryWindowHeight = 7200;
    double SummaryWindowWidth = 9600;

    TextStyle DefaultTextStyle;
    TextStyle DataScreenTextStyle;
    TextStyle TitleTextStyle;
    TextStyle HeaderTextStyle;
    TextStyle FooterTextStyle;

    // Header lines 1 to 10 at indexes 0 to 9, footer lines at 10 to 19.
    std::array<std::string, 20> ReportHeaderFooterLines;
    int32_t ReportMarginTop = 100;
    int32_t ReportMarginBottom = 100;
    int32_t ReportMarginLeft = 125;
    int32_t ReportMarginRight = 125;

    bool ReportGridLines = true;
    // Written, always off after reading.
    bool ReminderOnOpen = false;
    bool ReminderEventStarts = true;
    bool ReminderEventEnds = true;
    bool ReminderEventInProgress = true;
    bool ReminderCustomRange = true;
    // The entry of the reminder period list; -1 leaves the list as it is.
    int16_t ReminderPeriodIndex = -1;
    // Day numbers.
    int32_t ReminderStart = 0;
    int32_t ReminderEnd = 0;

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// What the defaults depend on: today, and the places that centre the timeline and main
// windows on the screen; and the screen's width, beyond which no column width is taken.
struct SettingsContext {
    int32_t Today = 0;
    double CentredTimelineTop = 0;
    double CentredTimelineLeft = 0;
    double CentredMainTop = 0;
    double CentredMainLeft = 0;
    double ScreenWidth = 0;
};

SettingsValues DefaultSettings(const SettingsContext& context);

// The 90 lines with CR LF line ends.
std::string SettingsFileText(const SettingsValues& values);
// Replaces the file, the program folder's, through a temporary file beside it.
[[nodiscard]] Status WriteSettingsFile(const std::filesystem::path& path,
                                       const SettingsValues& values);

// The defaults overridden by every line of the text that is present; lines after the 90th
// are ignored.
SettingsValues ParseSettingsText(std::string_view content, const SettingsContext& context);
// Nothing when the file cannot be read or holds no text: the caller keeps the defaults and
// takes nothing into effect.
std::optional<SettingsValues> ReadSettingsFile(const std::filesystem::path& path,
                                               const SettingsContext& context);

}  // namespace kv
