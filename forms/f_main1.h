#pragma once
// The main window: tool strip, task field bar, the planning, PERT and time-line panes with
// their scroll bars and overlays, hidden helpers, and the menus.

#include "forms/registry.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"

namespace kv {

class F_MAIN1Form : public Form {
  public:
    F_MAIN1Form();

    // Tool strip along the top.
    PictureBox Picture8{*this, "Picture8"};
    // Percent complete of the selected task, with its "%" label.
    Label Label32{*this, "Label32"};
    ComboBox Combo2{*this, "Combo2"};

    // Task field bar below the tool strip: two rows of captioned boxes.
    PictureBox Picture2{*this, "Picture2"};
    Label Label14{*this, "Label14"};
    Label Label15{*this, "Label15"};  // outline number
    Label Label6{*this, "Label6"};
    TextBox Text5{*this, "Text5"};    // duration
    Label Label24{*this, "Label24"};  // unit word beside the duration
    Label Label7{*this, "Label7"};    // "Start:" or "LateStart:"
    TextBox Text6{*this, "Text6"};    // start date
    TextBox Text3{*this, "Text3"};    // start time
    Label Label8{*this, "Label8"};
    TextBox Text7{*this, "Text7"};  // end date
    TextBox Text8{*this, "Text8"};  // end time
    Label Label3{*this, "Label3"};
    TextBox Text4{*this, "Text4"};    // description
    Label Label34{*this, "Label34"};  // important marker
    Label Label12{*this, "Label12"};  // predecessor list
    Label Label16{*this, "Label16"};  // task cost
    // Below the bar's height: the task number and the note preview.
    Label Label9{*this, "Label9"};
    Label Label13{*this, "Label13"};
    // Captions of the row and column buttons in the tool strip.
    Label Label30{*this, "Label30"};
    Label Label31{*this, "Label31"};
    // The delayed tooltip box and its timer.
    TextBox Text1{*this, "Text1"};
    Timer Timer2{*this, "Timer2"};

    // ASAP/ALAP panel on the task field bar.
    PictureBox Picture18{*this, "Picture18"};
    ComboBox Combo1{*this, "Combo1"};

    // Planning view: outline header and pane, splitter, grid with its header and selection.
    Label Label4{*this, "Label4"};
    PictureBox Picture4{*this, "Picture4"};
    PictureBox Picture21{*this, "Picture21"};
    PictureBox Picture3{*this, "Picture3"};
    Label Label5{*this, "Label5"};
    Label Label22{*this, "Label22"};
    // The planning grid's info box and new-task label.
    Label Label19{*this, "Label19"};
    Label LabelTT3{*this, "LabelTT3"};
    // The time-line chart's pop-up text.
    Label LabelTT2{*this, "LabelTT2"};
    // The pane picture beside the outline.
    PictureBox Picture9{*this, "Picture9"};

    // Native scroll bars shared by the planning and PERT views, and the strip under the
    // outline pane.
    VScrollBar VScroll1{*this, "VScroll1"};
    HScrollBar HScroll1{*this, "HScroll1"};
    HScrollBar HScroll2{*this, "HScroll2"};
    Label Label33{*this, "Label33"};
    // Drawn overlays over the native bars: tracks with arrows and thumb.
    PictureBox Picture14{*this, "Picture14"};
    PictureBox Picture16{*this, "Picture16"};

    // PERT (and Gantt) canvas with what lies inside it.
    PictureBox Picture1{*this, "Picture1"};
    Line Line1{*this, "Line1"};
    Label Label1{*this, "Label1"};
    PictureBox Picture5{*this, "Picture5"};
    PictureBox Picture6{*this, "Picture6"};
    PictureBox Picture7{*this, "Picture7"};
    Label Label21{*this, "Label21"};
    HScrollBar HScroll3{*this, "HScroll3"};
    Label Label17{*this, "Label17"};
    Label Label18{*this, "Label18"};

    // In-window time-line panel and its legend splitter.
    PictureBox PictureHolder2{*this, "PictureHolder2"};
    Label LabelT1{*this, "LabelT1"};
    PictureBox PictureGrid1{*this, "PictureGrid1"};
    TextBox TextT1{*this, "TextT1"};
    VScrollBar VScrollT1{*this, "VScrollT1"};
    HScrollBar HScrollT5{*this, "HScrollT5"};
    PictureBox Picture22{*this, "Picture22"};

