/*
 * Keeps the row editor, the legend names and the task panel in step with the cursor row and the
 * current task. PlaceRowEditor puts the editor on the cursor row with that row's name, updates the
 * task panel and its buttons, and then prints the visible names. It relies on the first shown row
 * and the cursor row being set, and on the background being drawn already, since the names go on
 * top of it.
 */
#include "ui/timesheet/timesheet_row_editor.h"

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "ui/dialogs/notes_buttons.h"
#include "ui/planning/task_details.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr int kCostButton = 2;
constexpr int kResourcesPicture = 9;

// The entry shown at a row-list index; empty past the list.
std::string RowName(const TimeSheetState& sheet, int index) {
    // Both bounds are checked because the row count and the length of the vector are kept
    // separately.
    if (index < 1 || index > sheet.TimeSheetRowCount ||
        index >= static_cast<int>(sheet.Rows.size())) {
        return {};
    }
    return sheet.Rows[static_cast<size_t>(index)];
}

void ShowCurrentTaskInPanel(F_MAIN1Form& main) {
    SharedState& shared = Shared();
    if (shared.Rows == RowMode::Tasks && shared.CurrentTask > 0) {
        ShowTaskDetails(shared.CurrentTask);
        // Everything is switched on first, and the summary case below then takes the links and
        // notes away again; cost and resources stay available.
        SetTimeSheetTaskButtons(true);
        // Opened from the summary window, links are the summary's to make.
        if (ToLowerCp1252(shared.CallingFormName) == "f_summary") {
            main.Command4(kLinksButton).SetEnabled(false);
            main.Picture10(kLinksPicture).SetVisible(false);
            SetNotesButtonState(0, 0);
        }
        return;
    }
    ClearTaskDetails();
    SetTimeSheetTaskButtons(false);
}

void DrawLegend(Canvas& grid, const TimeSheetState& sheet, const SharedState& shared) {
    const double legend = shared.TimeSheetLegendWidth;
    const int header = static_cast<int>(shared.TimeSheetHeaderRows);
    const int rows = static_cast<int>(shared.TimeSheetRowsPerScreen);
    auto printName = [&](int y) {
        grid.SetCurrentX(0);
        grid.SetCurrentY(y);
        // Chart row y stands for list entry first shown row + y - 2, the 2 being the header rows:
        // with first shown row 5, y 2 prints entry 5 and y 4 prints entry 7.
        grid.Print(FitLegendName(grid, RowName(sheet, sheet.FirstShownRow + y - 2), legend));
    };
    grid.SetDrawWidth(2);
    grid.Line(0, header, legend, header, grid.ForeColor());
    grid.SetDrawWidth(1);
    printName(header);
    for (int y = header + 1; y <= header + rows - 1; ++y) {
        grid.Line(0, y, legend, y, grid.ForeColor());
        printName(y);
    }
}

}  // namespace

void SetTimeSheetTaskButtons(bool on) {
    F_MAIN1Form& main = F_MAIN1();
    main.Command4(kLinksButton).SetEnabled(on);
    main.Command4(kCostButton).SetEnabled(on);
    for (int picture : {kLinksPicture, kResourcesPicture}) {
        main.Picture10(picture).SetEnabled(on);
        main.Picture10(picture).SetVisible(on);
    }
    SetNotesButtonState(on ? -1 : 0, 0);
}

std::string FitLegendName(const Canvas& canvas, std::string_view name, double legendWidth) {
    const double width = canvas.TextWidth(name);
    if (width <= legendWidth) {
        return std::string(name);
    }
    // A name of 18 characters that prints 12 wide in a legend of 10 keeps 10 × 18 / 12 = 15
    // characters. This assumes an average letter width, so the cut text may print slightly wider
    // or narrower than the legend.
    const double keep = Int(legendWidth * static_cast<double>(name.size()) / width);
    return std::string(name.substr(0, static_cast<size_t>(std::max(keep, 0.0))));
}

std::string CursorRowName() {
    const TimeSheetState& sheet = TimeSheet();
    // The same mapping as in DrawLegend, so the editor shows the name printed on that row, but
    // uncut.
    return RowName(sheet, sheet.FirstShownRow + sheet.CursorRow - 2);
}

void PlaceRowEditor() {
    const SharedState& shared = Shared();
    const TimeSheetState& sheet = TimeSheet();
    F_MAIN1Form& main = F_MAIN1();
    TextBox& editor = main.TextT1;
    editor.SetWidth(shared.TimeSheetLegendWidth);
    editor.SetTop(sheet.CursorRow);
    const std::string name = CursorRowName();
    editor.SetText(name);
    // Puts the caret after the last character.
    editor.SetSelStart(static_cast<int>(name.size()));
    ShowCurrentTaskInPanel(main);
    DrawLegend(main.PictureGrid1, sheet, shared);
}

void ShowRowEditor() {
    PlaceRowEditor();
}

}  // namespace kv
