#pragma once
// The report generator's own state: the line store and where the next line goes, the window's
// guards while it fills its lists, the option boxes kept from the last Done, the preview's
// scroll position and the text the format dialog edits. Reached through ReportGenerator() once
// installed.

#include <array>
#include <cstdint>
#include <string>

#include "ui/report_generator/report_line_store.h"

namespace kv {

struct SavedReportChecks {
    std::array<int16_t, 9> data{};
    std::array<int16_t, 8> status{};
    std::array<int16_t, 2> tasks{};
    std::array<int16_t, 2> projects{};
};

struct ReportGeneratorState {
    ReportLineStore Store;
    // 0 while the window fills its report list: builds wait for the list.
    int16_t ReportListReady = 0;
    SavedReportChecks SavedChecks;
    int16_t ReportChecksSaved = 0;
    int32_t FirstVisibleReportLine = 1;
    int16_t ReportLinesPerScreen = 0;
    // Counts preview passes, so a pass that let events run knows whether another began.
    uint64_t PreviewPass = 0;
    // Which text the format dialog edits: "datascreen", "title", "header", "footer" or
    // "filter_tab".
    std::string TextStyleTarget = "datascreen";
    // The subproject that was current before an opening from the summary's time-line; 0 when
    // the opening kept the current one.
    int16_t SubprojectBeforeOpening = 0;
};

ReportGeneratorState& ReportGenerator();

// Installs a state for as long as it lives and puts the previous one back at its end.
class ReportGeneratorScope {
  public:
    explicit ReportGeneratorScope(ReportGeneratorState& state);
    ~ReportGeneratorScope();
    ReportGeneratorScope(const ReportGeneratorScope&) = delete;
    ReportGeneratorScope& operator=(const ReportGeneratorScope&) = delete;

  private:
    ReportGeneratorState* previous_;
};

}  // namespace kv