    // Never shown: the page-image surface.
    PictureBox Picture19{*this, "Picture19"};

    StatusBar StatusBar1{*this, "StatusBar1"};

    // Tool strip: command buttons and icons (icons 12 to 23 lie below the strip's height).
    ControlArray<CommandButton> PB1{*this, "PB1"};
    ControlArray<PictureBox> Picture10{*this, "Picture10"};
    // The tool strip's icon of Picture10 that saves the project.
    static constexpr int kSaveIcon = 1;
    // Promote and demote of the tool strip, never shown.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    // Tool strip buttons that add or remove and insert a task, and insert and remove a row and
    // a column; the task field bar's notes, links and costs buttons.
    ControlArray<CommandButton> Command3{*this, "Command3"};
    ControlArray<CommandButton> Command6{*this, "Command6"};
    ControlArray<CommandButton> Command4{*this, "Command4"};
    // ASAP/ALAP panel: Execute, "?" and "X".
    ControlArray<CommandButton> Command11{*this, "Command11"};
    // Row headers of the planning view: element 0 is the model of those loaded at run time.
    ControlArray<Label> Label11{*this, "Label11"};
    ControlArray<TextBox> Text2{*this, "Text2"};
    // Promote "<" and demote ">" in the outline header.
    ControlArray<CommandButton> Command12{*this, "Command12"};
    // Squares: the scroll-bar corner, under the outline pane, right of the grid header.
    ControlArray<CommandButton> Command7{*this, "Command7"};
    // Vertical overlay: top and bottom arrows and thumb, arrow images.
    ControlArray<CommandButton> Command2{*this, "Command2"};
    ControlArray<PictureBox> Picture15{*this, "Picture15"};
    // Horizontal overlay: left and right arrows and thumb, arrow images.
    ControlArray<CommandButton> Command10{*this, "Command10"};
    ControlArray<PictureBox> Picture17{*this, "Picture17"};
    // Time-line navigation and zoom buttons.
    ControlArray<CommandButton> CommandT2{*this, "CommandT2"};
    // Hidden colour swatches the painters take their colours from.
    ControlArray<PictureBox> PicturePattern1{*this, "PicturePattern1"};
    // Hidden pictures of a task without and with a note.
    ControlArray<PictureBox> Picture20{*this, "Picture20"};

    CommonDialog CommonDialog1{*Platform().fileDialogs};

    // The menu bar, in its order: File, Edit, View, Options, Reports, MultiProjects, Help, and
    // the pop-up menu of the planning rows, hidden in the bar.
    MenuItem M1_File{*this, "M1_File"};
    MenuItem m1_New{M1_File, "m1_New"};
    MenuItem M1_Open{M1_File, "M1_Open"};
    MenuItem M1_Save{M1_File, "M1_Save"};
    MenuItem M1_SaveAs{M1_File, "M1_SaveAs"};
    MenuItem M1_Sep13{M1_File, "M1_Sep13"};
    MenuItem m1_ExportTop{M1_File, "m1_ExportTop"};
    MenuItem m1_Export{m1_ExportTop, "m1_Export"};
    MenuItem m1_ExportMSProjectMPX{m1_ExportTop, "m1_ExportMSProjectMPX"};
    MenuItem m1_ExportMSProject{m1_ExportTop, "m1_ExportMSProject"};
    MenuItem m1_sep17{M1_File, "m1_sep17"};
    MenuItem m1_Print{M1_File, "m1_Print"};
    MenuItem M1_PrintPrinter{m1_Print, "M1_PrintPrinter"};
    MenuItem M1_PrintGraphicsFile{m1_Print, "M1_PrintGraphicsFile"};
    MenuItem M1_Sep14{M1_File, "M1_Sep14"};
    // The recent projects, shown while the list holds them.
    MenuItem m1_History1{M1_File, "m1_History1"};
    MenuItem m1_History2{M1_File, "m1_History2"};
    MenuItem m1_History3{M1_File, "m1_History3"};
    MenuItem m1_History4{M1_File, "m1_History4"};
    MenuItem m1_sep15{M1_File, "m1_sep15"};
    MenuItem m1_Exit2{M1_File, "m1_Exit2"};
    MenuItem m1_Exit{M1_File, "m1_Exit"};

