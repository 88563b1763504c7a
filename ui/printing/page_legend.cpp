/*
 * Draws the fixed parts of a time-line page and works out how wide the legend column is. The title
 * band uses negative y values, so row 0 stays the top of the header and the row names start below
 * the header rows. One function draws each part on the Canvas it is given, and the Print and
 * Picture variants pass the printer or the page picture. AutoFitLegend stores the width in the
 * shared state, where DrawRowNames reads it, so a fitted width must be set before the names are
 * drawn.
 */
#include "ui/printing/page_legend.h"

#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "forms/f_main1.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/printing/print_surfaces.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr double kBandShare = 0.05;
constexpr double kLabelMargin = 0.2;
constexpr double kNameInset = 0.1;
constexpr const char* kWidestSample = "XXXXDate: XX/XX/XX";
constexpr const char* kNameMargin = "XXXX";

const Color kBlack = Rgb(0, 0, 0);

// The whole project counts as chosen when CurrentSubproject is one past the last subproject or
// there are fewer than two. An index outside SummaryRecords also falls back to the project name; a
// negative one turns into a huge size_t and fails the same test.
std::string PageTitle() {
    const SharedState& shared = Shared();
    const bool wholeProject =
        shared.CurrentSubproject == shared.SubprojectCount + 1 || shared.SubprojectCount < 2;
    const size_t current = static_cast<size_t>(shared.CurrentSubproject);
    if (wholeProject || current >= shared.SummaryRecords.size()) {
        return TrimBlanks(shared.ProjectName);
    }
    return TrimBlanks(shared.SummaryRecords[current].Title);
}

}  // namespace

void DrawTitleBlock(Canvas& target, float width, float height, const std::string& caption,
                    const std::string& label) {
    // With a height of 40 the band is 2 rows: the frame starts at -2, the captions stand at -1.6
    // and the band closes at -0.2.
    const double band = kBandShare * height;
    const double cell = width / 3.0;
    const FillStyle fill = target.GetFillStyle();
    // The frame is drawn as an outline with nothing filled inside; the caller's fill style is put
    // back straight after.
    target.SetFillStyle(FillStyle::Transparent);
    target.Line(0, -band, width, height, kBlack, LineShape::Box);
    target.SetFillStyle(fill);
    target.Line(0, -0.1 * band, width, -0.1 * band, kBlack);
    target.Line(0, 0, width, 0, kBlack);
    target.Line(cell, -band, cell, -0.1 * band, kBlack);
    target.Line(2 * cell, -band, 2 * cell, -0.1 * band, kBlack);
    target.SetForeColor(kBlack);
    PrintAt(target, 0.05 * cell, -0.8 * band, "Project: " + PageTitle());
    PrintAt(target, 1.4 * cell, -0.8 * band, caption);
    // Subtracting the text's own width aligns the label right, 0.2 columns inside the frame.
    PrintAt(target, width - target.TextWidth(label) - kLabelMargin, -0.8 * band, label);
    PrintAt(target, 0.05 * cell, 0.1, "Date: ");
    PrintAt(target, 0.05 * cell, 1.1,
            Platform().dateFormat->Format(static_cast<int32_t>(Platform().clock->Today())));
}

void PrintTitleBlock(float width, float height, const std::string& caption,
                     const std::string& label) {
    DrawTitleBlock(*Platform().printer, width, height, caption, label);
}

void DrawPictureTitleBlock(float width, float height, const std::string& caption,
                           const std::string& label) {
    DrawTitleBlock(PagePicture(), width, height, caption, label);
}

void DrawRowNames(Canvas& target) {
    const SharedState& shared = Shared();
    const TimeSheetState& sheet = TimeSheet();
    const double legend = shared.TimeSheetLegendWidth;
    const double header = shared.TimeSheetHeaderRows;
    target.SetDrawWidth(2);
    target.Line(0, header, legend, header, kBlack);
    target.SetDrawWidth(1);
    target.SetForeColor(kBlack);
    for (int k = 0; k <= shared.TimeSheetRowsPerScreen - 1; ++k) {
        if (k >= 1) {
            target.Line(0, header + k, legend, header + k, kBlack);
        }
        // Rows count from 1. A place past the last row keeps its separating line but gets no name,
        // so a part-filled page still shows the full table.
        const int entry = sheet.FirstShownRow + k;
        if (entry < 1 || entry > sheet.TimeSheetRowCount ||
            static_cast<size_t>(entry) >= sheet.Rows.size()) {
            continue;
        }
        std::string name = sheet.Rows[static_cast<size_t>(entry)];
        const double width = target.TextWidth(name);
        if (width > legend) {
            // Cuts the name by its average character width: 30 characters measuring 15 in a legend
            // of 10 keep floor(10 * 30 / 15) = 20.
            const auto kept = static_cast<size_t>(
                std::max(0.0, std::floor(legend * static_cast<double>(name.size()) / width)));
            name.resize(std::min(kept, name.size()));
        }
        PrintAt(target, kNameInset, header + k + kNameInset, name);
    }
}

void PrintRowNames() {
    DrawRowNames(*Platform().printer);
}

void DrawPictureRowNames() {
    DrawRowNames(PagePicture());
}

void AutoFitLegend(Canvas& target, int16_t base) {
    // Read before the scale changes, because the ratio of the two widths turns text measured in
    // the new units back into the old columns.
    const double before = target.ScaleWidth();
    target.Scale(0, 0, 100.0 * base, 100.0 * base);
    const double ratio = target.ScaleWidth() / before;
    // Starting from the sample keeps room for the date even when the row names are short.
    double widest = target.TextWidth(kWidestSample);
    const TimeSheetState& sheet = TimeSheet();
    for (int i = 1; i <= sheet.TimeSheetRowCount && static_cast<size_t>(i) < sheet.Rows.size();
         ++i) {
        widest =
            std::max(widest, target.TextWidth(sheet.Rows[static_cast<size_t>(i)] + kNameMargin));
    }
    // With base 10, an old width of 50 and a new one of 1000, the ratio is 20; a widest text of
    // 245 gives floor(12.25) + 1 = 13 columns, inside the limits 5 and 20.
    double legend = std::floor(std::floor(widest) / ratio) + 1;
    legend = std::min<double>(legend, 2 * base);
    legend = std::max<double>(legend, std::floor(base / 2.0));
    Shared().TimeSheetLegendWidth = static_cast<float>(legend);
}

void AutoFitPrinterLegend(int16_t base) {
    AutoFitLegend(*Platform().printer, base);
}

void AutoFitPictureLegend(int16_t base) {
    AutoFitLegend(PagePicture(), base);
}

}  // namespace kv
