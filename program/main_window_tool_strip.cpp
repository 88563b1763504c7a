/*
 * Connects the tool strip's buttons, icons and field bar buttons to their commands. Each PB1
 * button and Picture10 icon gets a handler that carries its index, and a switch turns the index
 * into a command; an index without a case does nothing. The icons for open, save and print run the
 * menu items' own handlers, so those must be bound before the first click.
 */
#include "program/main_window_tool_strip.h"

#include <cmath>
#include <cstdint>

#include "app/busy.h"
#include "app/help_notes.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "program/main_window_buttons.h"
#include "program/main_window_menus.h"
#include "ui/costs/cost_panel.h"
#include "ui/main/view_switching.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_task_openers.h"

namespace kv {

namespace {

// Saves the main window's place before the timeline window opens. WindowsMaximized is -1 for
// maximized and 0 for normal, and the state is changed only where it differs; a window that is
// neither normal nor maximized is left as it is.
void OpenTimelineWindow() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    shared.MainWindowTop = main.Top();
    // In the default rounding mode nearbyint takes halves to the even number: 10.5 becomes 10 and
    // 11.5 becomes 12.
    shared.MainWindowLeft = static_cast<int32_t>(std::nearbyint(static_cast<double>(main.Left())));
    F_Timeline2Form& timeline = F_Timeline2();
    if (timeline.GetWindowState() == WindowState::Normal && shared.WindowsMaximized == -1) {
        timeline.SetWindowState(WindowState::Maximized);
    } else if (timeline.GetWindowState() == WindowState::Maximized &&
               shared.WindowsMaximized == 0) {
        timeline.SetWindowState(WindowState::Normal);
    }
    OpenTimelineViewAtSavedPlace();
}

void PressToolButton(int index) {
    switch (index) {
        case 8:
            ShowEntryView(-1);
            break;
        case 9:
            G_CALENDAR_BUTTON();
            break;
        case 10:
            OpenTimelineWindow();
            break;
        case 11:
            ShowPertView();
            break;
        case 12:
            ShowHelpTopic("Help");
            break;
        default:
            break;
    }
}

// The cost panel of the timeline window on a tab: 0 the task's resources, 2 the project's.
void OpenCostPanelOnTab(int16_t tab) {
    // The window comes up with its panel open.
    const ShowingHold hold(F_Timeline2());
    // The hold lasts until the function returns, so the mode change, the opening of the panel and
    // the choice of tab all happen under it. The tab is chosen last, once the panel has been
    // opened.
    ShowTimeLineMode(RowMode::Tasks);
    Shared().ResourceDialogCaller = "F_Main1";
    OpenTaskCosts();
    SelectCostPanelTab(tab);
}

// A click while the program is busy is dropped, not kept for later. Otherwise Text1 is hidden
// first, even for an icon that has no command.
void PressIcon(int index) {
    if (IsBusy()) {
        return;
    }
    F_MAIN1Form& main = F_MAIN1();
    main.Text1.SetVisible(false);
    switch (index) {
        case 0:
            main.M1_Open.onClick();
            break;
        case F_MAIN1Form::kSaveIcon:
            main.M1_Save.onClick();
            break;
        case 2:
            main.M1_PrintPrinter.onClick();
            break;
        case 5:
            G_LINKS_BUTTON();
            break;
        case 7:
            G_NOTES_BUTTON();
            break;
        case 9:
            OpenCostPanelOnTab(0);
            break;
        case 11:
            OpenCostPanelOnTab(2);
            break;
        default:
            break;
    }
}

}  // namespace

void InstallToolStripCommands() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    for (int index = 0; index <= 13; ++index) {
        main.PB1(index).onClick = [index] { PressToolButton(index); };
    }
    for (int index = 0; index <= 23; ++index) {
        main.Picture10(index).onClick = [index] { PressIcon(index); };
    }
    main.Command4(0).onClick = G_NOTES_BUTTON;
    main.Command4(1).onClick = G_LINKS_BUTTON;
    main.Command4(2).onClick = G_COSTS_BUTTON;
}

}  // namespace kv