    MenuItem M1_Edit{*this, "M1_Edit"};
    MenuItem m1_CopyTask{M1_Edit, "m1_CopyTask"};
    MenuItem m1_PasteTask{M1_Edit, "m1_PasteTask"};
    MenuItem M1_Sep21{M1_Edit, "M1_Sep21"};
    MenuItem M1_AddTask{M1_Edit, "M1_AddTask"};
    MenuItem M1_DeleteTask{M1_Edit, "M1_DeleteTask"};
    MenuItem M1_Spe_22{M1_Edit, "M1_Spe_22"};
    MenuItem mAddColumn{M1_Edit, "mAddColumn"};
    MenuItem mDeleteColumn{M1_Edit, "mDeleteColumn"};
    MenuItem mAddRow{M1_Edit, "mAddRow"};
    MenuItem mDeleteRow{M1_Edit, "mDeleteRow"};

    MenuItem m1_view{*this, "m1_view"};
    MenuItem m1_Entry{m1_view, "m1_Entry"};
    MenuItem m1_Pert{m1_view, "m1_Pert"};
    MenuItem m1_TimeSheet{m1_view, "m1_TimeSheet"};
    MenuItem m1_TimeSheetTasks{m1_TimeSheet, "m1_TimeSheetTasks"};
    MenuItem m1_TimeSheetResources{m1_TimeSheet, "m1_TimeSheetResources"};
    MenuItem m1_TimeSheetResourcesByTask{m1_TimeSheet, "m1_TimeSheetResourcesByTask"};
    MenuItem m1_TimeSheetSep{m1_TimeSheet, "m1_TimeSheetSep"};
    // Never shown: their check marks hold the time-line's scale.
    MenuItem m1_TimeSheetYear2{m1_TimeSheet, "m1_TimeSheetYear2"};
    MenuItem m1_TimeSheetYear{m1_TimeSheet, "m1_TimeSheetYear"};
    MenuItem m1_TimeSheetQuarter{m1_TimeSheet, "m1_TimeSheetQuarter"};
    MenuItem m1_TimeSheetMonth{m1_TimeSheet, "m1_TimeSheetMonth"};
    MenuItem m1_TimeSheetWeek{m1_TimeSheet, "m1_TimeSheetWeek"};
    MenuItem m1_TimeSheetDay{m1_TimeSheet, "m1_TimeSheetDay"};
    MenuItem m1_Gantt_norm{m1_view, "m1_Gantt_norm"};
    MenuItem m1_views_sep1{m1_view, "m1_views_sep1"};
    MenuItem m1_ProjectSummary{m1_view, "m1_ProjectSummary"};

