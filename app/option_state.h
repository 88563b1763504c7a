#pragma once
// The option globals that the settings file carries and no lower subsystem keeps yet: the
// currency, page set-up, info box, report styles and reminders, the timeline window's
// placement and column widths. Flags are -1 on, 0 off. LoadSettings gives them their values.

#include <array>
#include <cstdint>
#include <string>

#include "app/settings_file.h"

namespace kv {

// Where the currency symbol stands beside an amount; Before is -1 for "symbol first".
struct CurrencyStyle {
    std::string Symbol = "$";
    int16_t Before = -1;
};

struct OptionState {
    // The one currency style of every money text.
    CurrencyStyle Currency;
    std::string PageOrientation = "landscape";
    std::string PageSize = "A";
    int16_t GanttScaleDays = -1;
    int16_t PrintDialogFontIndex = 0;

    int16_t InfoBoxDescription = -1;
    int16_t InfoBoxStartDate = -1;
    int16_t InfoBoxStartDateTime = 0;
    int16_t InfoBoxEndDate = -1;
    int16_t InfoBoxEndDateTime = 0;
    int16_t InfoBoxDuration = 0;
    int16_t InfoBoxPercentComplete = 0;

    // The fourth is held in a field of 25 characters.
    std::array<std::string, 4> ReportFieldLabels{};
    int16_t DisplaySummaryInformation = 0;
    int16_t ShowFullTaskName = -1;
    int16_t ProjectResourcesHelpShown = -1;
    int32_t TaskNumberingStyle = 1;

    double TimelineWindowHeight = 0;
    double TimelineWindowWidth = 0;
    double TimelineWindowTop = 0;
    int32_t TimelineWindowLeft = 0;
    double SummaryWindowHeight = 0;
    double SummaryWindowWidth = 0;
    std::array<int32_t, 7> TimelineTaskColumnWidths{};
    int32_t TimelineResourceColumnWidth = 0;
    std::array<int32_t, 3> TimelineResourceTaskColumnWidths{};
    int16_t TimelineOutlineColumn = 0;
    int16_t TimelineOutlineLevels = 2;
    // The timeline window's layout does nothing until the placement has been restored.
    int16_t TimelineLayoutEnabled = 0;
    // -1 while LoadSettings applies the file: what it sets is what the file holds already.
    int16_t SettingsLoading = 0;

    TextStyle DefaultTextStyle;
    TextStyle EditTextStyle;
    TextStyle DataScreenTextStyle;
    TextStyle TitleTextStyle;
    TextStyle HeaderTextStyle;
    TextStyle FooterTextStyle;
    // Header lines 1 to 10 at indexes 0 to 9, footer lines at 10 to 19.
    std::array<std::string, 20> ReportHeaderFooterLines{};
    int32_t ReportMarginTop = 100;
    int32_t ReportMarginBottom = 100;
    int32_t ReportMarginLeft = 125;
    int32_t ReportMarginRight = 125;
    int16_t ReportGridLines = -1;
    int16_t ReminderOnOpen = 0;
    int16_t ReminderEventStarts = -1;
    int16_t ReminderEventEnds = -1;
    int16_t ReminderEventInProgress = -1;
    int16_t ReminderCustomRange = -1;
    // Day numbers.
    double ReminderStart = 0;
    double ReminderEnd = 0;
};

// Holds the timeline window's own layout off while the program places or sizes the window.
// The layout is on when the hold ends, whatever it was before: the settings' loading turns it on
// this way for the first time, and a hold inside another turns it on early, as it always has.
class TimelineLayoutHold {
  public:
    explicit TimelineLayoutHold(OptionState& options) : options_(options) {
        options_.TimelineLayoutEnabled = 0;
    }
    ~TimelineLayoutHold() { options_.TimelineLayoutEnabled = -1; }
    TimelineLayoutHold(const TimelineLayoutHold&) = delete;
    TimelineLayoutHold& operator=(const TimelineLayoutHold&) = delete;

  private:
    OptionState& options_;
};

}  // namespace kv
