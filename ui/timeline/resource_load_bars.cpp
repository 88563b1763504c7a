#include "ui/timeline/resource_load_bars.h"

#include <cmath>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "files/resource_load_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "platform/color.h"
#include "ui/timeline/saved_pens.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// A slot walked, where its value lies in the record and where it lies across the chart
// (before the legend's offset).
struct WalkedSlot {
    int index = 0;
    double left = 0;
    double right = 0;
};

// The main window's swatch whose colours a box takes, and its part of the row's height.
struct BoxStyle {
    int swatch = 0;
    double top = 0;
    double bottom = 0;
};

constexpr BoxStyle kTaskSpanStyle{2, 0.3, 0.7};
constexpr BoxStyle kCriticalSpanStyle{4, 0.3, 0.7};
constexpr BoxStyle kWithinLimitStyle{6, 0.2, 0.8};
constexpr BoxStyle kOverLimitStyle{7, 0.2, 0.8};

BoxStyle StyleOf(float value, float limit) {
    if (value == kTaskSpanMarker) {
        return kTaskSpanStyle;
    }
    if (value == kCriticalTaskSpanMarker) {
        return kCriticalSpanStyle;
    }
    return value <= limit ? kWithinLimitStyle : kOverLimitStyle;
}

class LoadBoxPainter {
  public:
    LoadBoxPainter() : chart_(F_Timeline2().Picture4), legend_(Timeline().ChartLeftOffset) {}

    void Draw(float value, float limit, double left, double right, double rowTop) const {
        const BoxStyle style = StyleOf(value, limit);
        const PictureBox& swatch = F_MAIN1().PicturePattern1(style.swatch);
        chart_.SetFillColor(swatch.FillColor());
        chart_.SetForeColor(swatch.ForeColor());
        chart_.Line(legend_ + left, rowTop + style.top, legend_ + right, rowTop + style.bottom,
                    QBColor(Palette::DarkBlue), LineShape::Box);
    }

    Canvas& chart() const { return chart_; }

  private:
    Canvas& chart_;
    double legend_;
};

// Walks the slots of each visible row's record and draws its runs of equal non-zero values;
// nothing from a file whose last build failed.
template <class Record>
void PaintLoadRuns(const std::vector<WalkedSlot>& slots) {
    const TimelineState& timeline = Timeline();
    const bool dayFile = Record::kSlots == DayLoadRecord::kSlots;
    if (dayFile ? timeline.DayLoadBuildFailed : timeline.YearLoadBuildFailed) {
        return;
    }
    const LoadBoxPainter painter;
    const SavedPens saved(painter.chart());
    painter.chart().SetFillStyle(FillStyle::Solid);
    painter.chart().SetDrawWidth(2);
    LoadFileReader<Record> reader(Shared().ProgramFolder /
                                  (dayFile ? kDayLoadFile : kYearLoadFile));
    const auto visibleRows = static_cast<int32_t>(std::lround(timeline.TimelineRowsPerScreen));
    const int32_t topRow = F_Timeline2().MSFlexGrid1.TopRow();
    for (int32_t i = 1; i <= visibleRows; ++i) {
        const Record record = reader.Read(topRow + i - 1);
        const double rowTop = timeline.TimelineHeaderRows + i - 1;
        const WalkedSlot* runStart = nullptr;
        const WalkedSlot* previous = nullptr;
        float runValue = 0;
        for (const WalkedSlot& slot : slots) {
            const float value = record.Load[static_cast<size_t>(slot.index)];
            if (runStart != nullptr && value != runValue) {
                painter.Draw(runValue, record.Limit, runStart->left, previous->right, rowTop);
                runStart = nullptr;
            }
            if (runStart == nullptr && value != 0) {
                runStart = &slot;
                runValue = value;
            }
            previous = &slot;
        }
        if (runStart != nullptr) {
            painter.Draw(runValue, record.Limit, runStart->left, previous->right, rowTop);
        }
    }
}

// Days 1 .. dayCount of the year file, each `width` columns wide.
std::vector<WalkedSlot> YearFileDays(int dayCount, double width) {
    std::vector<WalkedSlot> slots;
    const int count = std::min(dayCount, YearLoadRecord::kSlots - 1);
    for (int d = 1; d <= count; ++d) {
        slots.push_back({d, (d - 1) * width, d * width});
    }
    return slots;
}

}  // namespace

// A day is one column shared by its working quarter-hours; the others take no width, so a box
// broken by a break goes on seamlessly in the next.
void PaintTimelineLoadByDays(double firstDay, int16_t days) {
    std::vector<WalkedSlot> slots;
    const int32_t first = DayOfDateValue(firstDay);
    for (int k = 0; k < std::min<int>(days, 31); ++k) {
        const double date = first + k;
        std::vector<bool> working(kQuartersPerDay);
        int count = 0;
        for (int16_t q = 0; q < kQuartersPerDay; ++q) {
            working[static_cast<size_t>(q)] = IsWorkingUnit(date, q);
            count += working[static_cast<size_t>(q)] ? 1 : 0;
        }
        int before = 0;
        for (int q = 0; q < kQuartersPerDay; ++q) {
            const int through = before + (working[static_cast<size_t>(q)] ? 1 : 0);
            const double left = count == 0 ? k : k + static_cast<double>(before) / count;
            const double right = count == 0 ? k : k + static_cast<double>(through) / count;
            slots.push_back({k * kQuartersPerDay + q, left, right});
            before = through;
        }
    }
    PaintLoadRuns<DayLoadRecord>(slots);
}

void PaintTimelineLoadYear(double /*firstDay*/, int16_t days) {
    PaintLoadRuns<YearLoadRecord>(YearFileDays(days, 1.0 / 30));
}

void PaintTimelineLoadQuarter(double /*firstDay*/, int16_t days) {
    if (days <= 0) {
        return;
    }
    PaintLoadRuns<YearLoadRecord>(YearFileDays(days, 12.0 / days));
}

// Column c shows the clock hour firstShown + c - 2; the file holds the shown day as day 0.
void PaintTimelineLoadDay(double /*date*/, const TimelineDayHours& hours) {
    std::vector<WalkedSlot> slots;
    const auto columns = static_cast<int>(std::lround(Timeline().TimelineColumns));
    for (int c = 1; c <= columns; ++c) {
        for (int q = 0; q < 4; ++q) {
            const int slot = (hours.firstShown + c - 2) * 4 + q;
            if (slot < 0 || slot >= DayLoadRecord::kSlots) {
                continue;
            }
            const double left = c - 1 + q / 4.0;
            slots.push_back({slot, left, left + 0.25});
        }
    }
    PaintLoadRuns<DayLoadRecord>(slots);
}

}  // namespace kv
