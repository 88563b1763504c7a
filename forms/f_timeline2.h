#pragma once
// The timeline window.

#include <string>

#include "forms/note_pictures.h"
#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_Timeline2Form : public Form {
  public:
    F_Timeline2Form() : Form("F_Timeline2") {
        Move(0, 0, 9600, 7200);
        SetMainWindow(true);
        Picture8.Move(0, 0, 9480, 495);
        Picture8.SetHasBorder(false);
        for (int index : {1, 2, 5}) {
            CommandButton& button = PB1.AddDesignElement(index);
            button.SetContainer(&Picture8);
            button.Move(60 + (index - 1) * 420, 38, 420, 420);
        }
        PB1(5).SetPicture(NotePicture(false));
        // Hidden holders of the notes button's two pictures.
        for (int index = 0; index < 2; ++index) {
            CommandButton& holder = Command3.AddDesignElement(index);
            holder.SetVisible(false);
            holder.SetPicture(NotePicture(index == 1));
        }
        Picture5.Move(0, 495, 3525, 5900);
        // The outline buttons sit on the strip above the grid; the numbering style shows them.
        for (int index = 0; index < 4; ++index) {
            CommandButton& button = Command4.AddDesignElement(index);
            button.SetContainer(&Picture5);
            button.Move(60 + index * 300, 30, 300, 300);
            button.SetVisible(false);
        }
        Command4(0).SetCaption("<");
        Command4(0).SetToolTipText("Promote Outline Item");
        Command4(1).SetCaption(">");
        Command4(1).SetToolTipText("Demote (Indent) Outline Item");

        m3_File.SetCaption("File");
        m3_Open.SetCaption("Open");
        m3_Save.SetCaption("Save");
        m3_SaveAs.SetCaption("Save As");
        m3_History1.SetCaption("History1");
        m3_History2.SetCaption("History2");
        m3_History3.SetCaption("History3");
        m3_History4.SetCaption("History4");

        m3_View.SetCaption("View");
        m3_Timeline.SetCaption("Timeline");
        m3_TimelineTasks.SetCaption("Tasks");
        m3_TimelineTasks.SetChecked(true);
        m3_ResourcesSummary.SetCaption("Resources Summary");
        m3_ResourcesByTask.SetCaption("Resources By Task");

        m3_Options.SetCaption("Options");
        m3_Overall.SetCaption("Overall");
        m3_TaskNumberingStyle.SetCaption("Task Numbering Style");
        m3_TaskStyleNumbers.SetCaption("Numbers (1,2,3,,)");
        m3_TaskStyleNumbers.SetChecked(true);
        m3_TaskStyleOutline.SetCaption("Outline");
        m3_TaskStyleOutlineIndented.SetCaption("Outline With Indenting");
        m3_CurrencySymbol.SetCaption("Currency Symbol");
        m3_Dollarsign.SetCaption("Dollars");
        m3_Dollarsign.SetChecked(true);
        m3_Euro.SetCaption("Euro");
        m3_Pounds.SetCaption("Pounds");
        m3_CurrencySymbolCharacter.SetCaption("Select A Character");
        m3_NoCurrency.SetCaption("None");
        m3CurrencySep1.SetCaption("-");
        m3_CurrencySymbolBefore.SetCaption("Currency Symbol Before Value");
        m3_CurrencySymbolBefore.SetChecked(true);
        m3_CurrencySymbolAfterValue.SetCaption("Currency Symbol After Value");
        m3_CriticalPathOptions.SetCaption("Critical Path");
        m3_NormalCriticalPath.SetCaption("Normal Calculation");
        m3_NormalCriticalPath.SetChecked(true);
        m3_MarkAllCritical.SetCaption("Mark All Critical");
        m3_AllNonCritical.SetCaption("Mark All Non-Critical");
        m3_MarkImportant.SetCaption("Indicate Important Tasks");
        m3_ResourceLevelingEnabled.SetCaption("Resource Leveling");
        m3_IndicateFileInUse.SetCaption("Indicate File In Use");
        m3_TimelineOptions.SetCaption("Timeline");
        m3_DisplaySummaryInformation.SetCaption("Display Summary Information");
        m3_DisplaySummaryInformation.SetVisible(false);
        m3_ShowTaskDescription.SetCaption("Show Task Description");
        m3_ShowTaskStartEnd.SetCaption("Show Task Start/End");
        m3_ShowTaskDuration.SetCaption("Show Task Duration");
        m3_ShowTaskNotes.SetCaption("Show Task Notes");
        m3_TimelineSep.SetCaption("-");
        m3_MarkCompletion.SetCaption("Mark Completion");
        m3_MarkCompletion.SetChecked(true);

        m3_Help.SetCaption("Help");
        m3_KestrovanHelp.SetCaption("Kestrovan Help");
        m3_QuickStartInstructions.SetCaption("Quick Start Instructions");
        m3_FrequentlyAskedQuestions.SetCaption("Frequently Asked Questions");
        m3_MultipleProjects.SetCaption("Multiple Projects");
        m3_Addproject.SetCaption("Add Project");
        m3_DeleteProject.SetCaption("Delete Project");
        m3_NameProjects.SetCaption("Name Projects");
        m3_ProjectsSep1.SetCaption("-");
        m3_ImportProject.SetCaption("Import Project");
        m3_ExportProject.SetCaption("Export Project");
        m3_MergeAllProjects.SetCaption("Merge All Projects");
        m3_ProjectsSep2.SetCaption("-");
        m3_ProjectsSep3.SetCaption("-");
        m3_SelectInterprojectLinkSource.SetCaption("Select Interproject Link Source");
        m3_SelectInterprojectLinkDestination.SetCaption("Select Interproject Link Destination");
        MenuItem* windows[] = {&m3_Window1, &m3_Window2, &m3_Window3, &m3_Window4, &m3_Window5};
        for (int n = 1; n <= 5; ++n) {
            windows[n - 1]->SetCaption("Project" + std::to_string(n));
            windows[n - 1]->SetVisible(n == 1);
        }
        m3_Window1.SetChecked(true);
    }

    // Tool strip with the Open and Save buttons, and the grid pane left of the chart.
    PictureBox Picture8{*this, "Picture8"};
    ControlArray<CommandButton> PB1{*this, "PB1"};
    PictureBox Picture5{*this, "Picture5"};
    ControlArray<CommandButton> Command4{*this, "Command4"};
    ControlArray<CommandButton> Command3{*this, "Command3"};

    MenuItem m3_File{*this, "m3_File"};
    MenuItem m3_Open{m3_File, "m3_Open"};
    MenuItem m3_Save{m3_File, "m3_Save"};
    MenuItem m3_SaveAs{m3_File, "m3_SaveAs"};
    // The recent projects, mirrored from the main window's File menu.
    MenuItem m3_History1{m3_File, "m3_History1"};
    MenuItem m3_History2{m3_File, "m3_History2"};
    MenuItem m3_History3{m3_File, "m3_History3"};
    MenuItem m3_History4{m3_File, "m3_History4"};

    MenuItem m3_View{*this, "m3_View"};
    MenuItem m3_Timeline{m3_View, "m3_Timeline"};
    MenuItem m3_TimelineTasks{m3_Timeline, "m3_TimelineTasks"};
    MenuItem m3_ResourcesSummary{m3_Timeline, "m3_ResourcesSummary"};
    MenuItem m3_ResourcesByTask{m3_Timeline, "m3_ResourcesByTask"};

    // Copies of the main window's options, kept in step with them.
    MenuItem m3_Options{*this, "m3_Options"};
    MenuItem m3_Overall{m3_Options, "m3_Overall"};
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
    MenuItem m3_IndicateFileInUse{m3_Overall, "m3_IndicateFileInUse"};
    MenuItem m3_TimelineOptions{m3_Options, "m3_TimelineOptions"};
    MenuItem m3_DisplaySummaryInformation{m3_TimelineOptions, "m3_DisplaySummaryInformation"};
    MenuItem m3_ShowTaskDescription{m3_TimelineOptions, "m3_ShowTaskDescription"};
    MenuItem m3_ShowTaskStartEnd{m3_TimelineOptions, "m3_ShowTaskStartEnd"};
    MenuItem m3_ShowTaskDuration{m3_TimelineOptions, "m3_ShowTaskDuration"};
    MenuItem m3_ShowTaskNotes{m3_TimelineOptions, "m3_ShowTaskNotes"};
    MenuItem m3_TimelineSep{m3_TimelineOptions, "m3_TimelineSep"};
    MenuItem m3_MarkCompletion{m3_TimelineOptions, "m3_MarkCompletion"};

    MenuItem m3_Help{*this, "m3_Help"};
    MenuItem m3_KestrovanHelp{m3_Help, "m3_KestrovanHelp"};
    MenuItem m3_QuickStartInstructions{m3_Help, "m3_QuickStartInstructions"};
    MenuItem m3_FrequentlyAskedQuestions{m3_Help, "m3_FrequentlyAskedQuestions"};

    // The subproject entries of the Multiple Projects menu.
    MenuItem m3_MultipleProjects{*this, "m3_MultipleProjects"};
    MenuItem m3_Addproject{m3_MultipleProjects, "m3_Addproject"};
    MenuItem m3_DeleteProject{m3_MultipleProjects, "m3_DeleteProject"};
    MenuItem m3_NameProjects{m3_MultipleProjects, "m3_NameProjects"};
    MenuItem m3_ProjectsSep1{m3_MultipleProjects, "m3_ProjectsSep1"};
    MenuItem m3_ImportProject{m3_MultipleProjects, "m3_ImportProject"};
    MenuItem m3_ExportProject{m3_MultipleProjects, "m3_ExportProject"};
    MenuItem m3_MergeAllProjects{m3_MultipleProjects, "m3_MergeAllProjects"};
    MenuItem m3_ProjectsSep2{m3_MultipleProjects, "m3_ProjectsSep2"};
    MenuItem m3_Window1{m3_MultipleProjects, "m3_Window1"};
    MenuItem m3_Window2{m3_MultipleProjects, "m3_Window2"};
    MenuItem m3_Window3{m3_MultipleProjects, "m3_Window3"};
    MenuItem m3_Window4{m3_MultipleProjects, "m3_Window4"};
    MenuItem m3_Window5{m3_MultipleProjects, "m3_Window5"};
    // The grid's cell editor.
    TextBox Text1{*this, "Text1"};
    MenuItem m3_ProjectsSep3{m3_MultipleProjects, "m3_ProjectsSep3"};
    MenuItem m3_SelectInterprojectLinkSource{m3_MultipleProjects,
                                             "m3_SelectInterprojectLinkSource"};
    MenuItem m3_SelectInterprojectLinkDestination{m3_MultipleProjects,
                                                  "m3_SelectInterprojectLinkDestination"};
};

inline F_Timeline2Form& F_Timeline2() {
    return Forms().Loaded<F_Timeline2Form>();
}

}  // namespace kv
