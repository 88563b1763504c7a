#include "ui/timeline/timeline_window_events.h"

#include <algorithm>

#include "app/busy.h"
#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "files/files_state.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/main/file_commands.h"
#include "ui/main/timeline_editor_menu.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_column_widths.h"
#include "ui/timeline/timeline_editors_leaving.h"
#include "ui/timeline/timeline_layout.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr int kWidthAtLoad = 9600;
constexpr int kHeightAtLoad = 7200;
// The grid pane starts at this width on every run, whatever the splitter was when it ended.
constexpr double kGridPaneWidthAtLoad = 3525;
// The splitter keeps this much of the window right of it, and the grid's first column and
// this much left of it.
constexpr double kRoomRightOfSplitter = 1000;
constexpr double kRoomLeftOfSplitter = 300;

F_Timeline2Form& Window() {
    return Forms().Instance<F_Timeline2Form>();
}

// Top and left from the settings, unless the window lies above or left of the screen.
void PlaceWindow(F_Timeline2Form& form) {
    form.Move(form.Left(), form.Top(), kWidthAtLoad, kHeightAtLoad);
    if (form.Top() >= 0 && form.Left() >= 0) {
        const OptionState& options = Shared().Options;
        form.SetTop(ToInt32Clamped(options.TimelineWindowTop));
        form.SetLeft(options.TimelineWindowLeft);
    } else {
        CentreOnScreen(form);
    }
}

void FillPercentList(ComboBox& percent) {
    percent.Clear();
    for (const char* choice : {"100", "75", "50", "25", "0"}) {
        percent.AddItem(choice);
    }
    percent.SetEnabled(false);
}

// Left to right, each item after the one before it with the gap given; a separator line's
// place is its X.
void PlaceToolStrip(F_Timeline2Form& form) {
    form.Command5.SetVisible(false);
    form.Command5.SetEnabled(false);
    struct Item {
        Control& control;
        double gap;
    };
    ControlArray<CommandButton>& tool = form.PB1;
    const Item items[] = {
        {tool(1), 30},     {tool(2), 0},      {tool(3), 0},      {form.Line1, 60},
        {tool(10), 30},    {tool(8), 0},      {tool(11), 0},     {form.Line2, 60},
        {tool(4), 30},     {tool(5), 0},      {tool(6), 0},      {tool(7), 0},
        {tool(9), 0},      {form.Combo2, 90}, {form.Label32, 0}, {form.Label2, 90},
        {form.Line13, 30},
    };
    double edge = 0;
    for (const Item& item : items) {
        const double left = edge + item.gap;
        if (item.control.Kind() == ControlKind::Line) {
            auto& line = static_cast<Line&>(item.control);
            line.SetX1(left);
            line.SetX2(left);
            edge = left;
        } else {
            item.control.SetLeft(left);
            edge = left + item.control.Width();
        }
    }
}

// Each tab is opened to be captioned, so the control is left on the last.
void CaptionCostPanel(F_Timeline2Form& form) {
    const char* captions[] = {"Resources", "Expenditures", "Available Resources",
                              "Common Expenditures"};
    for (int tab = 0; tab < 4; ++tab) {
        form.SSTab1.SetTab(tab);
        form.SSTab1.SetTabCaption(tab, TranslateText(captions[tab]));
    }
    form.Command8(0).SetCaption(TranslateText("Export"));
    form.Command8(1).SetCaption(TranslateText("Import"));
}

void LoadTimelineWindow() {
    F_Timeline2Form& form = Window();
    HookTimelineWindow();
    for (Control* control : form.Controls()) {
        if (control->Kind() != ControlKind::Menu) {
            control->SetTabStop(false);
        }
    }
    PlaceWindow(form);
    form.Picture5.SetWidth(kGridPaneWidthAtLoad);
    FillPercentList(form.Combo2);
    PlaceToolStrip(form);
    DoEvents();
    TranslateForm(form.Name());
    CaptionCostPanel(form);
}

// The status bar keeps to the window's bottom edge, as a docked bar does.
void DockStatusBar(F_Timeline2Form& form) {
    StatusBar& bar = form.StatusBar1;
    bar.Move(0, std::max(0.0, form.ScaleHeight() - bar.Height()), form.ScaleWidth(), bar.Height());
}

