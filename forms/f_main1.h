#pragma once
// The main window.

#include "forms/registry.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/picture_box.h"

namespace kv {

class F_MAIN1Form : public Form {
  public:
    F_MAIN1Form() : Form("F_MAIN1") {
        M1_File.SetCaption("File");
        m1_New.SetCaption("New");
        M1_Open.SetCaption("Open");
        M1_Save.SetCaption("Save");
        M1_SaveAs.SetCaption("Save As");
        M1_Sep13.SetCaption("-");
        m1_ExportTop.SetCaption("Export");
        m1_Export.SetCaption("To Spreadsheet");
        m1_ExportMSProjectMPX.SetCaption("To Microsoft Project MPX");
        m1_ExportMSProject.SetCaption("To Microsoft Project Spreadsheet");
        m1_sep17.SetCaption("-");
        m1_Print.SetCaption("Print");
        M1_PrintPrinter.SetCaption("To Printer or File");
        M1_PrintGraphicsFile.SetCaption("To Graphics File");
        M1_PrintGraphicsFile.SetEnabled(false);
        M1_Sep14.SetCaption("-");
        for (MenuItem* history : {&m1_History1, &m1_History2, &m1_History3, &m1_History4}) {
            history->SetVisible(false);
        }
        m1_sep15.SetCaption("-");
        m1_sep15.SetVisible(false);
        m1_Exit2.SetCaption("Exit");
        m1_Exit.SetCaption("Return to Project Summaries");

        M1_Edit.SetCaption("Edit");
        m1_CopyTask.SetCaption("Copy Task");
        m1_PasteTask.SetCaption("Paste Task");
        M1_Sep21.SetCaption("-");
        M1_AddTask.SetCaption("Add Task");
        M1_DeleteTask.SetCaption("Delete Task");
        M1_Spe_22.SetCaption("-");
        mAddColumn.SetCaption("Insert Column");
        mDeleteColumn.SetCaption("Delete Column");
        mAddRow.SetCaption("Insert Row");
        mDeleteRow.SetCaption("Delete Row");

        m1_view.SetCaption("View");
        m1_Entry.SetCaption("Planning View");
        m1_Pert.SetCaption("Pert Chart");
        m1_TimeSheet.SetCaption("TimeLine");
        m1_TimeSheetTasks.SetCaption("Tasks");
        m1_TimeSheetResources.SetCaption("Resources Summary");
        m1_TimeSheetResourcesByTask.SetCaption("Resources - By Task");
        m1_TimeSheetSep.SetCaption("-");
        m1_TimeSheetYear2.SetCaption("By 2 Years");
        m1_TimeSheetYear.SetCaption("By 1 Year");
        m1_TimeSheetQuarter.SetCaption("By Quarter");
        m1_TimeSheetMonth.SetCaption("By Month");
        m1_TimeSheetWeek.SetCaption("By Week");
        m1_TimeSheetDay.SetCaption("By Day");
        for (MenuItem* scale : {&m1_TimeSheetYear2, &m1_TimeSheetYear, &m1_TimeSheetQuarter,
                                &m1_TimeSheetMonth, &m1_TimeSheetWeek, &m1_TimeSheetDay}) {
            scale->SetVisible(false);
        }
        m1_Gantt_norm.SetCaption("Gantt");
        m1_views_sep1.SetCaption("-");
        m1_ProjectSummary.SetCaption("Project Summary");

        m1_reports.SetCaption("Reports");
        m1_ReportGenerator.SetCaption("Report Generator");

        m1_Window.SetCaption("MultiProjects");
        m1_add_window.SetCaption("Add SubProject");
        m1_DeleteSubproject.SetCaption("Delete SubProject");
        m1_Name_Windows.SetCaption("Name SubProjects");
        m1_window_spc1.SetCaption("-");
        m1_ImportProject.SetCaption("Import Project");
        m1_ExportSubProjects.SetCaption("Export Subproject(s)");
        m1_MergeSubprojects.SetCaption("Merge All SubProjects");
        m1_window_spc2.SetCaption("-");
        m1_Window1.SetCaption("Project 1");
        m1_Window1.SetChecked(true);
        m1_Window2.SetCaption("Project 2");
        m1_Window3.SetCaption("Project 3");
        m1_Window4.SetCaption("Project 4");
        m1_Window5.SetCaption("Project 5");
        for (MenuItem* window : {&m1_Window2, &m1_Window3, &m1_Window4, &m1_Window5}) {
            window->SetVisible(false);
        }
        m1_window_spc3.SetCaption("-");
        m1_Select_Interlock.SetCaption("Select Interlock Source");
        m1_Connect_Interlock.SetCaption("Select Interlock Destination");

        m1_help.SetCaption("Help");
        m1_Contents.SetCaption("Kestrovan Help");
        m1_VideoTutorials.SetCaption("Video Tutorials");
        m1_QuickStart.SetCaption("Quick Start Instructions");
        m1_faq.SetCaption("Frequently Asked Questions");
        m1_Tutorial.SetCaption("Tutorial - Basics of Project Management");
        m1_Tutorial.SetVisible(false);
        m1_DataRecovery.SetCaption("Data Recovery");
        M1_About.SetCaption("About");

        m1_Popup1.SetCaption("PopUp1");
        m1_Popup1.SetVisible(false);
        m1_PopUp1Select.SetCaption("Select To Move");
        m1_Popup1Deselect.SetCaption("De-Select");
        m1_Popup1MoveSelectedToHere.SetCaption("Move Selected to Here");
        m1_PopUp1Promote.SetCaption("Promote");
        m1_PopUp1Demote.SetCaption("Demote");
        for (MenuItem* unused : {&m1_PopUp1Promote, &m1_PopUp1Demote}) {
            unused->SetVisible(false);
            unused->SetEnabled(false);
        }

        Label24.SetCaption("Days");
        m1_Options.SetCaption("Options");
        m1_overall.SetCaption("Overall");
        m1_CP.SetCaption("Critical Path");
        m1_CP_Normal.SetCaption("Normal Calculation");
        m1_CP_Normal.SetChecked(true);
        m1_CP_AllCritical.SetCaption("Mark All Critical");
        m1_CP_NonCritical.SetCaption("Mark All Non-Critical");
        m1_IndicateImportant.SetCaption("Indicate Important Tasks");
    }

    // Unit word beside the duration box of the task field bar.
    Label Label24{*this, "Label24"};

    StatusBar StatusBar1{*this, "StatusBar1"};
    // The toolbar band and, below it, the task field bar.
    PictureBox Picture8{*this, "Picture8"};
    PictureBox Picture2{*this, "Picture2"};
    // The pane picture beside the outline.
    PictureBox Picture9{*this, "Picture9"};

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

    // Options > Overall > Critical Path: exactly one of its items carries the check mark.
    MenuItem m1_Options{*this, "m1_Options"};
    MenuItem m1_overall{m1_Options, "m1_overall"};
    MenuItem m1_CP{m1_overall, "m1_CP"};
    MenuItem m1_CP_Normal{m1_CP, "m1_CP_Normal"};
    MenuItem m1_CP_AllCritical{m1_CP, "m1_CP_AllCritical"};
    MenuItem m1_CP_NonCritical{m1_CP, "m1_CP_NonCritical"};
    MenuItem m1_IndicateImportant{m1_CP, "m1_IndicateImportant"};

    MenuItem m1_reports{*this, "m1_reports"};
    MenuItem m1_ReportGenerator{m1_reports, "m1_ReportGenerator"};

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
};

inline F_MAIN1Form& F_MAIN1() {
    return Forms().Loaded<F_MAIN1Form>();
}

}  // namespace kv
