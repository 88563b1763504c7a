/*
 * Connects the five text-report dialogs to the shared dialog code. Each dialog is described by one
 * constant that holds its form, text box and label accessors, its texts, its open step and a step
 * that writes the report and closes the output. InstallReportsHandlers puts handlers on the forms'
 * buttons and options, and each handler passes its dialog's constant to the shared print, save,
 * close or rebuild function. The Open functions at the end start from the same constants, so a
 * dialog behaves alike whichever way it is reached.
 */
#include "ui/reports/reports_handlers.h"

#include "app/window_placement.h"
#include "forms/f_earned_value.h"
#include "forms/f_expenditures.h"
#include "forms/f_project_cost.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "ui/reports/earned_value_text_report.h"
#include "ui/reports/expenditures_text_report.h"
#include "ui/reports/project_cost_report.h"
#include "ui/reports/project_data_report.h"
#include "ui/reports/report_dialog.h"
#include "ui/reports/report_output.h"
#include "ui/reports/task_cost_report.h"

namespace kv {

namespace {

// The form, box and label are given as functions because this constant is built at program start;
// the forms are then looked up when a function is called and not while statics are initialised.
// The initialisers go by position, so their order has to follow ReportDialog.
const ReportDialog kProjectData{[]() -> Form& { return F_Reports1(); },
                                []() -> TextBox& { return F_Reports1().Text1; },
                                []() -> Label& { return F_Reports1().Label2; },
                                "Project Data",
                                "Printing Project Data",
                                "Saving Project Data Report",
                                "Project Data Report",
                                ".txt",
                                OpenProjectDataOutput,
                                [] {
                                    // The report writes its lines between the open step above and
                                    // this close, whose status tells whether the printer or the
                                    // file took them.
                                    ReportOutline();
                                    return CloseProjectDataOutput();
                                },
                                nullptr};

// Differs from the other four in its run step: ReportTaskCosts returns a status of its own, as it
// closes the output before it returns.
const ReportDialog kTaskCosts{[]() -> Form& { return F_Reports2(); },
                              []() -> TextBox& { return F_Reports2().Text1; },
                              []() -> Label& { return F_Reports2().Label2; },
                              "Project Cost Details",
                              "Printing Customized Expense Report",
                              "Saving Customized Report",
                              "Customized Report",
                              ".cs1",
                              OpenTaskCostOutput,
                              [] {
                                  Status ran = ReportTaskCosts();
                                  // The report closed its output itself; this close finds nothing
                                  // left open.
                                  Status closed = CloseTaskCostOutput();
                                  // A failure of the report's own close comes first, since the
                                  // second close had nothing to write and could report success
                                  // over it.
                                  return ran ? closed : ran;
                              },
                              nullptr};

const ReportDialog kProjectCost{[]() -> Form& { return F_ProjectCost(); },
                                []() -> TextBox& { return F_ProjectCost().Text1; },
                                []() -> Label& { return F_ProjectCost().Label7; },
                                "Project Cost Summary",
                                "Printing Cost Summary Report",
                                "Saving Cost Summary Report",
                                "Cost Summary Report",
                                ".cs2",
                                OpenProjectCostOutput,
                                [] {
                                    ReportProjectCost();
                                    return CloseProjectCostOutput();
                                },
                                nullptr};

const ReportDialog kEarnedValue{[]() -> Form& { return F_EarnedValue(); },
                                []() -> TextBox& { return F_EarnedValue().Text1; },
                                []() -> Label& { return F_EarnedValue().Label7; },
                                "Project Earned Value",
                                "Printing Earned Value Report",
                                "Saving Earned Value Report",
                                "Earned Value Report",
                                ".txt",
                                OpenEarnedValueOutput,
                                [] {
                                    ReportEarnedValue();
                                    return CloseEarnedValueOutput();
                                },
                                nullptr};

// The one description whose last field is set; the other four leave it null.
const ReportDialog kExpenditures{[]() -> Form& { return F_Expenditures(); },
                                 []() -> TextBox& { return F_Expenditures().Text1; },
                                 []() -> Label& { return F_Expenditures().Label7; },
                                 "Expenditures Summary",
                                 "Printing Expenditures Report",
                                 "Saving Expenditures Report",
                                 "Expenditures Report",
                                 ".txt",
                                 OpenExpendituresOutput,
                                 [] {
                                     ReportExpenditures();
                                     return CloseExpendituresOutput();
                                 },
                                 "screen"};

// The buttons of a dialog by index: print, done, save.
struct ButtonIndexes {
    // Filled by position, so {1, 2, 0} means print on button 1, done on button 2 and save on
    // button 0.
    int print;
    int done;
    int save;
};

// Works for any indexed button group with an onClick, since the forms name their groups
// differently: Command2 on F_Reports2, Command1 on the others.
template <class Buttons>
void BindButtons(Buttons& buttons, ButtonIndexes indexes, const ReportDialog& dialog) {
    // The handlers keep a reference to the dialog after this function has returned, so it must be
    // one of the constants above and never a temporary.
    buttons(indexes.print).onClick = [&dialog] { PrintReport(dialog); };
    buttons(indexes.done).onClick = [&dialog] { CloseReportDialog(dialog); };
    buttons(indexes.save).onClick = [&dialog] { SaveReportAsText(dialog); };
}

// Gives the first count controls of a group, from index 0, the same handler: a click builds the
// whole report again on the screen. The handler takes no index, so the report has to read the
// options from the form itself. A control added to a group needs a higher count here, or clicking
// it leaves the old text in the box.
template <class Options>
void RebuildOnClick(Options& options, int count, const ReportDialog& dialog) {
    for (int i = 0; i < count; ++i) {
        options(i).onClick = [&dialog] { RebuildReportOnScreen(dialog); };
    }
}

template <class Dialog>
void CentreOnLoad(Dialog& form) {
    // The handler is stored in the form it refers to, so the reference lasts as long as the
    // handler does.
    form.onLoad = [&form] { CentreOnScreen(form); };
}

}  // namespace

// Assigns the handlers of all five forms. It shows no dialog and runs no report; that waits for a
// click or one of the Open functions. The forms are handled in turn and do not depend on each
// other, so the order of the blocks is free.
void InstallReportsHandlers() {
    F_Reports1Form& projectData = Forms().Instance<F_Reports1Form>();
    CentreOnLoad(projectData);
    // This dialog's buttons stand in another order than those of the other four, which use {0, 1,
    // 2}.
    BindButtons(projectData.Command1, {1, 2, 0}, kProjectData);
    RebuildOnClick(projectData.Check1, 6, kProjectData);
    RebuildOnClick(projectData.Option1, 2, kProjectData);

    F_Reports2Form& taskCosts = Forms().Instance<F_Reports2Form>();
    CentreOnLoad(taskCosts);
    BindButtons(taskCosts.Command2, {0, 1, 2}, kTaskCosts);
    // Check3 of this form gets no rebuild here: it only adds page-break markers, and these leave
    // no trace on the screen.
    RebuildOnClick(taskCosts.Check1, 4, kTaskCosts);
    RebuildOnClick(taskCosts.Option1, 2, kTaskCosts);

    F_ProjectCostForm& projectCost = Forms().Instance<F_ProjectCostForm>();
    CentreOnLoad(projectCost);
    BindButtons(projectCost.Command1, {0, 1, 2}, kProjectCost);
    RebuildOnClick(projectCost.Option1, 2, kProjectCost);

    F_EarnedValueForm& earnedValue = Forms().Instance<F_EarnedValueForm>();
    CentreOnLoad(earnedValue);
    BindButtons(earnedValue.Command1, {0, 1, 2}, kEarnedValue);
    RebuildOnClick(earnedValue.Option1, 2, kEarnedValue);

    F_ExpendituresForm& expenditures = Forms().Instance<F_ExpendituresForm>();
    CentreOnLoad(expenditures);
    BindButtons(expenditures.Command1, {0, 1, 2}, kExpenditures);
    RebuildOnClick(expenditures.Option1, 2, kExpenditures);
    // This form has two option groups, and a click in either one rebuilds the report.
    RebuildOnClick(expenditures.Option2, 2, kExpenditures);
}

// This and the four functions below take no arguments, so the main window's commands need not know
// the descriptions, which are private to this file.
void OpenProjectDataReport() {
    OpenReportDialog(kProjectData);
}
void OpenExpenseReport() {
    OpenReportDialog(kTaskCosts);
}
void OpenCostSummary() {
    OpenReportDialog(kProjectCost);
}
void OpenEarnedValueReport() {
    OpenReportDialog(kEarnedValue);
}
void OpenExpendituresSummary() {
    OpenReportDialog(kExpenditures);
}

}  // namespace kv
