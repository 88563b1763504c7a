#include "ui/main/main_window_events.h"

#include <algorithm>
#include <initializer_list>

#include "app/busy.h"
#include "app/form_translation.h"
#include "app/shared_state.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/main/main_window_close.h"
#include "ui/main/size_levels.h"
#include "ui/main/view_switching.h"
#include "ui/planning/hint_bar.h"

namespace kv {

namespace {

void LoadMainWindow() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    // Tab moves only between duration, start date and description, in that order.
    for (Control* control : form.Controls()) {
        if (control->Kind() != ControlKind::Menu) {
            control->SetTabStop(false);
        }
    }
    int position = 1;
    for (TextBox* field : {&form.Text5, &form.Text6, &form.Text4}) {
        field->SetTabIndex(position++);
        field->SetTabStop(true);
    }
    // Times of day are always kept, so the time fields are always offered.
    for (TextBox* time : {&form.Text3, &form.Text8}) {
        time->SetVisible(true);
        time->SetEnabled(true);
    }
    F_Calendar().Label24.SetVisible(true);
    form.Combo1.Clear();
    for (const char* choice : {"New Tasks are ASAP", "New Tasks are ALAP", "Set All Tasks to ASAP",
                               "Make Selected Task ASAP", "Make Selected Task ALAP"}) {
        form.Combo1.AddItem(choice);
    }
    form.Combo1.SetListIndex(0);
    form.SetVisible(false);
    DoEvents();
    TranslateForm("F_MAIN1");
}

// The status bar is aligned to the window's bottom edge, whatever else the resize does.
void AlignStatusBarToBottom() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    StatusBar& bar = form.StatusBar1;
    bar.Move(0, std::max(0.0, form.ScaleHeight() - bar.Height()), form.ScaleWidth(), bar.Height());
}

// The level only changes when the height crosses a band limit; a maximized window is laid
// out again on every resize.
void ResizeMainWindow() {
    AlignStatusBarToBottom();
    if (IsBusy()) {
        return;
    }
    DoEvents();
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    SharedState& shared = Shared();
    const WindowState state = form.GetWindowState();
    if (state == WindowState::Minimized) {
        return;
    }
    if (state == WindowState::Maximized && shared.WindowsMaximized == 0) {
        shared.WindowsMaximized = -1;
    } else if (state == WindowState::Normal && shared.WindowsMaximized == -1) {
        shared.WindowsMaximized = 0;
    }
    if (shared.StartupComplete != -1) {
        return;
    }
    if (state == WindowState::Maximized) {
        shared.DisplaySizeLevel = SizeLevelOfScreenHeight(Platform().screen->Height());
    } else {
        const int16_t level = SizeLevelOfWindowHeight(form.Height());
        if (level == shared.DisplaySizeLevel) {
            if (form.Width() < kMainWindowMinimumWidth) {
                form.SetWidth(kMainWindowMinimumWidth);
            }
            if (form.Height() < kMainWindowMinimumHeight) {
                form.SetHeight(kMainWindowMinimumHeight);
            }
            return;
        }
        shared.DisplaySizeLevel = level;
    }
    ReshowViewInNewSize();
    SetHintBar("", "");
}

}  // namespace

void InstallMainWindowEvents() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.onLoad = LoadMainWindow;
    form.onResize = ResizeMainWindow;
    form.onUnload = CloseMainWindow;
}

std::string GetMainFontName() {
    return F_MAIN1().FontName();
}

}  // namespace kv
