/*
 * Turns key presses on the time-line into a move of the cursor row, a scroll of the top row or a
 * step in time, then rebuilds the rows and redraws. HandleTimeSheetKey is the entry for the
 * drawing surface and ignores keys while the program is busy. MoveTimeSheetCursor only changes the
 * sheet's cursor and top row, so a caller using it directly must do its own rebuild and redraw.
 */
#include "ui/timesheet/timesheet_keys.h"

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "platform/keys.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// The list may scroll this far past its end; rows there show no name.
constexpr int16_t kLastTopRow = 1000;

// The step of Left (back) or Right (on) for the scale word, compared exactly.
void StepInTime(bool back) {
    const std::string& key = Shared().ViewKey;
    int16_t button = -1;
    if (key == ViewKeys::TimeSheetDay) {
        button = 8;
    } else if (key == ViewKeys::TimeSheetWeek) {
        button = 6;
    } else if (key == ViewKeys::TimeSheetMonth) {
        button = 4;
    } else if (key == ViewKeys::TimeSheetQuarter) {
        button = 2;
    } else if (key == ViewKeys::TimeSheetYear) {
        button = 0;
    }
    if (button >= 0) {
        // Each scale has a pair of buttons, the even one back and the odd one on: for the week,
        // Left is 6 and Right is 7.
        button = static_cast<int16_t>(button + (back ? 0 : 1));
        StepTimeSheetView(button);
    }
    F_MAIN1().LabelTT2.SetVisible(false);
}

}  // namespace

bool MoveTimeSheetCursor(int keyCode) {
    const SharedState& shared = Shared();
    TimeSheetState& sheet = TimeSheet();
    const int rows = static_cast<int>(shared.TimeSheetRowsPerScreen);
    switch (keyCode) {
        case Key::Up:
            // The cursor climbs no higher than row 2; from there Up scrolls the list until its top
            // row is 1.
            if (sheet.CursorRow - 1 > 1) {
                --sheet.CursorRow;
            } else if (sheet.FirstShownRow > 1) {
                --sheet.FirstShownRow;
            } else {
                return false;
            }
            return true;
        case Key::Down:
        case Key::Return:
            // The cursor may reach one row past the screen count: with 20 rows it goes from 20 to
            // 21, and after that the list scrolls.
            if (sheet.CursorRow <= rows) {
                ++sheet.CursorRow;
            } else if (sheet.FirstShownRow <= kLastTopRow) {
                ++sheet.FirstShownRow;
            } else {
                return false;
            }
            return true;
        case Key::PageUp:
            // With 20 rows, top row 25 goes to 5, while 20 or less goes to 1 and also resets the
            // cursor.
            if (sheet.FirstShownRow > rows) {
                sheet.FirstShownRow = static_cast<int16_t>(std::max(sheet.FirstShownRow - rows, 1));
            } else {
                sheet.FirstShownRow = 1;
                sheet.CursorRow = static_cast<int16_t>(shared.TimeSheetHeaderRows);
            }
            return true;
        case Key::PageDown:
            // The limit is tested before the step, so a page down from 1000 with 20 rows still
            // lands on 1020.
            if (sheet.FirstShownRow > kLastTopRow) {
                return false;
            }
            sheet.FirstShownRow = static_cast<int16_t>(sheet.FirstShownRow + rows);
            return true;
        default:
            return true;
    }
}

namespace {

// False when the key changes nothing and the view stays as drawn.
bool MoveByKey(int keyCode) {
    switch (keyCode) {
        case Key::Left:
        case Key::Right:
            StepInTime(keyCode == Key::Left);
            return true;
        case Key::PageUp:
        case Key::PageDown: {
            const bool moved = MoveTimeSheetCursor(keyCode);
            if (moved) {
                // Hidden only when the list really scrolled; Up and Down leave this label alone.
                F_MAIN1().LabelTT2.SetVisible(false);
            }
            return moved;
        }
        case Key::Up:
        case Key::Down:
            return MoveTimeSheetCursor(keyCode);
        // Other keys, Return included, move nothing here but still lead to a rebuild and redraw.
        default:
            return true;
    }
}

}  // namespace

void HandleTimeSheetKey(int& keyCode) {
    if (IsBusy()) {
        return;
    }
    // Taken after the busy check, which would otherwise see this call's own mark, and held until
    // the redraw is done.
    const BusyScope busy;
    if (!MoveByKey(keyCode)) {
        return;
    }
    int16_t allSubprojects = TimeSheetSubprojectsFlag();
    // The rows must be rebuilt before the redraw, because the top row may have changed.
    BuildTimeSheetRows(allSubprojects);
    RedrawTimeSheet();
}

}  // namespace kv
