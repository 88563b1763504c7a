/*
 * Runs a dialog that tests whether the project can be scheduled and, if not, looks for one task
 * whose links are to blame, then offers to delete the links of all tasks. RepairStep on the form
 * holds the state; RepairProjectLinks turns a button and that state into the next action, and
 * SetStep changes state, text and buttons together. A scan is preceded by storing the current
 * subproject and followed by loading it again, since it works on the full set. A result of -1 from
 * Reschedule counts as success.
 */
#include "ui/dialogs/link_repair.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "app/busy.h"
#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_repair.h"
#include "model/schedule/link_repair.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"

namespace kv {

namespace {

enum RepairSteps : int16_t { kSearchOffered = 2, kFinished = 3, kDeleteAllOffered = 4 };
// These are the indexes of the Command1 array; the loop and the caption order in ShowButtons
// depend on them.
enum RepairButtons { kContinue = 0, kCancel = 1, kDone = 2 };

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    // Drops the last line break, so at least one line is needed. Empty strings count as lines: "A"
    // followed by "" gives A and one line break.
    text.resize(text.size() - 2);
    return text;
}

const std::string& NoErrorsText() {
    static const std::string text = JoinLines(
        {"This utility corrects any errors in a ", "project data base.", "",
         "There are no detectable errors in this project.", "Press Done to resume operation"});
    return text;
}

const std::string& IntroductionText() {
    static const std::string text =
        JoinLines({"This utility will correct any link errors in the project data base.", "",
                   "- An attempt will be made to find a single task with link errors.", "",
                   "- If that fails, you will be given an opportunity to delete the links",
                   "  of all tasks, leaving other schedule and resource data intact.", "",
                   "Press Continue to Proceed"});
    return text;
}

const std::string& SeveralTasksText() {
    static const std::string text =
        JoinLines({"The problem appears to be in more than one task.", "",
                   "The only way to fix this is to delete all links",
                   "for all tasks. If you do so, schedule and cost data", "will be left intact,",
                   "", "Press Continue to delete all link data, or Cancel to Exit", "", ""});
    return text;
}

const std::string& LinksDeletedText() {
    static const std::string text = JoinLines(
        {"The problem has been corrected.", "It will be necessary to manually rebuild the",
         "project's links.", "", "Also be sure to save away the corrected project."});
    return text;
}

const std::string& NotCorrectedText() {
    static const std::string text =
        JoinLines({"The problem has not been corrected.",
                   "It will be necessary to manually rebuild the", "entire project.", ""});
    return text;
}

// Continue, Cancel and Done enabled as the step allows, all shown with their captions.
void ShowButtons(bool continueAndCancel) {
    F_RepairForm& form = F_Repair();
    constexpr std::array<const char*, 3> kCaptions{"Continue", "Cancel", "Donel"};
    for (int index = kContinue; index <= kDone; ++index) {
        CommandButton& button = form.Command1(index);
        button.SetEnabled(index == kDone ? !continueAndCancel : continueAndCancel);
        button.SetVisible(true);
        button.SetCaption(TranslateText(kCaptions[index]));
    }
}

void SetStep(int16_t step, const std::string& text) {
    F_RepairForm& form = F_Repair();
    form.RepairStep = step;
    form.Label1.SetCaption(text);
    // This also gives the buttons back after a RunningScan, which disables them and does not
    // enable them again, so the code after a scan has to reach a SetStep on every path.
    ShowButtons(step != kFinished);
}

void HideProgress() {
    F_RepairForm& form = F_Repair();
    form.Picture1.SetVisible(false);
    form.Label2.SetVisible(false);
    form.Picture2.SetWidth(0);
}

// Holds every button off while a scan lets events run, so no click starts a second scan or
// leaves the utility under it, and keeps other changes of project data out.
class RunningScan {
  public:
    RunningScan() {
        for (CommandButton* button : F_Repair().Command1.Elements()) {
            button->SetEnabled(false);
        }
    }
    RunningScan(const RunningScan&) = delete;
    RunningScan& operator=(const RunningScan&) = delete;

