/*
 * Moves a block of label rows: SelectRowsToMove marks the block that starts at MoveSourceRow, and
 * MoveSelectedRows carries it to MoveTargetRow by way of a scratch record file. The range is
 * shared through PlanningState, where DrawLabelRows reads it to show the rows in bold. The move
 * works the range out again from MoveSourceRow, so it does not rely on the selection having been
 * made first. The outline number labels are wired here too, and a right click on one opens a popup
 * menu for its row.
 */
#include "ui/planning/row_range_commands.h"

#include <cstdint>
#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "base/record_file.h"
#include "forms/f_main1.h"
#include "model/planning/planning_state.h"
#include "model/planning/row_range_moves.h"
#include "model/planning/task_slots.h"
#include "platform/keys.h"
#include "records/task_records.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/command_states.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/row_header.h"

namespace kv {

namespace {

constexpr const char* kScratchFileName = "labelmv.dat";

void Note(const std::string& text) {
    ShowMessage(text, 1, "Note");
}

void ClearRange() {
    Planning().MoveRangeStart = 0;
    Planning().MoveRangeEnd = 0;
}

// The note that refuses a move of the range from `start` to `target`; empty when none does.
std::string MoveRefusal(int16_t start, int16_t target) {
    // The first failing check gives the note, so the order decides what the user reads. It also
    // means IsLabelledRow is asked only about rows from 2 up.
    if (start < 1) {
        return "No Range Selected";
    }
    if (start == 1) {
        return "Cannot move first row in project";
    }
    if (target <= 1) {
        return "Cannot move to first row in project";
    }
    if (!IsLabelledRow(start)) {
        return "Start Row must have a label.";
    }
    if (Shared().LabelRowCount <= 1) {
        return "Nothing to move.";
    }
    return {};
}

void ShowMovedRows() {
    NormalizeCellPositions();
    DrawLabelRows();
    RedrawPlanningGrid();
    int16_t on = -1;
    UpdateCommandStates(on);
}

}  // namespace

void SelectRowsToMove() {
    const SharedState& shared = Shared();
    PlanningState& planning = Planning();
    planning.MoveRangeStart = shared.MoveSourceRow;
    if (!IsLabelledRow(shared.MoveSourceRow)) {
        Note("Start Row must have a label.");
        ClearRange();
    } else if (shared.LabelRowCount <= 1) {
        Note("Nothing to move.");
        ClearRange();
    } else {
        // The end comes from the outline, not from the user: the selected row takes its
        // subservient rows with it. The redraw then shows the range in bold.
        planning.MoveRangeEnd = FindRangeEnd(shared.MoveSourceRow);
        DrawLabelRows();
    }
}

void MoveSelectedRows() {
    SharedState& shared = Shared();
    PlanningState& planning = Planning();
    const int16_t start = shared.MoveSourceRow;
    const int16_t target = shared.MoveTargetRow;
    planning.MoveRangeStart = start;
    RecordFile scratch;
    const std::filesystem::path path = shared.ProgramFolder / kScratchFileName;
    // Opened before the move is checked, so a file that cannot be opened ends the command ahead of
    // any other note.
    if (Status opened = scratch.Open(path, LabelRecord::kSize); !opened) {
        ShowMessage(opened.error(), 0, "Error");
        return;
    }
    if (const std::string refusal = MoveRefusal(start, target); !refusal.empty()) {
        Note(refusal);
    } else {
        const int16_t end = FindRangeEnd(start);
        planning.MoveRangeEnd = end;
        // Both ends count as inside: for rows 5 to 8, targets 5 to 8 are refused, while 4 and 9 go
        // ahead.
        if (start <= target && target <= end) {
            Note(
                "The destination cannot lie within the range to be moved.\r\nThe range "
                "consists of the selected row plus any subservient rows.");
        } else {
            MoveRowRange(start, end, target, scratch);
            // Cleared before the redraw, so the moved rows are no longer drawn bold.
            ClearRange();
            if (ToLowerCp1252(shared.ViewKey) == ViewKeys::Entry) {
                ShowMovedRows();
            }
        }
    }
    // Reached after a refusal as well as after a move, so the scratch file is closed either way.
    if (Status closed = scratch.Close(); !closed) {
        ShowMessage(closed.error(), 0, "Error");
    }
}

void InstallOutlineNumberHandlers() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.Label11.Wire([](Label& number) {
        number.onMouseDown = [&number](int button, int, double, double) {
            if (button != MouseButton::Right) {
                return;
            }
            // The same mapping as in DrawLabelRows: label 0 with FirstVisibleRow 10 is row 11. It
            // is set before the menu opens, so that the row is known when a menu command runs.
            Shared().ClickedLabelRow =
                static_cast<int16_t>(number.Index() + Shared().FirstVisibleRow + 1);
            F_MAIN1().PopupMenu(F_MAIN1().m1_Popup1);
        };
        number.onMouseMove = [](int, int, double, double) {
            HideTooltip();
            SetHintBar("Outline Number for all the activities in this row", "");
        };
        number.onMouseUp = [&number](int, int, double, double) {
            // Releasing any button on a number moves the keyboard to the title of the same row, if
            // that title is loaded.
            TextBox* title =
                F_MAIN1().Text2.Exists(number.Index()) ? &F_MAIN1().Text2(number.Index()) : nullptr;
            if (title != nullptr) {
                title->SetFocus();
            }
        };
    });
}

}  // namespace kv
