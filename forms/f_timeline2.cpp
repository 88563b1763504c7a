/*
 * Builds the timeline window as it stands before any project data reaches it: the place,
 * container, colour, caption and starting state of its controls and menus. The constructor sets up
 * the window itself and then runs one design step for each region or group of menus. The header
 * creates the controls and fixes which menu item belongs to which parent, so the steps here only
 * fill in members that already exist. Elements of control arrays are the exception: a step adds
 * them by index, and an element has to be added before it is addressed. Several regions share
 * edges through plain numbers, so moving one means adjusting its neighbours.
 */
#include "forms/f_timeline2.h"

#include <optional>
#include <string>
#include <utility>

#include "forms/note_pictures.h"
#include "forms/tool_pictures.h"
#include "platform/look.h"

namespace kv {

namespace {

// Shared by the task grid, its cell editor Text1 and the "Create a New Task" label, so a change
// here recolours all three.
constexpr Color kLightYellow = Rgb(255, 255, 128);
constexpr Color kLightGrey = Rgb(224, 224, 224);

// Only the false case touches the flags. Passing true makes no call, so it does not bring back an
// item that was hidden earlier.
void SetMenu(MenuItem& item, const char* caption, bool shown = true) {
    item.SetCaption(caption);
    // Both flags go off together, so code that wants such an item back has to set it visible and
    // enabled again.
    if (!shown) {
        item.SetVisible(false);
        item.SetEnabled(false);
    }
}

}  // namespace

// All member controls are constructed before this body runs, so a design step may use any of them.
// The steps work on separate groups of controls, and none reads what another has set.
F_Timeline2Form::F_Timeline2Form() : Form("F_Timeline2") {
    Move(0, 0, 9600, 7200);
    SetMainWindow(true);
    SetCaption("Timeline");
    SetFontName("MS Sans Serif");
    SetFontSize(8.25);

    DesignToolStrip();
    DesignGridPane();
    DesignChartArea();
    DesignCostPanel();
    DesignFileViewMenus();
    DesignOptionsMenu();
    DesignOtherMenus();
    DesignPopUpMenus();
}

// Fills the strip along the top. The tool buttons are driven by two parallel tables, so adding a
// button means a new entry at the same position in both, and a higher loop bound.
void F_Timeline2Form::DesignToolStrip() {
    Picture8.Move(0, 0, 9375, 495);
    Picture8.SetHasBorder(false);
    const char* toolTips[] = {"Open",
                              "Save",
                              "Print",
                              "Links",
                              "Task Notes",
                              "Assign Resources, Costs to Selected Task",
                              "Create a Project-Wide Resource List",
                              "Planning View",
                              "Calendar",
                              "Timeline View",
                              "PERT Chart",
                              "Help"};
    // Button 5 shows the notes pictures.
    const std::optional<ToolPicture> pictures[] = {ToolPicture::Open,
                                                   ToolPicture::Save,
                                                   ToolPicture::Print,
                                                   ToolPicture::Links,
                                                   std::nullopt,
                                                   ToolPicture::Costs,
                                                   ToolPicture::ResourceList,
                                                   ToolPicture::PlanningView,
                                                   ToolPicture::Calendar,
                                                   ToolPicture::Timeline,
                                                   ToolPicture::Pert,
                                                   ToolPicture::Help};
    // The elements of PB1 count from 1 but the tables from 0, hence index - 1 in each lookup.
    // Button 5 therefore reads entry 4: "Task Notes", with no tool picture.
    for (int index = 1; index <= 12; ++index) {
        CommandButton& button = PB1.AddDesignElement(index);
        // The strips' buttons leave the keyboard in the cell the user works in.
        button.SetTakesFocusOnClick(false);
        button.SetContainer(&Picture8);
        // The buttons stand edge to edge: button 1 starts at 30, button 2 at 405 and button 11 at
        // 3780.
        button.Move(30 + (index - 1) * 375, 30, 375, 375);
        button.SetToolTipText(toolTips[index - 1]);
        // An empty entry skips the drawing, so DrawToolPicture is never asked for a picture that
        // does not exist. Button 5 gets its picture after the loop.
        if (const std::optional<ToolPicture> picture = pictures[index - 1]) {
            button.SetPicture(DrawToolPicture(*picture));
        }
    }
    // The loop has put the Help button at 4155, right after button 11. This moves it to the far
    // end, where it finishes at 9285 within the strip's width of 9375.
    PB1(12).Move(8910, 30, 375, 375);
    // The same picture that Command3(0) receives below, so the button starts in the state of
    // holder 0.
    PB1(5).SetPicture(NotePicture(false));
    // Element 0 holds NotePicture(false) and element 1 NotePicture(true). The index is the state,
    // so code picking a picture depends on this order.
    for (int index = 0; index < 2; ++index) {
        CommandButton& holder = Command3.AddDesignElement(index);
        holder.SetVisible(false);
        holder.SetPicture(NotePicture(index == 1));
    }
    // The separators span 30 to 405, exactly the top and bottom of the tool buttons. A change of
    // button height has to be repeated here.
    for (Line* line : {&Line1, &Line2, &Line13}) {
        line->SetContainer(&Picture8);
        line->SetY1(30);
        line->SetY2(405);
    }

    Combo2.SetContainer(&Picture8);
    Combo2.Move(5100, 60, 735, 315);
    Combo2.SetToolTipText("Set Task %Complete");
    Combo2.SetEnabled(false);
    Label32.SetContainer(&Picture8);
    // Starts where Combo2 ends, 5100 + 735 = 5835, so the percent sign touches the box.
    Label32.Move(5835, 90, 195, 255);
    Label32.SetCaption("%");
    Label2.SetContainer(&Picture8);
    Label2.Move(6120, 60, 255, 315);
    Label2.SetCaption("!");
    Label2.SetAlignment(Alignment::Center);
    Label2.SetFontBold(true);
    Label2.SetBorderStyle(BorderStyle::FixedSingle);
    Label2.SetBackColor(kLightGrey);
    Label2.SetToolTipText("Mark Task as Important");

    // Starts hidden and disabled, as does the menu item m3_ReturnToSummary, which offers the same
    // way back to the summary view.
    Command5.SetContainer(&Picture8);
    Command5.SetTakesFocusOnClick(false);
    Command5.Move(7800, 38, 615, 420);
    Command5.SetCaption("TOP");
    Command5.SetFontBold(true);
    Command5.SetToolTipText("Return to Project Summary View");
    Command5.SetVisible(false);
    Command5.SetEnabled(false);
}

// Lays out the left side: the button strip from 495 to 855, then the grid from 885 down.
// MSFlexGrid6 shares the grid's left and top but stays hidden.
void F_Timeline2Form::DesignGridPane() {
    Picture5.Move(0, 495, 3525, 360);
    Picture5.SetHasBorder(false);
    // The outline buttons; the numbering style shows the first two.
    const char* toolTips[] = {"Promote Outline Item", "Demote (Indent) Outline Item", "", ""};
    // These elements count from 0, so the index reads the table directly. All four start hidden,
    // and only the first two are given captions below.
    for (int index = 0; index < 4; ++index) {
        CommandButton& button = Command4.AddDesignElement(index);
        button.SetTakesFocusOnClick(false);
        button.SetContainer(&Picture5);
        button.Move(60 + index * 300, 30, 300, 300);
        button.SetToolTipText(toolTips[index]);
        button.SetVisible(false);
    }
    Command4(0).SetCaption("<");
    Command4(1).SetCaption(">");

    MSFlexGrid1.Move(0, 885, 3555, 5000);
    MSFlexGrid1.SetBackColor(kLightYellow);
    MSFlexGrid6.Move(0, 885, 1500, 5000);
    MSFlexGrid6.SetVisible(false);

    // The editor takes the grid's own background, so an edited cell keeps its colour. It has no
    // position yet and stays hidden until it is needed.
    Text1.SetBackColor(kLightYellow);
    Text1.SetFontName("MS Sans Serif");
    Text1.SetFontSize(9.75);
    Text1.SetVisible(false);

    // The splitter fills the gap between the button strip, which ends at 3525, and the chart area
    // and cost panel, which both start at 3585. Changing its width moves that boundary.
    Picture1.Move(3525, 495, 60, 5900);
    Picture1.SetHasBorder(false);
    Picture1.SetBackColor(SystemColor(4));
}

// Nests the chart area: Picture2 carries the navigation bar, the chart and the bottom bar, and the
// chart carries its own overlays. Positions count from the container's corner, so moving Picture2
// takes everything along. The chart runs from 400 to 5560, where Command2 begins.
void F_Timeline2Form::DesignChartArea() {
    Picture2.Move(3585, 495, 5800, 5900);
    Picture2.SetHasBorder(false);
    Picture3.SetContainer(&Picture2);
    Picture3.Move(0, 0, 5800, 360);
    Picture3.SetHasBorder(false);
    struct NavigationButton {
        const char* caption;
        const char* toolTip;
    };
    // The position in the table is the button's index in Command1. Among the first ten, even
    // indexes step back and odd ones forward; 10 zooms in and 11 out. The two M, W and D buttons
    // differ only in their tool tips.
    const NavigationButton buttons[] = {
        {"<<", "Large Step Back"},   {">>", "Large Step Forward"}, {"<", "Small Step Back"},
        {">", "Small Step Forward"}, {"M", "Back One Month"},      {"M", "Forwards One Month"},
        {"W", "Back One Week"},      {"W", "Forwards One Week"},   {"D", "Back One Day"},
        {"D", "Forwards One Day"},   {"Zoom In", "Zoom In"},       {"Zoom Out", "Zoom Out"}};
    for (int index = 0; index < 12; ++index) {
        CommandButton& button = Command1.AddDesignElement(index);
        button.SetTakesFocusOnClick(false);
        button.SetContainer(&Picture3);
        // The zoom buttons are four steps wide.
        button.Move(index * 375, 0, index >= 10 ? 1500 : 375, 360);
        button.SetCaption(buttons[index].caption);
        button.SetToolTipText(buttons[index].toolTip);
    }
    Label1.SetContainer(&Picture3);
    Label1.Move(2250, 0, 1300, 360);
    Label1.SetAlignment(Alignment::Center);

    Picture4.SetContainer(&Picture2);
    Picture4.Move(0, 400, 5800, 5160);
    Picture4.SetBackColor(Rgb(255, 255, 255));
    // The line and the two labels live inside the chart, so they are placed in the same
    // coordinates as what is drawn there. They start hidden and without a position.
    LinkLine.SetContainer(&Picture4);
    LinkLine.SetVisible(false);
    Label3.SetContainer(&Picture4);
    Label3.SetVisible(false);
    Label3.SetBackColor(Rgb(255, 255, 192));
    Label3.SetBorderStyle(BorderStyle::FixedSingle);
    Label4.SetContainer(&Picture4);
    Label4.SetVisible(false);
    Label4.SetBackColor(kLightYellow);
    Label4.SetBorderStyle(BorderStyle::FixedSingle);
    Label4.SetCaption("Create a New Task");

    Command2.SetContainer(&Picture2);
    Command2.Move(0, 5560, 5800, 300);
    Command2.SetBackColor(kLightGrey);
    Command2.SetVisible(false);
    Command2.SetEnabled(false);

    // The swatches get a place here but no colour. They are never shown; the indexes 0 to 7 are
    // what identifies them.
    for (int index = 0; index < 8; ++index) {
        PictureBox& swatch = Picture6.AddDesignElement(index);
        swatch.Move(index * 120, 0, 105, 105);
        swatch.SetVisible(false);
    }

    StatusBar1.Move(0, 6495, 9480, 315);
}

// The panel has the same rectangle as Picture2 and starts hidden, so showing it covers the chart
// area exactly. A change to one rectangle belongs in the other too.
void F_Timeline2Form::DesignCostPanel() {
    Picture7.Move(3585, 495, 5800, 5900);
    Picture7.SetVisible(false);
    Picture9.SetContainer(&Picture7);
    Picture9.Move(0, 0, 5800, 360);
    Picture9.SetHasBorder(false);
    const char* transfers[] = {"Export", "Import"};
    const double transferWidths[] = {1095, 1035};
    for (int index = 0; index < 2; ++index) {
        CommandButton& button = Command8.AddDesignElement(index);
        button.SetContainer(&Picture9);
        button.Move(2000 + index * 1200, 0, transferWidths[index], 360);
        button.SetCaption(transfers[index]);
    }
    // The list holds pointers because a braced list copies its elements, and the settings must
    // reach the form's own buttons. Both pairs deduce to the same type, which the loop needs.
    for (auto [button, caption] : {std::pair{&Command7, "?"}, std::pair{&Command6, "X"}}) {
        button->SetContainer(&Picture9);
        button->SetCaption(caption);
        button->SetFontName("MS Sans Serif");
        button->SetFontSize(9.75);
        button->SetFontBold(true);
    }
    // The two buttons end flush with the bar: 5080 + 360 = 5440, and 5440 + 360 = 5800, its full
    // width.
    Command7.Move(5080, 0, 360, 360);
    Command6.Move(5440, 0, 360, 360);

    SSTab1.SetContainer(&Picture7);
    SSTab1.Move(100, 460, 5550, 3590);
    // The tab count is set before the loop below puts grids on tabs 0 to 3.
    SSTab1.SetTabs(4);
    SSTab1.SetTabsPerRow(2);
    struct GridPage {
        FlexGrid& grid;
        int cols;
    };
    // The row number is the tab number, and the grids are not in the order of their names: tab 1
    // holds MSFlexGrid4 and tab 2 MSFlexGrid3. The second figure is the grid's column count.
    const GridPage pages[] = {
        {MSFlexGrid2, 5}, {MSFlexGrid4, 4}, {MSFlexGrid3, 4}, {MSFlexGrid5, 3}};
    for (int tab = 0; tab < 4; ++tab) {
        FlexGrid& grid = pages[tab].grid;
        SSTab1.PutOnTab(tab, grid);
        grid.Move(100, 790, 5100, 2550);
        grid.SetRows(101);
        grid.SetCols(pages[tab].cols);
    }

    Picture11.SetContainer(&Picture7);
    Picture11.Move(0, 4300, 5800, 1500);
    // One caption with the box beside it. The member value is the index of that box in Label11,
    // not an amount to show. The caption is a reference, so the table works on the form's own
    // label.
    struct SummaryLine {
        Label& caption;
        const char* text;
        double captionLeft;
        double top;
        int value;
        double valueLeft;
        double valueWidth;
    };
    // The rows follow the layout, not the Label11 indexes: the task line comes first but owns
    // index 5. Code that fills the boxes relies on the indexes, so rows may be reordered but not
    // renumbered.
    const SummaryLine lines[] = {{Label10, "For Task ", 240, 60, 5, 1260, 5115},
                                 {Label6, "Resource Cost =", 240, 420, 0, 1860, 1395},
                                 {Label7, "Expenditures Cost =", 120, 720, 1, 1860, 1395},
                                 {Label8, "Total Cost =", 720, 1020, 2, 1860, 1395},
                                 {Label9, "Percent Complete =", 3420, 420, 3, 4980, 1395},
                                 {Label5, "Earned Value =", 3660, 720, 4, 4980, 1395}};
    for (const SummaryLine& line : lines) {
        line.caption.SetContainer(&Picture11);
        line.caption.SetCaption(line.text);
        line.caption.SetAlignment(Alignment::Right);
        // Captions are right-aligned and end 60 before their box. For "Resource Cost =" that is
        // 1860 - 60 = 1800, giving a width of 1800 - 240 = 1560. The task line's fixed 1200 fits
        // its box at 1260, and has to change along with it.
        const double captionRight = line.value == 5 ? 1200 : line.valueLeft - 60;
        line.caption.Move(line.captionLeft, line.top, captionRight - line.captionLeft, 255);
        Label& value = Label11.AddDesignElement(line.value);
        value.SetContainer(&Picture11);
        value.Move(line.valueLeft, line.top, line.valueWidth, 255);
        value.SetBorderStyle(BorderStyle::FixedSingle);
        value.SetBackColor(kWindowBackground);
        // The task line holds text and reads from the left; the figures line up on the right.
        value.SetAlignment(line.value == 5 ? Alignment::Left : Alignment::Right);
    }

    // Its height stays its own over any cell.
    Combo1.SetContainer(&Picture7);
    Combo1.Move(0, 0, 1500, 315);
    Combo1.SetVisible(false);
    // Like Combo1, this editor belongs to the panel and not to a single tab, so one pair can serve
    // all four grids.
    Text2.SetContainer(&Picture7);
    Text2.SetAlignment(Alignment::Center);
    Text2.SetVisible(false);
}

// Sets texts and starting states only. Which menu an item hangs under is decided by its
// initializer in the header, so moving a call here does not move the item. Entries captioned "-"
// are the separators.
void F_Timeline2Form::DesignFileViewMenus() {
    SetMenu(m3_File, "File");
    SetMenu(m3_New, "New");
    SetMenu(m3_Open, "Open");
    SetMenu(m3_Save, "Save");
    SetMenu(m3_SaveAs, "Save As");
    SetMenu(m3_SepFile2, "-");
    SetMenu(m3_Export, "Export");
    SetMenu(m3_ToSpreadsheetFile, "To Spreadsheet File");
    SetMenu(m3_ToMSProjectFileMPX, "To Microsoft Project MPX");
    SetMenu(m3_ToMSProjectFile, "To Microsoft Project File Spreadsheet");
    SetMenu(m3_Print, "Print");
    SetMenu(m3_ToPrinterOrFile, "To Printer or File");
    SetMenu(m3_SepFile3, "-");
    MenuItem* history[] = {&m3_History1, &m3_History2, &m3_History3, &m3_History4};
    // Placeholder captions "History1" to "History4". The text is built as a std::string, which
    // SetMenu does not accept, so the caption is set directly.
    for (int entry = 1; entry <= 4; ++entry) {
        history[entry - 1]->SetCaption("History" + std::to_string(entry));
    }
    SetMenu(m3_SepFile1, "-");
    SetMenu(m3_Exit, "Exit");
    SetMenu(m3_ReturnToSummary, "Return to Summary View", false);

    SetMenu(m3_View, "View");
    SetMenu(m3_Timeline, "Timeline");
    SetMenu(m3_TimelineTasks, "Tasks");
    m3_TimelineTasks.SetChecked(true);
    SetMenu(m3_ResourcesSummary, "Resources Summary");
    SetMenu(m3_ResourcesByTask, "Resources By Task");
    SetMenu(m3_Planning, "Planning View");
    SetMenu(m3_PertChart, "PERT Chart");
}

// Gives the options their captions and starting checks: plain task numbers, dollars with the
// symbol before the value, normal critical path calculation and completion marks on the timeline.
void F_Timeline2Form::DesignOptionsMenu() {
    SetMenu(m3_Options, "Options");
    SetMenu(m3_Overall, "Overall");
    SetMenu(m3_SetCalendar, "Set Calendar");
    SetMenu(m3_TaskNumberingStyle, "Task Numbering Style");
    SetMenu(m3_TaskStyleNumbers, "Numbers (1,2,3,,)");
    m3_TaskStyleNumbers.SetChecked(true);
    SetMenu(m3_TaskStyleOutline, "Outline");
    SetMenu(m3_TaskStyleOutlineIndented, "Outline With Indenting");
    SetMenu(m3_CurrencySymbol, "Currency Symbol");
    SetMenu(m3_Dollarsign, "Dollars");
    m3_Dollarsign.SetChecked(true);
    SetMenu(m3_Euro, "Euro");
    SetMenu(m3_Pounds, "Pounds");
    SetMenu(m3_CurrencySymbolCharacter, "Select A Character");
    SetMenu(m3_NoCurrency, "None");
    SetMenu(m3CurrencySep1, "-");
    SetMenu(m3_CurrencySymbolBefore, "Currency Symbol Before Value");
    // The symbol's position is a second choice inside the currency submenu, below the separator.
    // That submenu therefore starts with two checks, this one and "Dollars".
    m3_CurrencySymbolBefore.SetChecked(true);
    SetMenu(m3_CurrencySymbolAfterValue, "Currency Symbol After Value");
    SetMenu(m3_CriticalPathOptions, "Critical Path");
    SetMenu(m3_NormalCriticalPath, "Normal Calculation");
    m3_NormalCriticalPath.SetChecked(true);
    SetMenu(m3_MarkAllCritical, "Mark All Critical");
    SetMenu(m3_AllNonCritical, "Mark All Non-Critical");
    SetMenu(m3_MarkImportant, "Indicate Important Tasks");
    SetMenu(m3_ResourceLevelingEnabled, "Resource Leveling");
    SetMenu(m3_SelectASAPorALAP, "Select ASAP/ALAP", false);
    SetMenu(m3_ShowHintBar, "ShowHintBar", false);
    SetMenu(m3_AutomaticRepositionofTasks, "Automatic Reposition of Tasks", false);
    SetMenu(m3_IndicateFileInUse, "Indicate File In Use");
    SetMenu(m3_TimelineOptions, "Timeline");
    SetMenu(m3_DisplaySummaryInformation, "Display Summary Information", false);
    SetMenu(m3_ShowTaskDescription, "Show Task Description");
    SetMenu(m3_ShowTaskStartEnd, "Show Task Start/End");
    SetMenu(m3_ShowTaskDuration, "Show Task Duration");
    SetMenu(m3_ShowTaskNotes, "Show Task Notes");
    SetMenu(m3_TimelineSep, "-");
    SetMenu(m3_MarkCompletion, "Mark Completion");
    m3_MarkCompletion.SetChecked(true);
    // Only this parent is switched off. The items under it keep their own flags, so they need no
    // separate call when the parent is shown again. The Pert Chart submenu below works the same
    // way.
    SetMenu(m3_PlanningView, "Planning View", false);
    SetMenu(m3_PlanningMarkCompletion, "Mark Completion");
    SetMenu(m3_LargeInfoBox, "Large Info Box");
    SetMenu(m3_PrintHours, "Print Hours");
    SetMenu(m3_PertChartOptions, "Pert Chart", false);
    SetMenu(m3_PertChartMarkCompletion, "Mark Completion");
    SetMenu(m3_LargeFonts, "Large Fonts");
}

void F_Timeline2Form::DesignOtherMenus() {
    SetMenu(m3_Reports, "Reports");
    SetMenu(m3_ReportGenerator, "Report Generator");

    SetMenu(m3_MultipleProjects, "Multiple Projects");
    SetMenu(m3_Addproject, "Add Project");
    SetMenu(m3_DeleteProject, "Delete Project");
    SetMenu(m3_NameProjects, "Name Projects");
    SetMenu(m3_ProjSep1, "-");
    SetMenu(m3_ImportProject, "Import Project");
    SetMenu(m3_ExportProject, "Export Project");
    SetMenu(m3_MergeAllProjects, "Merge All Projects");
    SetMenu(m3_ProjSep2, "-");
    MenuItem* windows[] = {&m3_Window1, &m3_Window2, &m3_Window3, &m3_Window4, &m3_Window5};
    // Captions run from "Project1" to "Project5" and only the first is visible. The other four are
    // hidden but not disabled, unlike items hidden through SetMenu, so making them visible is
    // enough.
    for (int n = 1; n <= 5; ++n) {
        windows[n - 1]->SetCaption("Project" + std::to_string(n));
        windows[n - 1]->SetVisible(n == 1);
    }
    m3_Window1.SetChecked(true);
    SetMenu(m3_ProjSep3, "-");
    SetMenu(m3_SelectInterprojectLinkSource, "Select Interproject Link Source");
    SetMenu(m3_SelectInterprojectLinkDestination, "Select Interproject Link Destination");

    SetMenu(m3_Help, "Help");
    SetMenu(m3_KestrovanHelp, "Kestrovan Help");
    SetMenu(m3_VideoTutorials, "Video Tutorials");
    SetMenu(m3_QuickStartInstructions, "Quick Start Instructions");
    SetMenu(m3_FrequentlyAskedQuestions, "Frequently Asked Questions");
    SetMenu(m3_Tutorial, "Tutorial - Basics of Project Management", false);
    SetMenu(m3_HelpSep, "-");
    SetMenu(m3_DataRecovery, "Data Recovery");
    SetMenu(m3_About, "About");
}

// Prepares three menus whose roots stay out of the menu bar. Only the roots are hidden; the
// commands under them keep their flags, ready for when a menu pops up.
void F_Timeline2Form::DesignPopUpMenus() {
    SetMenu(m2a_PopUp, "PopUp1");
    // Hidden directly and not through SetMenu's last argument, which would disable the root as
    // well. The other two roots are treated alike.
    m2a_PopUp.SetVisible(false);
    SetMenu(m3_PopStartDate, "StartDate");
    SetMenu(m3_PoPStartTime, "StartTime");
    SetMenu(m3_PopEndDate, "End Date");
    SetMenu(m3_PopEndTime, "End Time");
    SetMenu(m3_SepPopUp1, "-");
    SetMenu(m3_PopLinks, "Links");
    SetMenu(m3_PopNotes, "Notes");
    SetMenu(m3_SepPopUp2, "-");
    SetMenu(m3_PopDefineResources, "Define Resources");
    SetMenu(m3_PopResources, "Assign Resources");
    SetMenu(m2a_PopUp2, "PopUp2");
    m2a_PopUp2.SetVisible(false);
    SetMenu(m3_PopInsertTask, "Insert Task");
    SetMenu(m3_PopDeleteTask, "Delete Task");
    // The user sees "Outline Item" where the member names say Comment; this and the next entry are
    // the outline counterparts of the two task commands above.
    SetMenu(m3_PopInsertComment, "Insert Outline Item");
    SetMenu(m3_PopDeleteComment, "Delete Outline Item");
    SetMenu(m2a_PopUp3, "PopUp3");
    m2a_PopUp3.SetVisible(false);
    SetMenu(m3_HideColumn, "Hide Column");
    SetMenu(m3_RestoreAllColumns, "Restore All Columns");
}

}  // namespace kv
