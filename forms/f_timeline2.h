#pragma once
// The timeline window: a tool strip along the top, the grid pane with its button strip on the
// left, the splitter, and the chart area with its navigation bar on the right; the cost panel
// lies over the chart area when open.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_Timeline2Form : public Form {
  public:
    F_Timeline2Form();

    // Tool strip: tool buttons, separators, the percent box and the Important marker.
    PictureBox Picture8{*this, "Picture8"};
    ControlArray<CommandButton> PB1{*this, "PB1"};
    Line Line1{*this, "Line1"};
    Line Line2{*this, "Line2"};
    Line Line13{*this, "Line13"};
    ComboBox Combo2{*this, "Combo2"};
    Label Label32{*this, "Label32"};
    Label Label2{*this, "Label2"};
    CommandButton Command5{*this, "Command5"};
    // Hidden holders of the notes button's two pictures.
    ControlArray<CommandButton> Command3{*this, "Command3"};

    // Grid pane: the outline buttons' strip, the grid and its cell editor.
    PictureBox Picture5{*this, "Picture5"};
    ControlArray<CommandButton> Command4{*this, "Command4"};
    FlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
    TextBox Text1{*this, "Text1"};
    // The outline column beside the grid; nothing shows it.
    FlexGrid MSFlexGrid6{*this, "MSFlexGrid6"};

    // The splitter between grid pane and chart area.
    PictureBox Picture1{*this, "Picture1"};

    // Chart area: navigation bar, chart and bottom bar.
    PictureBox Picture2{*this, "Picture2"};
    PictureBox Picture3{*this, "Picture3"};
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label1{*this, "Label1"};
    PictureBox Picture4{*this, "Picture4"};
    CommandButton Command2{*this, "Command2"};
    // The link being dragged between two bars, and the new-task band with its caption.
    Line LinkLine{*this, "LinkLine"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    // Hidden swatches of the bar colours the chart paints and the pointer compares with.
    ControlArray<PictureBox> Picture6{*this, "Picture6"};

    // The cost panel over the chart area: its button bar (Export, Import, help, close), a tab
    // for each of its four grids, the summary box of the current task's costs, and the two
    // editors laid over the cell being edited.
    PictureBox Picture7{*this, "Picture7"};
    PictureBox Picture9{*this, "Picture9"};
    ControlArray<CommandButton> Command8{*this, "Command8"};
    CommandButton Command7{*this, "Command7"};
    CommandButton Command6{*this, "Command6"};
    TabControl SSTab1{*this, "SSTab1"};
    FlexGrid MSFlexGrid2{*this, "MSFlexGrid2"};
    FlexGrid MSFlexGrid4{*this, "MSFlexGrid4"};
    FlexGrid MSFlexGrid3{*this, "MSFlexGrid3"};
    FlexGrid MSFlexGrid5{*this, "MSFlexGrid5"};
    PictureBox Picture11{*this, "Picture11"};
    Label Label10{*this, "Label10"};
    Label Label6{*this, "Label6"};
    Label Label7{*this, "Label7"};
    Label Label8{*this, "Label8"};
    Label Label9{*this, "Label9"};
    Label Label5{*this, "Label5"};
    ControlArray<Label> Label11{*this, "Label11"};
    ComboBox Combo1{*this, "Combo1"};
    TextBox Text2{*this, "Text2"};

    StatusBar StatusBar1{*this, "StatusBar1"};

    MenuItem m3_File{*this, "m3_File"};
    MenuItem m3_New{m3_File, "m3_New"};
    MenuItem m3_Open{m3_File, "m3_Open"};
    MenuItem m3_Save{m3_File, "m3_Save"};
    MenuItem m3_SaveAs{m3_File, "m3_SaveAs"};
    MenuItem m3_SepFile2{m3_File, "m3_SepFile2"};
    MenuItem m3_Export{m3_File, "m3_Export"};
    MenuItem m3_ToSpreadsheetFile{m3_Export, "m3_ToSpreadsheetFile"};
    MenuItem m3_ToMSProjectFileMPX{m3_Export, "m3_ToMSProjectFileMPX"};
    MenuItem m3_ToMSProjectFile{m3_Export, "m3_ToMSProjectFile"};
    MenuItem m3_Print{m3_File, "m3_Print"};
    MenuItem m3_ToPrinterOrFile{m3_Print, "m3_ToPrinterOrFile"};
    MenuItem m3_SepFile3{m3_File, "m3_SepFile3"};
    // The recent projects, mirrored from the main window's File menu.
    MenuItem m3_History1{m3_File, "m3_History1"};
    MenuItem m3_History2{m3_File, "m3_History2"};
    MenuItem m3_History3{m3_File, "m3_History3"};
    MenuItem m3_History4{m3_File, "m3_History4"};
    MenuItem m3_SepFile1{m3_File, "m3_SepFile1"};
    MenuItem m3_Exit{m3_File, "m3_Exit"};
    MenuItem m3_ReturnToSummary{m3_File, "m3_ReturnToSummary"};

    MenuItem m3_View{*this, "m3_View"};
    MenuItem m3_Timeline{m3_View, "m3_Timeline"};
    MenuItem m3_TimelineTasks{m3_Timeline, "m3_TimelineTasks"};
    MenuItem m3_ResourcesSummary{m3_Timeline, "m3_ResourcesSummary"};
    MenuItem m3_ResourcesByTask{m3_Timeline, "m3_ResourcesByTask"};
    MenuItem m3_Planning{m3_View, "m3_Planning"};
    MenuItem m3_PertChart{m3_View, "m3_PertChart"};

    // Copies of the main window's options, kept in step with them.
    MenuItem m3_Options{*this, "m3_Options"};
    MenuItem m3_Overall{m3_Options, "m3_Overall"};
    MenuItem m3_SetCalendar{m3_Overall, "m3_SetCalendar"};
    MenuItem m3_TaskNumberingStyle{m3_Overall, "m3_TaskNumberingStyle"};
    MenuItem m3_TaskStyleNumbers{m3_TaskNumberingStyle, "m3_TaskStyleNumbers"};
    MenuItem m3_TaskStyleOutline{m3_TaskNumberingStyle, "m3_TaskStyleOutline"};
    MenuItem m3_TaskStyleOutlineIndented{m3_TaskNumberingStyle, "m3_TaskStyleOutlineIndented"};
    MenuItem m3_CurrencySymbol{m3_Overall, "m3_CurrencySymbol"};
    MenuItem m3_Dollarsign{m3_CurrencySymbol, "m3_Dollarsign"};
    MenuItem m3_Euro{m3_CurrencySymbol, "m3_Euro"};
    MenuItem m3_Pounds{m3_CurrencySymbol, "m3_Pounds"};
    MenuItem m3_CurrencySymbolCharacter{m3_CurrencySymbol, "m3_CurrencySymbolCharacter"};
    MenuItem m3_NoCurrency{m3_CurrencySymbol, "m3_NoCurrency"};
    MenuItem m3CurrencySep1{m3_CurrencySymbol, "m3CurrencySep1"};
    MenuItem m3_CurrencySymbolBefore{m3_CurrencySymbol, "m3_CurrencySymbolBefore"};
    MenuItem m3_CurrencySymbolAfterValue{m3_CurrencySymbol, "m3_CurrencySymbolAfterValue"};
    MenuItem m3_CriticalPathOptions{m3_Overall, "m3_CriticalPathOptions"};
    MenuItem m3_NormalCriticalPath{m3_CriticalPathOptions, "m3_NormalCriticalPath"};
    MenuItem m3_MarkAllCritical{m3_CriticalPathOptions, "m3_MarkAllCritical"};
    MenuItem m3_AllNonCritical{m3_CriticalPathOptions, "m3_AllNonCritical"};
    MenuItem m3_MarkImportant{m3_CriticalPathOptions, "m3_MarkImportant"};
    MenuItem m3_ResourceLevelingEnabled{m3_Overall, "m3_ResourceLevelingEnabled"};
    MenuItem m3_SelectASAPorALAP{m3_Overall, "m3_SelectASAPorALAP"};
    MenuItem m3_ShowHintBar{m3_Overall, "m3_ShowHintBar"};
    MenuItem m3_AutomaticRepositionofTasks{m3_Overall, "m3_AutomaticRepositionofTasks"};
    MenuItem m3_IndicateFileInUse{m3_Overall, "m3_IndicateFileInUse"};
    MenuItem m3_TimelineOptions{m3_Options, "m3_TimelineOptions"};
    MenuItem m3_DisplaySummaryInformation{m3_TimelineOptions, "m3_DisplaySummaryInformation"};
    MenuItem m3_ShowTaskDescription{m3_TimelineOptions, "m3_ShowTaskDescription"};
    MenuItem m3_ShowTaskStartEnd{m3_TimelineOptions, "m3_ShowTaskStartEnd"};
    MenuItem m3_ShowTaskDuration{m3_TimelineOptions, "m3_ShowTaskDuration"};
    MenuItem m3_ShowTaskNotes{m3_TimelineOptions, "m3_ShowTaskNotes"};
    MenuItem m3_TimelineSep{m3_TimelineOptions, "m3_TimelineSep"};
    MenuItem m3_MarkCompletion{m3_TimelineOptions, "m3_MarkCompletion"};
    MenuItem m3_PlanningView{m3_Options, "m3_PlanningView"};
    MenuItem m3_PlanningMarkCompletion{m3_PlanningView, "m3_PlanningMarkCompletion"};
    MenuItem m3_LargeInfoBox{m3_PlanningView, "m3_LargeInfoBox"};
    MenuItem m3_PrintHours{m3_PlanningView, "m3_PrintHours"};
    MenuItem m3_PertChartOptions{m3_Options, "m3_PertChartOptions"};
    MenuItem m3_PertChartMarkCompletion{m3_PertChartOptions, "m3_PertChartMarkCompletion"};
    MenuItem m3_LargeFonts{m3_PertChartOptions, "m3_LargeFonts"};

    MenuItem m3_Reports{*this, "m3_Reports"};
    MenuItem m3_ReportGenerator{m3_Reports, "m3_ReportGenerator"};

    // The subproject entries of the Multiple Projects menu.
    MenuItem m3_MultipleProjects{*this, "m3_MultipleProjects"};
    MenuItem m3_Addproject{m3_MultipleProjects, "m3_Addproject"};
    MenuItem m3_DeleteProject{m3_MultipleProjects, "m3_DeleteProject"};
    MenuItem m3_NameProjects{m3_MultipleProjects, "m3_NameProjects"};
    MenuItem m3_ProjSep1{m3_MultipleProjects, "m3_ProjSep1"};
    MenuItem m3_ImportProject{m3_MultipleProjects, "m3_ImportProject"};
    MenuItem m3_ExportProject{m3_MultipleProjects, "m3_ExportProject"};
    MenuItem m3_MergeAllProjects{m3_MultipleProjects, "m3_MergeAllProjects"};
    MenuItem m3_ProjSep2{m3_MultipleProjects, "m3_ProjSep2"};
    MenuItem m3_Window1{m3_MultipleProjects, "m3_Window1"};
    MenuItem m3_Window2{m3_MultipleProjects, "m3_Window2"};
    MenuItem m3_Window3{m3_MultipleProjects, "m3_Window3"};
    MenuItem m3_Window4{m3_MultipleProjects, "m3_Window4"};
    MenuItem m3_Window5{m3_MultipleProjects, "m3_Window5"};
    MenuItem m3_ProjSep3{m3_MultipleProjects, "m3_ProjSep3"};
    MenuItem m3_SelectInterprojectLinkSource{m3_MultipleProjects,
                                             "m3_SelectInterprojectLinkSource"};
    MenuItem m3_SelectInterprojectLinkDestination{m3_MultipleProjects,
                                                  "m3_SelectInterprojectLinkDestination"};

    MenuItem m3_Help{*this, "m3_Help"};
    MenuItem m3_KestrovanHelp{m3_Help, "m3_KestrovanHelp"};
    MenuItem m3_VideoTutorials{m3_Help, "m3_VideoTutorials"};
    MenuItem m3_QuickStartInstructions{m3_Help, "m3_QuickStartInstructions"};
    MenuItem m3_FrequentlyAskedQuestions{m3_Help, "m3_FrequentlyAskedQuestions"};
    MenuItem m3_Tutorial{m3_Help, "m3_Tutorial"};
    MenuItem m3_HelpSep{m3_Help, "m3_HelpSep"};
    MenuItem m3_DataRecovery{m3_Help, "m3_DataRecovery"};
    MenuItem m3_About{m3_Help, "m3_About"};

    // The grid's pop-up menus, never shown in the menu bar: the task under the editor, the
    // insert and delete commands of the number column, and the column commands of the header.
    MenuItem m2a_PopUp{*this, "m2a_PopUp"};
    MenuItem m3_PopStartDate{m2a_PopUp, "m3_PopStartDate"};
    MenuItem m3_PoPStartTime{m2a_PopUp, "m3_PoPStartTime"};
    MenuItem m3_PopEndDate{m2a_PopUp, "m3_PopEndDate"};
    MenuItem m3_PopEndTime{m2a_PopUp, "m3_PopEndTime"};
    MenuItem m3_SepPopUp1{m2a_PopUp, "m3_SepPopUp1"};
    MenuItem m3_PopLinks{m2a_PopUp, "m3_PopLinks"};
    MenuItem m3_PopNotes{m2a_PopUp, "m3_PopNotes"};
    MenuItem m3_SepPopUp2{m2a_PopUp, "m3_SepPopUp2"};
    MenuItem m3_PopDefineResources{m2a_PopUp, "m3_PopDefineResources"};
    MenuItem m3_PopResources{m2a_PopUp, "m3_PopResources"};
    MenuItem m2a_PopUp2{*this, "m2a_PopUp2"};
    MenuItem m3_PopInsertTask{m2a_PopUp2, "m3_PopInsertTask"};
    MenuItem m3_PopDeleteTask{m2a_PopUp2, "m3_PopDeleteTask"};
    MenuItem m3_PopInsertComment{m2a_PopUp2, "m3_PopInsertComment"};
    MenuItem m3_PopDeleteComment{m2a_PopUp2, "m3_PopDeleteComment"};
    MenuItem m2a_PopUp3{*this, "m2a_PopUp3"};
    MenuItem m3_HideColumn{m2a_PopUp3, "m3_HideColumn"};
    MenuItem m3_RestoreAllColumns{m2a_PopUp3, "m3_RestoreAllColumns"};

  private:
    void DesignToolStrip();
    void DesignGridPane();
    void DesignChartArea();
    void DesignCostPanel();
    void DesignFileViewMenus();
    void DesignOptionsMenu();
    void DesignOtherMenus();
    void DesignPopUpMenus();
};

inline F_Timeline2Form& F_Timeline2() {
    return Forms().Loaded<F_Timeline2Form>();
}

}  // namespace kv
