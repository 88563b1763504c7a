/*
 * Prepares the summary window at its first load and fits its controls to its size. The layout
 * works by offsets: whatever the window has beyond the design size is added to fixed design
 * measures. It depends only on the window's present size, so it can run before the window is shown
 * as well as on each resize. A resize first settles the shared maximize preference, then lays out
 * and refreshes.
 */
#include "ui/summary/summary_window.h"

#include <algorithm>

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "forms/f_summary.h"
#include "platform/platform.h"
#include "ui/planning/hint_bar.h"
#include "ui/summary/summary_refresh.h"

namespace kv {

namespace {

// The fixed measures in LayoutSummaryForm, such as 3675 and 5235, belong to this design size and
// have to change together with it.
constexpr double kDesignWidth = 9600;
constexpr double kDesignHeight = 7200;

// Tab is switched off for every control first, then on again for five. The indexes 1 to 4 and then
// 5 lead through the values in order and on to the comments.
void LetTabReachTheValuesAndComments(F_SummaryForm& form) {
    for (Control* control : form.Controls()) {
        control->SetTabStop(false);
    }
    for (int i = 0; i < 4; ++i) {
        form.Text3(i).SetTabIndex(i + 1);
        form.Text3(i).SetTabStop(true);
    }
    form.Text2.SetTabIndex(5);
    form.Text2.SetTabStop(true);
}

}  // namespace

void LoadSummaryForm() {
    F_SummaryForm& form = F_Summary();
    LetTabReachTheValuesAndComments(form);
    form.EditingFieldNames = 0;
    DoEvents();
    TranslateForm(form.Name());
    // The frame captions are set after the form's translation, so these texts are the ones that
    // stand.
    form.Frame1.SetCaption(TranslateText("List of Projects"));
    form.Frame2.SetCaption(TranslateText("Information on selected project"));
    form.Frame3.SetCaption(TranslateText("Schedule of selected project"));
}

void LayoutSummaryForm() {
    F_SummaryForm& form = F_Summary();
    form.StatusBar1.SetHeight(300);
    DoEvents();
    const double width = std::max<double>(form.Width(), kDesignWidth);
    const double height = std::max<double>(form.Height(), kDesignHeight);
    // A width of 12000 gives dx 2400, so the list frame becomes 6075 wide and the right frame
    // starts at 6180. A width of 9000 counts as 9600 and gives dx 0.
    const double dx = width - kDesignWidth;
    form.Frame1.SetWidth(3675 + dx);
    form.Frame2.SetLeft(3780 + dx);
    for (int i = 0; i < 4; ++i) {
        form.Text4(i).SetLeft(100);
        // Each value box starts 50 past the right edge of its name box, so the name box must be
        // placed first.
        form.Text3(i).SetLeft(form.Text4(i).Left() + form.Text4(i).Width() + 50);
        form.Label9(i).SetLeft(100);
    }
    form.Text2.SetLeft(100);
    form.Label2.SetLeft(100);
    form.Line2.SetX1(100);
    form.Line2.SetX2(5400);
    FlexGrid& grid = form.MSFlexGrid1;
    grid.SetWidth(3435 + dx);
    grid.SetColWidth(1, static_cast<int>(grid.Width()) - 300);
    // With height 8000 and a status bar of 300, dy is 800: both frames become 5735 high and the
    // comments 3095.
    const double dy = height - kDesignHeight;
    const double statusBar = form.StatusBar1.Height();
    form.Frame1.SetHeight(5235 + dy - statusBar);
    form.Frame2.SetHeight(5235 + dy - statusBar);
    form.Text2.SetHeight(2595 + dy - statusBar);
    const CommandButton& add = form.Command2(0);
    // Uses the frame's new height, so it must follow the frame's resizing. The grid gets what is
    // left after the button's top, its height and a margin of 100.
    grid.SetHeight(form.Frame1.Height() - add.Height() - add.Top() - 100);
    SetHintBar("", "");
}

void ResizeSummaryForm() {
    F_SummaryForm& form = F_Summary();
    // A reference, so the assignments below change the shared preference itself. Only a maximized
    // window with 0, or a normal one with -1, flips it; other states leave it alone.
    int16_t& maximized = Shared().WindowsMaximized;
    if (form.GetWindowState() == WindowState::Maximized && maximized == 0) {
        maximized = -1;
    } else if (form.GetWindowState() == WindowState::Normal && maximized == -1) {
        maximized = 0;
    }
    LayoutSummaryForm();
    RefreshSummaryView(0);
}

}  // namespace kv