void ResizeTimelineWindow() {
    F_Timeline2Form& form = Window();
    if (!Timeline().TimelineLayoutSuspended) {
        DockStatusBar(form);
        ArrangeTimelineWindow();
    }
    SharedState& shared = Shared();
    const WindowState state = form.GetWindowState();
    if (state == WindowState::Maximized && shared.WindowsMaximized == 0) {
        shared.WindowsMaximized = -1;
    } else if (state == WindowState::Normal && shared.WindowsMaximized == -1) {
        shared.WindowsMaximized = 0;
    }
}

// Closing the window ends the program after the save question. Under a running change the
// close is refused, as after Cancel; after Cancel the editor's context menu is switched off
// again, since the window stays.
void UnloadTimelineWindow(int& cancel) {
    if (IsBusy()) {
        cancel = -1;
        return;
    }
    FilesState& files = Files();
    files.ExitCancelled = 0;
    SaveTimelineColumnWidths();
    UnhookTimelineWindow();
    ExitFromDetailView();
    if (files.ExitCancelled == -1) {
        HookTimelineWindow();
    }
    cancel = files.ExitCancelled;
}

void ShowArrowPointer() {
    Window().SetMousePointer(MousePointer::Arrow);
}

void GrabSplitter(double x) {
    TimelineState& timeline = Timeline();
    timeline.SplitterDragging = -1;
    timeline.SplitterGrabX = ToInt32Clamped(x);
}

// The splitter follows the pointer while it is inside its limits, tested where it stood before
// the move; a move that would pass a limit stops on it, so the grid pane and the chart area
// keep their widths above 0.
void MoveSplitter(F_Timeline2Form& form, double x) {
    PictureBox& splitter = form.Picture1;
    const double grabX = Timeline().SplitterGrabX;
    const double left = splitter.Left();
    const double moved = left + x - grabX;
    if (x >= grabX) {
        // The shown cost panel stays whole.
        const double room = form.Picture7.Visible()
                                ? std::max(kRoomRightOfSplitter, CostPanelRoomRightOfSplitter())
                                : kRoomRightOfSplitter;
        const double rightmost = form.Width() - room;
        if (rightmost > left) {
            splitter.SetLeft(std::min(moved, rightmost));
        }
    } else {
        const double leftmost = form.MSFlexGrid1.ColWidth(0) + kRoomLeftOfSplitter;
        if (left > leftmost) {
            splitter.SetLeft(std::max(moved, leftmost));
        }
    }
}

// x is measured from the splitter's own left edge, so the grabbed point follows the pointer.
void DragSplitter(double x) {
    F_Timeline2Form& form = Window();
    if (form.MousePointer() == MousePointer::Arrow) {
        form.SetMousePointer(MousePointer::SizeWE);
    }
    if (Timeline().SplitterDragging != -1) {
        return;
    }
    MoveSplitter(form, x);
    DoEvents();
    FitPanesToSplitter();
}

// The chart is drawn once for the new width; the cell editor, shown or not, ends clear of the
// chart area.
void ReleaseSplitter() {
    Timeline().SplitterDragging = 0;
    ScaleTimelineChartToGrid();
    DrawTimelineGrid();
    DrawTimelineChart(Shared().ViewStartDate);
    F_Timeline2Form& form = Window();
    TextBox& editor = form.Text1;
    const double room = form.Picture2.Left() - editor.Left() - kEditorClearance;
    if (room < editor.Width() && room > 0) {
        editor.SetWidth(room);
    }
}

}  // namespace

void InstallTimelineWindowEvents() {
    F_Timeline2Form& form = Window();
    form.onLoad = LoadTimelineWindow;
    form.onResize = ResizeTimelineWindow;
    form.onUnload = UnloadTimelineWindow;
    form.onInputElsewhere = StoreTimelineWindowEdits;
    form.Text1.onLostFocus = StoreTimelineCellEdit;
    auto arrow = [](int, int, double, double) { ShowArrowPointer(); };
    form.onMouseMove = arrow;
    for (int index = 0; index <= 11; ++index) {
        form.Command1(index).onMouseMove = arrow;
    }
    form.Command2.onMouseMove = arrow;
    form.Picture5.onMouseMove = arrow;
    PictureBox& splitter = form.Picture1;
    splitter.onMouseDown = [](int, int, double x, double) { GrabSplitter(x); };
    splitter.onMouseMove = [](int, int, double x, double) { DragSplitter(x); };
    splitter.onMouseUp = [](int, int, double, double) { ReleaseSplitter(); };
}

}  // namespace kv
