/*
 * Describes each view of the main window as a list of control states and applies such a list. The
 * functions for the views build their lists through StateList, and ViewControlStates picks the one
 * for the view asked for. Building a list changes no control; that happens only in
 * ApplyControlStates, which walks the list from front to back. A later entry for the same control
 * therefore overrides an earlier one, and the Gantt list is built on this.
 */
#include "ui/planning/view_states.h"

#include <initializer_list>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "forms/f_main1.h"

namespace kv {

namespace {

// An empty optional, which ApplyControlStates passes over.
constexpr std::optional<bool> kKeep;

class StateList {
  public:
    // Gives the listed controls the same pair of states and returns the list itself, so that calls
    // can be chained. Entries keep the order of the calls, and a control named twice gets two
    // entries.
    StateList& Set(std::initializer_list<Control*> controls, std::optional<bool> visible,
                   std::optional<bool> enabled) {
        for (Control* control : controls) {
            states_.push_back({control, visible, enabled});
        }
        return *this;
    }
    // Moves the entries out, so it belongs at the very end of building a list.
    std::vector<ControlState> Take() { return std::move(states_); }

  private:
    std::vector<ControlState> states_;
};

// Planning and PERT enable these outright, while the time-line ties them to the row mode.
std::vector<Control*> TaskTextBoxes(F_MAIN1Form& form) {
    return {&form.Text3, &form.Text4, &form.Text5, &form.Text6};
}

// Planning and PERT enable these one by one. The time-line does not touch them and hides and
// disables M1_Edit instead.
std::vector<Control*> EditItems(F_MAIN1Form& form) {
    return {&form.m1_CopyTask, &form.m1_PasteTask,  &form.M1_AddTask, &form.M1_DeleteTask,
            &form.mAddColumn,  &form.mDeleteColumn, &form.mAddRow,    &form.mDeleteRow};
}

void SetEach(StateList& list, const std::vector<Control*>& controls, std::optional<bool> visible,
             std::optional<bool> enabled) {
    // Set takes an initializer_list, which cannot be made from a vector, so each control goes in
    // with a call of its own.
    for (Control* control : controls) {
        list.Set({control}, visible, enabled);
    }
}

std::vector<ControlState> PlanningStates(F_MAIN1Form& form) {
    StateList list;
    SetEach(list, TaskTextBoxes(form), kKeep, true);
    list.Set({&form.Picture2}, true, true)
        .Set({&form.Command1(0), &form.Command1(1)}, kKeep, true)
        .Set({&form.Command3(0), &form.Command3(1)}, true, true)
        .Set({&form.Command6(0), &form.Command6(1), &form.Command6(2), &form.Command6(3)}, true,
             true)
        .Set({&form.Command4(1), &form.Label30, &form.Label31, &form.Label12}, true, kKeep)
        .Set({&form.Picture1, &form.Label21, &form.HScroll3}, false, kKeep)
        .Set({&form.Picture3, &form.Picture4}, true, kKeep)
        .Set({&form.PictureHolder2}, false, false)
        .Set({&form.Label4, &form.Label5}, true, kKeep)
        .Set({&form.Picture21}, true, true)
        .Set({&form.Picture22}, false, false)
        .Set({&form.Command12(0), &form.Command12(1), &form.Command7(2)}, true, kKeep)
        .Set({&form.M1_Edit}, true, true);
    SetEach(list, EditItems(form), kKeep, true);
    // The menu item of the view being shown is disabled, so it cannot be chosen again from within
    // the view. PB1(8) and Picture10(15) are disabled along with m1_Entry further down.
    list.Set({&form.m1_Entry}, true, false)
        .Set({&form.m1_Pert}, true, true)
        .Set({&form.m1_Print}, kKeep, true)
        .Set({&form.M1_PrintGraphicsFile}, kKeep, false)
        .Set({&form.m1_EntryViewOptions, &form.m1_PertChart1, &form.m1_CP, &form.m1_CP_Normal,
              &form.m1_CP_AllCritical, &form.m1_CP_NonCritical, &form.m1_IndicateImportant,
              &form.m1_ASAP, &form.m1_TimeSheetTasks, &form.m1_TimeSheetResources,
              &form.m1_TimeSheetResourcesByTask, &form.m1_TimeSheetSep},
             true, kKeep)
        .Set({&form.Picture10(2), &form.Picture10(3), &form.Picture10(4), &form.Picture10(6),
              &form.Picture10(14), &form.Picture10(16), &form.Picture10(18), &form.Picture10(5),
              &form.PB1(4), &form.PB1(5)},
             true, true)
        .Set({&form.PB1(8)}, true, false)
        .Set({&form.Picture10(15)}, kKeep, false)
        .Set({&form.PB1(11), &form.PB1(10)}, true, true)
        .Set({&form.Picture10(17), &form.Picture10(19)}, kKeep, true);
    return list.Take();
}

// Picture1, the native bars, the overlays and the corner squares are placed and shown by the
// PERT layout itself.
std::vector<ControlState> PertStates(F_MAIN1Form& form) {
    StateList list;
    SetEach(list, TaskTextBoxes(form), kKeep, true);
    list.Set({&form.Picture2, &form.Command1(0), &form.Command1(1), &form.Command3(0),
              &form.Command3(1), &form.Command6(0), &form.Command6(1), &form.Command6(2),
              &form.Command6(3)},
             kKeep, true)
        .Set({&form.Picture3, &form.Picture4}, false, kKeep)
        .Set({&form.PictureHolder2}, false, false)
        .Set({&form.Label4, &form.Label5, &form.Label17, &form.Label18}, false, kKeep)
        .Set({&form.Picture21, &form.Picture22}, false, false)
        .Set({&form.Command12(0), &form.Command12(1)}, false, kKeep)
        .Set({&form.Label21, &form.HScroll3}, false, kKeep)
        .Set({&form.M1_Edit}, true, true);
    SetEach(list, EditItems(form), kKeep, true);
    // The reverse of the planning list: m1_Entry comes on and m1_Pert goes off. PB1(8) and
    // Picture10(15) follow m1_Entry, and PB1(11) and Picture10(17) follow m1_Pert.
    list.Set({&form.m1_Entry}, kKeep, true)
        .Set({&form.m1_Pert}, kKeep, false)
        .Set({&form.m1_Print}, kKeep, true)
        .Set({&form.M1_PrintGraphicsFile}, false, false)
        .Set({&form.Picture10(2)}, true, true)
        .Set({&form.Picture10(3)}, false, false)
        .Set({&form.PB1(8), &form.Picture10(15), &form.PB1(10), &form.Picture10(19)}, kKeep, true)
        .Set({&form.PB1(11), &form.Picture10(17)}, kKeep, false);
    return list.Take();
}

// The PERT view's states, with the PERT item on.
std::vector<ControlState> GanttStates(F_MAIN1Form& form) {
    std::vector<ControlState> states = PertStates(form);
    // PertStates has already put in an entry that disables m1_Pert. This one wins only because it
    // stands behind it in the list, so it must not be moved to the front.
    states.push_back({&form.m1_Pert, kKeep, true});
    return states;
}

std::vector<ControlState> TimeLineStates(F_MAIN1Form& form) {
    const SharedState& shared = Shared();
    const bool tasks = shared.Rows == RowMode::Tasks;
    // Lower-cased first, so the letter case of the stored form name does not matter. The result
    // decides whether the ways to the planning and PERT views stay enabled below.
    const bool notFromSummary = ToLowerCp1252(shared.CallingFormName) != "f_summary";
    StateList list;
    // With any row mode other than Tasks the boxes are disabled, but they stay as visible as they
    // were.
    SetEach(list, TaskTextBoxes(form), kKeep, tasks);
    list.Set({&form.Command1(0), &form.Command1(1), &form.Command3(0), &form.Command3(1),
              &form.Command6(0), &form.Command6(1), &form.Command6(2), &form.Command6(3)},
             kKeep, false)
        .Set({&form.Picture1, &form.Picture3, &form.Picture4, &form.HScroll3}, false, kKeep)
        .Set({&form.PictureHolder2}, true, true)
        .Set({&form.Label5}, false, kKeep)
        .Set({&form.Picture21}, false, false)
        .Set({&form.Picture22}, true, true)
        .Set({&form.Command12(0), &form.Command12(1), &form.HScroll1, &form.VScroll1,
              &form.HScroll2, &form.Command7(0), &form.Command7(2)},
             false, kKeep)
        .Set({&form.M1_Edit}, false, false)
        .Set({&form.m1_Entry, &form.m1_Pert}, kKeep, notFromSummary)
        .Set({&form.m1_Print, &form.M1_PrintPrinter}, kKeep, true)
        .Set({&form.M1_PrintGraphicsFile}, false, false)
        .Set({&form.m1_TaskNumberingStyle}, true, kKeep)
        .Set({&form.Picture10(2)}, true, true)
        .Set({&form.PB1(8), &form.Picture10(15), &form.PB1(11), &form.Picture10(17)}, kKeep,
             notFromSummary)
        .Set({&form.PB1(10), &form.Picture10(19)}, kKeep, false);
    return list.Take();
}

}  // namespace

// The entries point at controls of the main form and do not own them, so a list is usable only
// while that form exists.
std::vector<ControlState> ViewControlStates(MainView view) {
    F_MAIN1Form& form = F_MAIN1();
    switch (view) {
        case MainView::Planning:
            return PlanningStates(form);
        case MainView::Pert:
            return PertStates(form);
        case MainView::TimeLine:
            return TimeLineStates(form);
        case MainView::Gantt:
            return GanttStates(form);
    }
    // Reached only by a value that is none of the enumerators; applying the empty list changes
    // nothing.
    return {};
}

void ApplyControlStates(const std::vector<ControlState>& states) {
    for (const ControlState& state : states) {
        // Tests whether a state was given, not what it is: an optional holding false still enters
        // and hides the control.
        if (state.visible) {
            state.control->SetVisible(*state.visible);
        }
        if (state.enabled) {
            state.control->SetEnabled(*state.enabled);
        }
    }
}

}  // namespace kv
