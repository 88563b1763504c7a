#include "ui/timesheet/timesheet_load_bars.h"

#include <cmath>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "files/resource_load_file.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/timeline/load_runs.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr int kQuartersPerHour = 4;

Canvas& Chart() {
    return F_MAIN1().PictureGrid1;
}
Canvas& Paper() {
    return *Platform().printer;
}
Canvas& PagePicture() {
    return F_MAIN1().Picture19;
}

// Nothing from a file whose last build failed.
template <class Record>
Status PaintRuns(Canvas& surface, const std::vector<WalkedSlot>& slots) {
    const SharedState& shared = Shared();
    const bool dayFile = Record::kSlots == DayLoadRecord::kSlots;
    if (dayFile ? TimeSheet().DayLoadBuildFailed : TimeSheet().YearLoadBuildFailed) {
        return Status::Ok();
    }
    const LoadBarSurface bars{surface, shared.TimeSheetLegendWidth, shared.TimeSheetHeaderRows,
                              static_cast<int32_t>(RoundHalfEven(shared.TimeSheetRowsPerScreen)),
                              TimeSheet().FirstShownRow};
    return PaintLoadRuns<Record>(
        bars, shared.ProgramFolder / (dayFile ? kDayLoadFile : kYearLoadFile), slots);
}

// Where each slot of the period ends, in days from its start: a day's column shared in equal
// parts by its working quarter-hours. The slots of a day without working time all end at the
// next day's left edge, where a run of that day would begin.
std::vector<double> SlotEnds(double firstDay, int days) {
    std::vector<double> ends;
    const int32_t first = DayOfDateValue(firstDay);
    for (int d = 0; d < days; ++d) {
        std::array<bool, kQuartersPerDay> working{};
        int total = 0;
        for (int16_t u = 0; u < kQuartersPerDay; ++u) {
            working[static_cast<size_t>(u)] = IsWorkingUnit(Calendar(), first + d, u);
            total += working[static_cast<size_t>(u)] ? 1 : 0;
        }
        int through = 0;
        for (int u = 0; u < kQuartersPerDay; ++u) {
            through += working[static_cast<size_t>(u)] ? 1 : 0;
            ends.push_back(total == 0 ? d + 1 : d + static_cast<double>(through) / total);
        }
    }
    return ends;
}

}  // namespace

// Slot 0 is never walked: it only gives slot 1 its start. The slot just past the period holds
// nothing, so the last walked slot ends every run.
Status PaintLoadByDays(Canvas& surface, double firstDay, int16_t days) {
    const int count = std::clamp<int>(days, 0, (DayLoadRecord::kSlots - 1) / kQuartersPerDay);
    const std::vector<double> ends = SlotEnds(firstDay, count);
    std::vector<WalkedSlot> slots;
    for (size_t s = 1; s < ends.size(); ++s) {
        slots.push_back({static_cast<int>(s), ends[s - 1], ends[s]});
    }
    return PaintRuns<DayLoadRecord>(surface, slots);
}

// The hour after the last one shown is walked too; it belongs to the next day and holds nothing.
Status PaintLoadDay(Canvas& surface, int16_t firstHour) {
    const auto columns = static_cast<int>(RoundHalfEven(Shared().TimeSheetColumns));
    std::vector<WalkedSlot> slots;
    const int from = (firstHour - 1) * kQuartersPerHour;
    const int to =
        std::min((firstHour + columns) * kQuartersPerHour - 1, DayLoadRecord::kSlots - 1);
    for (int s = std::max(from, 0); s <= to; ++s) {
        const double left = static_cast<double>(s) / kQuartersPerHour - (firstHour - 1);
        slots.push_back({s, left, left + 1.0 / kQuartersPerHour});
    }
    return PaintRuns<DayLoadRecord>(surface, slots);
}

Status PaintLoadYear(Canvas& surface, int16_t days) {
    return PaintRuns<YearLoadRecord>(surface, YearFileDays(days, 1 / kDaysPerYearColumn));
}

// No days, no position: the rows are read and nothing is drawn.
Status PaintLoadQuarter(Canvas& surface, int16_t days) {
    const std::vector<WalkedSlot> slots =
        days > 0 ? YearFileDays(days, kQuarterColumns / days) : std::vector<WalkedSlot>();
    return PaintRuns<YearLoadRecord>(surface, slots);
}

Status PaintTimeSheetLoadByDays(double& firstDay, int16_t& days) {
    return PaintLoadByDays(Chart(), firstDay, days);
}
Status PrintLoadByDays(double& firstDay, int16_t& days) {
    return PaintLoadByDays(Paper(), firstDay, days);
}
Status DrawPictureLoadByDays(double& firstDay, int16_t& days) {
    return PaintLoadByDays(PagePicture(), firstDay, days);
}

Status PaintTimeSheetLoadDay(double& /*date*/, int16_t& firstHour, int16_t& /*lastHour*/,
                             int16_t& /*rawFirstHour*/, int16_t& /*rawLastHour*/) {
    return PaintLoadDay(Chart(), firstHour);
}
Status PrintLoadDay(double& /*date*/, int16_t& firstHour, int16_t& /*lastHour*/,
                    int16_t& /*rawFirstHour*/, int16_t& /*rawLastHour*/) {
    return PaintLoadDay(Paper(), firstHour);
}
Status DrawPictureLoadDay(double& /*date*/, int16_t& firstHour, int16_t& /*lastHour*/,
                          int16_t& /*rawFirstHour*/, int16_t& /*rawLastHour*/) {
    return PaintLoadDay(PagePicture(), firstHour);
}

Status PaintTimeSheetLoadYear(double& /*firstDay*/, int16_t& days) {
    return PaintLoadYear(Chart(), days);
}
Status PrintLoadYear(double& /*firstDay*/, int16_t& days) {
    return PaintLoadYear(Paper(), days);
}
Status DrawPictureLoadYear(double& /*firstDay*/, int16_t& days) {
    return PaintLoadYear(PagePicture(), days);
}

Status PaintTimeSheetLoadQuarter(double& /*firstDay*/, int16_t& days) {
    return PaintLoadQuarter(Chart(), days);
}
Status PrintLoadQuarter(double& /*firstDay*/, int16_t& days) {
    return PaintLoadQuarter(Paper(), days);
}
Status DrawPictureLoadQuarter(double& /*firstDay*/, int16_t& days) {
    return PaintLoadQuarter(PagePicture(), days);
}

}  // namespace kv