  private:
    // Lives as long as the object, so the block around a RunningScan sets how long other changes
    // are kept out.
    RunningOperation running_;
};

// Shows the empty progress bar and returns the progress step of the scan.
std::function<void()> PrepareScan() {
    // Changes that are still only in the current set have to reach the full set before the scan
    // reads it.
    StoreSubproject(Shared().CurrentSubproject);
    F_RepairForm& form = F_Repair();
    form.Picture1.SetVisible(true);
    form.Picture2.Move(0, 0, 0, 10);
    form.Label2.SetCaption("0%");
    form.Label2.SetVisible(true);
    const int16_t total = CountRepairTasks();
    // The counter belongs to the returned function, so each scan starts again from 0.
    return [total, counter = int16_t{0}]() mutable {
        ++counter;
        // Task 3 of 8 gives 37.5, shown as 37%. Without the cast the division would be in whole
        // numbers and stay at 0 until the last task.
        const double percent = std::floor(static_cast<double>(counter) / total * 100);
        F_RepairForm& repair = F_Repair();
        repair.Label2.SetCaption(NumberText(percent) + "%");
        // LoadRepair makes Picture1 100 units wide, so the percentage serves as the bar's width as
        // it is.
        repair.Picture2.SetWidth(percent);
        // Lets the bar repaint, but also lets clicks in, which is why callers hold a RunningScan
        // meanwhile.
        DoEvents();
    };
}

void SearchForCulprit() {
    std::optional<LinkCulprit> culprit;
    {
        // Built before PrepareScan runs and gone at the end of the block, before the result is
        // shown.
        const RunningScan scan;
        culprit = FindLinkCulprit(PrepareScan());
    }
    SharedState& shared = Shared();
    HideProgress();
    // The search may have changed links in the full set, so the current set is loaded again before
    // anything else uses it.
    LoadSubproject(shared.CurrentSubproject);
    if (!culprit) {
        SetStep(kDeleteAllOffered, SeveralTasksText());
        return;
    }
    shared.ProjectChanged = -1;
    const TaskRecord task =
        Work().all.tasks.Read(SlotRecordNumber(culprit->subproject, culprit->task));
    SetStep(kFinished, CorrectedText(TrimBlanks(task.Description),
                                     shared.SubprojectTable[culprit->subproject].Name));
}

void DeleteEveryLink() {
    bool deleted = false;
    {
        const RunningScan scan;
        deleted = DeleteAllLinks(PrepareScan());
    }
    SharedState& shared = Shared();
    if (deleted) {
        shared.ProjectChanged = -1;
    }
    LoadSubproject(shared.CurrentSubproject);
    // A fresh schedule decides which text appears, not the result of the deletion, which only
    // marks the project as changed. The progress bar stays in view until Done.
    SetStep(kFinished, Reschedule() == -1 ? LinksDeletedText() : NotCorrectedText());
}

void LeaveRepair() {
    F_Repair().Hide();
    F_MAIN1Form& main = F_MAIN1();
    main.SetEnabled(true);
    main.Show();
}

void LoadRepair() {
    F_RepairForm& form = Forms().Instance<F_RepairForm>();
    CentreOnScreen(form);
    form.Picture1.Scale(0, 0, 100, 10);
    form.Picture1.SetVisible(false);
    form.Label2.SetVisible(false);
    DoEvents();
    TranslateForm("F_Repair");
}

}  // namespace

std::string CorrectedText(const std::string& taskName, const std::string& subprojectName) {
    return JoinLines({"The Problem Has Been Corrected as follows;", "",
                      "The links for the following task have been deleted;",
                      "Task Name = " + taskName, "SubProject = " + subprojectName, "",
                      "Please be sure to save away the corrected program."});
}

void OpenLinkRepair() {
    F_MAIN1().SetEnabled(false);
    F_Repair().Show();
    int16_t scheduled = 0;
    {
        // A levelled run lets events run while the buttons still show the last step.
        const RunningScan holdOff;
        StoreSubproject(Shared().CurrentSubproject);
        scheduled = Reschedule();
    }
    // A project that can be scheduled goes straight to Done; the search is offered only when
    // scheduling fails.
    if (scheduled == -1) {
        SetStep(kFinished, NoErrorsText());
    } else {
        SetStep(kSearchOffered, IntroductionText());
    }
    DoEvents();
}

void RepairProjectLinks(int index) {
    F_RepairForm& form = F_Repair();
    // The index is tested first because Command1 is looked up with it. The enabled test makes a
    // call during a scan do nothing.
    if (index < kContinue || index > kDone || !form.Command1(index).Enabled()) {
        return;
    }
    const int16_t step = form.RepairStep;
    if (index == kContinue && step == kSearchOffered) {
        SearchForCulprit();
    } else if (index == kContinue && step == kDeleteAllOffered) {
        DeleteEveryLink();
    } else if (index == kCancel && (step == kSearchOffered || step == kDeleteAllOffered)) {
        LeaveRepair();
    } else if (index == kDone && step == kFinished) {
        // Needed after DeleteEveryLink, which leaves the bar showing; after a search it is already
        // hidden.
        HideProgress();
        LeaveRepair();
    }
}

void InstallLinkRepairHandlers() {
    F_RepairForm& form = Forms().Instance<F_RepairForm>();
    form.onLoad = LoadRepair;
    form.Command1.Wire([](CommandButton& button) {
        // Holds the button by reference and asks for its index at the click, so the button must
        // outlive its handler.
        button.onClick = [&button] { RepairProjectLinks(button.Index()); };
    });
    Forms().Instance<F_MAIN1Form>().m1_toolbox.onClick = OpenLinkRepair;
}

}  // namespace kv