    // The options: their check marks are the options the rest of the program reads.
    MenuItem m1_Options{*this, "m1_Options"};
    MenuItem m1_overall{m1_Options, "m1_overall"};
    MenuItem m1_Calendar{m1_overall, "m1_Calendar"};
    MenuItem m1_TaskNumberingStyle{m1_overall, "m1_TaskNumberingStyle"};
    MenuItem m1_TaskStyleNumbers{m1_TaskNumberingStyle, "m1_TaskStyleNumbers"};
    MenuItem m1_TaskStyleOutline{m1_TaskNumberingStyle, "m1_TaskStyleOutline"};
    MenuItem m1_TaskStyleOutlineIndented{m1_TaskNumberingStyle, "m1_TaskStyleOutlineIndented"};
    MenuItem m1_DatePicker{m1_overall, "m1_DatePicker"};
    MenuItem m1_CurrencySymbol{m1_overall, "m1_CurrencySymbol"};
    MenuItem m1_DollarSign{m1_CurrencySymbol, "m1_DollarSign"};
    MenuItem m1_Euro{m1_CurrencySymbol, "m1_Euro"};
    MenuItem m1_Pounds{m1_CurrencySymbol, "m1_Pounds"};
    MenuItem m1_CurrencySymbolCharacter{m1_CurrencySymbol, "m1_CurrencySymbolCharacter"};
    MenuItem m1_NoCurrency{m1_CurrencySymbol, "m1_NoCurrency"};
    MenuItem m1CurrencySep1{m1_CurrencySymbol, "m1CurrencySep1"};
    MenuItem m1_CurrencySymbolBefore{m1_CurrencySymbol, "m1_CurrencySymbolBefore"};
    MenuItem m1_CurrencySymbolAfterValue{m1_CurrencySymbol, "m1_CurrencySymbolAfterValue"};
    // Exactly one of the critical-path items carries the check mark.
    MenuItem m1_CP{m1_overall, "m1_CP"};
    MenuItem m1_CP_Normal{m1_CP, "m1_CP_Normal"};
    MenuItem m1_CP_AllCritical{m1_CP, "m1_CP_AllCritical"};
    MenuItem m1_CP_NonCritical{m1_CP, "m1_CP_NonCritical"};
    MenuItem m1_IndicateImportant{m1_CP, "m1_IndicateImportant"};
    MenuItem m1_ResourceLevelingEnabled{m1_overall, "m1_ResourceLevelingEnabled"};
    MenuItem m1_ASAP{m1_overall, "m1_ASAP"};
    MenuItem m1_ClearHistory{m1_overall, "m1_ClearHistory"};
    MenuItem m1_ShowHintBar{m1_overall, "m1_ShowHintBar"};
    MenuItem m1_AutoReposition{m1_overall, "m1_AutoReposition"};
    MenuItem m1_AutoLink{m1_overall, "m1_AutoLink"};
    MenuItem m1_IndicateFileInUse{m1_overall, "m1_IndicateFileInUse"};
    MenuItem m1_TimeSheetOptions{m1_Options, "m1_TimeSheetOptions"};
    MenuItem m1_TimelineDisplaySummaryInformation{m1_TimeSheetOptions,
                                                  "m1_TimelineDisplaySummaryInformation"};
    MenuItem m1_TimelineShowTaskDescription{m1_TimeSheetOptions, "m1_TimelineShowTaskDescription"};
    MenuItem m1_TimelineShowTaskStartEnd{m1_TimeSheetOptions, "m1_TimelineShowTaskStartEnd"};
    MenuItem m1_TimelineShowTaskDuration{m1_TimeSheetOptions, "m1_TimelineShowTaskDuration"};
    MenuItem m1_TimelineShowTaskNotes{m1_TimeSheetOptions, "m1_TimelineShowTaskNotes"};
    MenuItem m1_TimeSheetOptionsSep{m1_TimeSheetOptions, "m1_TimeSheetOptionsSep"};
    MenuItem m1_TimeSheetMarkCompletion{m1_TimeSheetOptions, "m1_TimeSheetMarkCompletion"};
    MenuItem m1_MarkImportant{m1_TimeSheetOptions, "m1_MarkImportant"};
    MenuItem m1_AutoFitTimeSheetLegend{m1_TimeSheetOptions, "m1_AutoFitTimeSheetLegend"};
    MenuItem m1_EntryViewOptions{m1_Options, "m1_EntryViewOptions"};
    MenuItem m1_MarkEntryCompletion{m1_EntryViewOptions, "m1_MarkEntryCompletion"};
    MenuItem m1_InfoBox{m1_EntryViewOptions, "m1_InfoBox"};
    MenuItem m1_InfoDescription{m1_InfoBox, "m1_InfoDescription"};
    MenuItem m1_InfoStartDate{m1_InfoBox, "m1_InfoStartDate"};
    MenuItem m1_InfoStartDateAndTime{m1_InfoBox, "m1_InfoStartDateAndTime"};
    MenuItem m1_InfoEndDate{m1_InfoBox, "m1_InfoEndDate"};
    MenuItem m1_InfoEndDateAndTime{m1_InfoBox, "m1_InfoEndDateAndTime"};
    MenuItem m1_InfoDuration{m1_InfoBox, "m1_InfoDuration"};
    MenuItem m1_InfoPercentComplete{m1_InfoBox, "m1_InfoPercentComplete"};
    MenuItem m1_ShowNetworkDiagram{m1_EntryViewOptions, "m1_ShowNetworkDiagram"};
    MenuItem m1_OutlinePrintHours{m1_EntryViewOptions, "m1_OutlinePrintHours"};
    MenuItem m1_PertChart1{m1_Options, "m1_PertChart1"};
    MenuItem m1_MarkPertCompletion{m1_PertChart1, "m1_MarkPertCompletion"};
    MenuItem m1_PertLargeFonts{m1_PertChart1, "m1_PertLargeFonts"};
    MenuItem m1_GanttChartOptions{m1_Options, "m1_GanttChartOptions"};
    MenuItem M1_TimeScale{m1_GanttChartOptions, "M1_TimeScale"};
    MenuItem m1_MarkGanttCompletion{m1_GanttChartOptions, "m1_MarkGanttCompletion"};
    MenuItem m1_GanttLargeFonts{m1_GanttChartOptions, "m1_GanttLargeFonts"};
    MenuItem m1_OptionsSep{m1_Options, "m1_OptionsSep"};
    MenuItem m1_toolbox{m1_Options, "m1_toolbox"};

