/*
 * Places the strip, the tab control and the contents of the open tab from the window's present
 * size. Sizes flow downwards: the window gives the strip, the strip the tabs, the tabs the page,
 * and the page its controls, so the order of the moves matters. Only the open tab is laid out,
 * which is why a change of tab has to call LayoutReportWindow again. What the data and filters
 * tabs show also depends on the chosen report.
 */
#include "ui/report_generator/report_window_layout.h"

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_report_generator.h"
#include "platform/platform.h"

namespace kv {

namespace {

void LayoutDataTab(F_ReportGeneratorForm& window) {
    PictureBox& page = window.Picture5;
    page.Move(100, 500, window.SSTab1.Width() - 300, window.SSTab1.Height() - 700);
    DoEvents();
    for (Line* rule : {&window.Line3, &window.Line4}) {
        rule->SetX1(100);
        rule->SetX2(page.Width() - 500);
    }
    DoEvents();
    PictureBox& preview = window.Picture4;
    VScrollBar& bar = window.VScroll1;
    preview.SetTop(window.Line4.Y1() + 200);
    preview.SetLeft(100);
    // Leaves room for the bar and a margin of 100: on a page 9000 wide with a bar of 250, the
    // preview is 8550 wide and the bar runs from 8650 to 8900.
    preview.SetWidth(page.Width() - preview.Left() - bar.Width() - 100);
    // The preview starts 200 below Line4, so its bottom comes out 1000 above the page's. Line5
    // then lies 900 and the footer box 700 above that edge; a change to one of these numbers
    // shifts the others.
    preview.SetHeight(page.Height() - window.Line4.Y1() - 1200);
    DoEvents();
    bar.Move(preview.Left() + preview.Width(), preview.Top(), bar.Width(), preview.Height());
    DoEvents();
    const double ruleY = preview.Top() + preview.Height() + 100;
    window.Line5.SetY1(ruleY);
    window.Line5.SetY2(ruleY);
    window.Line5.SetX1(100);
    window.Line5.SetX2(page.Width() - 500);
    DoEvents();
    window.Text4.SetTop(ruleY + 200);
    window.Text4.SetLeft(100);
    DoEvents();
    window.Check7(1).SetLeft(window.Check7(0).Left());
    window.Check7(2).SetTop(ruleY + 200);
    window.Check7(2).SetLeft(window.Check7(0).Left());
    DoEvents();
    window.Command1.SetTop(bar.Top() + bar.Height());
    window.Command1.SetLeft(bar.Left());
    // Other reports leave here, so placement that concerns all reports belongs above this test.
    if (ToLowerCp1252(TrimBlanks(window.Combo1.Text())) != "reminders") {
        window.Picture3.SetVisible(false);
        return;
    }
    PictureBox& note = window.Picture3;
    note.SetVisible(true);
    note.SetLeft(window.Text3.Left() + window.Text3.Width() + 100);
    // The note fills the space from the header box to the right edge of the scroll bar.
    note.SetWidth(bar.Left() + bar.Width() - note.Left());
    note.SetTop(window.Text3.Top());
    note.SetHeight(window.Text3.Height());
    window.Label21.Move(10, 10, note.Width() - 20, note.Height() - 20);
    window.Label21.SetCaption(
        "Note; Showing Tasks that Start or End today. Use 'Filters' tab to change range.");
}

void LayoutFiltersTab(F_ReportGeneratorForm& window) {
    PictureBox& reminders = window.Picture6;
    PictureBox& filters = window.Picture1;
    const double tabWidth = window.SSTab1.Width();
    const double tabHeight = window.SSTab1.Height();
    // BuildChosenReport shows this panel for the reminders report. The filters page then goes
    // below it and gives up its height; otherwise the page moves up into the panel's place.
    if (reminders.Visible()) {
        reminders.SetLeft(100);
        filters.SetTop(reminders.Top() + reminders.Height() + 100);
        reminders.SetWidth(tabWidth - reminders.Left() - 100);
        filters.SetHeight(tabHeight - reminders.Height() - 700);
    } else {
        filters.SetTop(reminders.Top());
        filters.SetHeight(tabHeight - 600);
    }
    filters.SetLeft(100);
    filters.SetWidth(tabWidth - filters.Left() - 100);
    for (Line* rule : {&window.Line1, &window.Line2}) {
        rule->SetX1(0);
        rule->SetX2(filters.Width());
    }
}

void LayoutLayoutTab(F_ReportGeneratorForm& window) {
    PictureBox& page = window.Picture2;
    page.SetLeft(100);
    page.SetWidth(window.SSTab1.Width() - page.Left() - 100);
    page.SetHeight(window.SSTab1.Height() - 600);
}

}  // namespace

void LayoutReportWindow() {
    TextStyle& edited = Shared().Options.EditTextStyle;
    // Has to be a copy: the DoEvents calls can run focus handlers that load another box's style
    // into the edited one, and a reference would follow that change.
    const TextStyle kept = edited;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    window.Picture8.Move(0, 0, window.Width() - 200, window.Picture8.Height());
    DoEvents();
    window.SSTab1.Move(window.Picture8.Left() + 50, window.Picture8.Height() + 50,
                       window.Picture8.Width() - 50,
                       window.Height() - window.Picture8.Height() - 600);
    DoEvents();
    if (window.SSTab1.Tab() == 0) {
        LayoutDataTab(window);
    }
    if (window.SSTab1.Tab() == 1) {
        LayoutFiltersTab(window);
    }
    if (window.SSTab1.Tab() == 2) {
        LayoutLayoutTab(window);
    }
    Shared().Options.EditTextStyle = kept;
}

}  // namespace kv
