/*
 * Turns rows of load values into boxes on a canvas. For each shown row one record is read and its
 * slots are walked in the order given; a box is drawn whenever a run of equal values ends, and its
 * value and the row's limit choose its swatch and height. The canvas pens are changed only once
 * the file is open. The template's body stands here, so each record type in use needs an explicit
 * instantiation at the end.
 */
#include "ui/timeline/load_runs.h"

#include <algorithm>

#include "base/cp1252.h"
#include "files/resource_load_file.h"
#include "forms/f_main1.h"
#include "platform/color.h"
#include "ui/timeline/saved_pens.h"

namespace kv {

namespace {

// The main window's swatch whose colours a box takes, and its part of the row's height.
struct BoxStyle {
    int swatch = 0;
    double top = 0;
    double bottom = 0;
};

// Top and bottom are fractions of a row's height: a task span fills the middle 40 percent, a load
// the middle 60 percent.
constexpr BoxStyle kTaskSpanStyle{2, 0.3, 0.7};
constexpr BoxStyle kCriticalSpanStyle{4, 0.3, 0.7};
constexpr BoxStyle kWithinLimitStyle{6, 0.2, 0.8};
constexpr BoxStyle kOverLimitStyle{7, 0.2, 0.8};

// The two markers are tested before the limit because they stand for spans, not amounts, and would
// otherwise be coloured as loads. A value equal to the limit is within it: with limit 1, 1 is
// within and 1.5 is over.
BoxStyle StyleOf(float value, float limit) {
    if (value == kTaskSpanMarker) {
        return kTaskSpanStyle;
    }
    if (value == kCriticalTaskSpanMarker) {
        return kCriticalSpanStyle;
    }
    return value <= limit ? kWithinLimitStyle : kOverLimitStyle;
}

void DrawBox(const LoadBarSurface& surface, float value, float limit, double left, double right,
             double rowTop) {
    const BoxStyle style = StyleOf(value, limit);
    const PictureBox& swatch = F_MAIN1().PicturePattern1(style.swatch);
    Canvas& canvas = surface.canvas;
    canvas.SetFillColor(swatch.FillColor());
    canvas.SetForeColor(swatch.ForeColor());
    // left and right count from the start of the time area, so the legend's width is added. A load
    // box in a row whose top is 3 reaches from 3.2 to 3.8.
    canvas.Line(surface.legend + left, rowTop + style.top, surface.legend + right,
                rowTop + style.bottom, QBColor(Palette::DarkBlue), LineShape::Box);
}

}  // namespace

template <class Record>
Status PaintLoadRuns(const LoadBarSurface& surface, const std::filesystem::path& file,
                     const std::vector<WalkedSlot>& slots) {
    LoadFileReader<Record> reader(file);
    if (!reader.IsOpen()) {
        return Error{"Cannot read " + PathText(file)};
    }
    // Has to live until the function returns, as the pens changed below are put back when it goes.
    const SavedPens saved(surface.canvas);
    surface.canvas.SetFillStyle(FillStyle::Solid);
    surface.canvas.SetDrawWidth(2);
    for (int32_t i = 1; i <= surface.rowsShown; ++i) {
        // With topRow 11, the third shown row reads record 13 and is drawn 2 below firstRowTop.
        const Record record = reader.Read(surface.topRow + i - 1);
        const double rowTop = surface.firstRowTop + i - 1;
        // These point into the caller's vector, which stays unchanged during the walk.
        const WalkedSlot* runStart = nullptr;
        const WalkedSlot* previous = nullptr;
        float runValue = 0;
        for (const WalkedSlot& slot : slots) {
            const float value = record.Load[static_cast<size_t>(slot.index)];
            // Closing comes before opening, so the slot that ends one run can start the next. The
            // values 0, 2, 2, 3, 0 give one box over the second and third slots and another over
            // the fourth.
            if (runStart != nullptr && value != runValue) {
                DrawBox(surface, runValue, record.Limit, runStart->left, previous->right, rowTop);
                runStart = nullptr;
            }
            if (runStart == nullptr && value != 0) {
                runStart = &slot;
                runValue = value;
            }
            previous = &slot;
        }
        // No later slot closes a run that reaches the last one, so it is drawn here.
        if (runStart != nullptr) {
            DrawBox(surface, runValue, record.Limit, runStart->left, previous->right, rowTop);
        }
    }
    return Status::Ok();
}

// Day d has its value at index d, so index 0 is passed over and the last usable day is kSlots - 1.
// With width 2, day 3 lies from 4 to 6. A count of 0 or less gives no slots.
std::vector<WalkedSlot> YearFileDays(int dayCount, double width) {
    std::vector<WalkedSlot> slots;
    const int count = std::min(dayCount, YearLoadRecord::kSlots - 1);
    for (int d = 1; d <= count; ++d) {
        slots.push_back({d, (d - 1) * width, d * width});
    }
    return slots;
}

// A further record type needs its own line here, or callers in other source files fail to link.
template Status PaintLoadRuns<DayLoadRecord>(const LoadBarSurface&, const std::filesystem::path&,
                                             const std::vector<WalkedSlot>&);
template Status PaintLoadRuns<YearLoadRecord>(const LoadBarSurface&, const std::filesystem::path&,
                                              const std::vector<WalkedSlot>&);

}  // namespace kv