    MenuItem m1_reports{*this, "m1_reports"};
    MenuItem m1_ReportGenerator{m1_reports, "m1_ReportGenerator"};
    // The text reports, captioned as their dialogs.
    MenuItem m1_ProjectDataReport{m1_reports, "m1_ProjectDataReport"};
    MenuItem m1_ExpenseReport{m1_reports, "m1_ExpenseReport"};
    MenuItem m1_CostSummary{m1_reports, "m1_CostSummary"};
    MenuItem m1_EarnedValueReport{m1_reports, "m1_EarnedValueReport"};
    MenuItem m1_ExpendituresSummary{m1_reports, "m1_ExpendituresSummary"};

    MenuItem m1_Window{*this, "m1_Window"};
    MenuItem m1_add_window{m1_Window, "m1_add_window"};
    MenuItem m1_DeleteSubproject{m1_Window, "m1_DeleteSubproject"};
    MenuItem m1_Name_Windows{m1_Window, "m1_Name_Windows"};
    MenuItem m1_window_spc1{m1_Window, "m1_window_spc1"};
    MenuItem m1_ImportProject{m1_Window, "m1_ImportProject"};
    MenuItem m1_ExportSubProjects{m1_Window, "m1_ExportSubProjects"};
    MenuItem m1_MergeSubprojects{m1_Window, "m1_MergeSubprojects"};
    MenuItem m1_window_spc2{m1_Window, "m1_window_spc2"};
    // The first five subprojects; the current one carries the check mark.
    MenuItem m1_Window1{m1_Window, "m1_Window1"};
    MenuItem m1_Window2{m1_Window, "m1_Window2"};
    MenuItem m1_Window3{m1_Window, "m1_Window3"};
    MenuItem m1_Window4{m1_Window, "m1_Window4"};
    MenuItem m1_Window5{m1_Window, "m1_Window5"};
    MenuItem m1_window_spc3{m1_Window, "m1_window_spc3"};
    MenuItem m1_Select_Interlock{m1_Window, "m1_Select_Interlock"};
    MenuItem m1_Connect_Interlock{m1_Window, "m1_Connect_Interlock"};

    MenuItem m1_help{*this, "m1_help"};
    MenuItem m1_Contents{m1_help, "m1_Contents"};
    MenuItem m1_VideoTutorials{m1_help, "m1_VideoTutorials"};
    MenuItem m1_QuickStart{m1_help, "m1_QuickStart"};
    MenuItem m1_faq{m1_help, "m1_faq"};
    MenuItem m1_Tutorial{m1_help, "m1_Tutorial"};
    MenuItem m1_DataRecovery{m1_help, "m1_DataRecovery"};
    MenuItem M1_About{m1_help, "M1_About"};

    MenuItem m1_Popup1{*this, "m1_Popup1"};
    MenuItem m1_PopUp1Select{m1_Popup1, "m1_PopUp1Select"};
    MenuItem m1_Popup1Deselect{m1_Popup1, "m1_Popup1Deselect"};
    MenuItem m1_Popup1MoveSelectedToHere{m1_Popup1, "m1_Popup1MoveSelectedToHere"};
    MenuItem m1_PopUp1Promote{m1_Popup1, "m1_PopUp1Promote"};
    MenuItem m1_PopUp1Demote{m1_Popup1, "m1_PopUp1Demote"};
    // The planning board's drag line; shown while a drag is in progress.
    Line Line2{*this, "Line2"};

  private:
    void DesignToolStrip();
    void DesignTaskFieldBar();
    void DesignAsapPanel();
    void DesignPlanningPanes();
    void DesignScrollOverlays();
    void DesignPertCanvas();
    void DesignTimeLinePanel();
    void DesignHiddenHelpers();
    void DesignFileEditViewMenus();
    void DesignOptionsMenu();
    void DesignOtherMenus();
};

inline F_MAIN1Form& F_MAIN1() {
    return Forms().Loaded<F_MAIN1Form>();
}

}  // namespace kv
