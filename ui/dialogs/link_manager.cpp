/*
 * Fills the link manager from the work files: a heading for the current task, the tasks it depends
 * on, the tasks that depend on it, and a project list whose selection fills a list of tasks. The
 * current subproject is read from the current set and the others from their slots in the full set;
 * TaskCountOf and StoredTask make that choice. Lists are built as ListLine values, sorted by key
 * and shown with a number attached to each line. CurrentTask must name a task before the dialog
 * opens, which OpenTaskLinks checks and OpenLinkManager does not.
 */
#include "ui/dialogs/link_manager.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/task_date_text.h"

namespace kv {

namespace {

// The key orders the line, and 0 marks an empty one. The value becomes the list line's item data
// and differs by list: a slot value for a predecessor, a record number for a successor, a task
// index in the task list.
struct ListLine {
    int32_t key = 0;
    int32_t value = 0;
    std::string text;
};

// Repeated passes over adjacent pairs: a line moves up past a line with a larger key or an
// empty one (key 0); equal keys keep their order.
void SortLines(std::vector<ListLine>& lines) {
    // Keys 0, 7, 3 become 7, 3, 0 in the first pass and 3, 7, 0 in the second; a third pass
    // without a swap ends the loop. The comparison must stay strict, or two equal keys would swap
    // forever.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const int32_t first = lines[i].key;
            const int32_t second = lines[i + 1].key;
            if (second != 0 && (first == 0 || second < first)) {
                std::swap(lines[i], lines[i + 1]);
                swapped = true;
            }
        }
    }
}

void ShowLines(ListBox& list, const std::vector<ListLine>& lines) {
    list.Clear();
    for (const ListLine& line : lines) {
        list.AddItem(line.text);
        // NewIndex names the line just added, so the value has to be attached before the next
        // AddItem.
        list.SetItemData(list.NewIndex(), line.value);
    }
}

// A subproject's tasks as they stand: the current subproject's in the current set, which its slot
// follows only at the next store (a name typed in the timeline grid is written to the set alone);
// another's in its slot.
int16_t TaskCountOf(int16_t subproject) {
    const SharedState& shared = Shared();
    // Subproject 0, which SubprojectAt gives for an unknown position, has no tasks here, so loops
    // over it do nothing.
    if (subproject < 1 || subproject > shared.SubprojectCount ||
        subproject >= static_cast<int>(shared.SubprojectTable.size())) {
        return 0;
    }
    const int16_t count = subproject == shared.CurrentSubproject
                              ? shared.TaskCount
                              : shared.SubprojectTable[subproject].NTasks;
    // Held to kSlotRecords so that a loop up to this count stays within the records of one slot.
    return std::clamp<int16_t>(count, 0, kSlotRecords);
}

// Expects a task from 1 to TaskCountOf(subproject); the index is not checked here.
TaskRecord StoredTask(int16_t subproject, int16_t task) {
    const WorkFiles& work = Work();
    return subproject == Shared().CurrentSubproject
               ? work.current.tasks.Read(task)
               : work.all.tasks.Read(SlotRecordNumber(subproject, task));
}

int16_t ListPositionOf(int16_t subproject) {
    const std::vector<int16_t>& positions = Shared().SubprojectListPosition;
    return subproject >= 0 && subproject < static_cast<int>(positions.size())
               ? positions[subproject]
               : 0;
}

int16_t SubprojectAt(int position) {
    const std::vector<int16_t>& subprojects = Shared().SubprojectAtPosition;
    return position >= 0 && position < static_cast<int>(subprojects.size()) ? subprojects[position]
                                                                            : 0;
}

// The number in brackets is the subproject's place in the project list, not its index: subproject
// 4 in second place shows as [2]. With a single subproject there is nothing to tell apart, so the
// tag is empty.
std::string ProjectTag(int16_t subproject) {
    if (Shared().SubprojectCount <= 1) {
        return {};
    }
    return "[" + std::to_string(ListPositionOf(subproject)) + "]  ";
}

// The listed task's number: through the planning view's numbering for a task of the current
// subproject, else within its own subproject.
std::string TaskNumber(int16_t subproject, int16_t id) {
    if (subproject == Shared().CurrentSubproject) {
        return GetOutlineNumber(FindTaskById(id));
    }
    return OutlineNumberInSubproject(subproject, TaskIndexByIdInSubproject(subproject, id));
}

std::string NumberField(const std::string& number) {
    return FixedText(number, 10);
}

ListLine LinkLine(int16_t subproject, const TaskRecord& task, int32_t value) {
    // A task of another subproject sorts by its ID plus the subproject's index: ID 12 in
    // subproject 3 gets key 15 and lands after ID 14 of the current subproject.
    int32_t key = task.ID;
    if (subproject != Shared().CurrentSubproject) {
        key += subproject;
    }
    return {key, value,
            ProjectTag(subproject) + NumberField(TaskNumber(subproject, task.ID)) +
                TrimTrailingSpaces(task.Description)};
}

// The subproject and the task of a slot value; nothing for a value that names no task of the
// project.
struct SlotTask {
    int16_t subproject = 0;
    int16_t task = 0;
};

// A plain value from 1 up is a task index in the current subproject, while an interlock value
// carries both a subproject and a task. Either kind is checked against the task count of its
// subproject, and a result with task 0 means there is no task to show.
SlotTask TaskOfSlot(int16_t value) {
    const int16_t current = Shared().CurrentSubproject;
    if (value >= 1 && !IsInterlock(value)) {
        return value <= Shared().TaskCount ? SlotTask{current, value} : SlotTask{};
    }
    if (!IsInterlock(value)) {
        return {};
    }
    const PredecessorTarget target = DecodePredecessor(value);
    if (target.task > TaskCountOf(target.subproject)) {
        return {};
    }
    return {target.subproject, target.task};
}

}  // namespace

void ShowCurrentTaskLine() {
    const SharedState& shared = Shared();
    const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    std::string line = "Task Name = " + TrimBlanks(task.Description).substr(0, 50);
    if (shared.SubprojectCount > 1 && shared.CurrentSubproject >= 1 &&
        shared.CurrentSubproject < static_cast<int>(shared.SummaryRecords.size())) {
        line = "Project : " +
               TrimBlanks(shared.SummaryRecords[shared.CurrentSubproject].Title).substr(0, 50) +
               "  " + line;
    }
    const DateTimeText start = TaskStartText(task);
    const DateTimeText end = TaskEndText(task);
    line += "\r\nStart:" + TrimBlanks(start.date) + " , " + start.time + "   End:" + end.date +
            " , " + TrimBlanks(end.time);
    F_LinkManager().Label1.SetCaption(line);
}

void ListPredecessors() {
    const SharedState& shared = Shared();
    F_LinkManagerForm& form = F_LinkManager();
    form.Label5.SetCaption(shared.SubprojectCount > 1 ? "Predecessors :  [Project]Task"
                                                      : "Predecessors :  ");
    WorkFiles& work = Work();
    PredecessorRecord predecessors = work.current.predecessors.Read(shared.CurrentTask);
    // One line for each slot, empty ones included, so that the sorted lines can be written back
    // slot for slot.
    std::vector<ListLine> lines(PredecessorRecord::kSlots);
    for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
        ListLine& line = lines[slot - 1];
        // Kept even when the slot names no task: the key then stays 0, the line sorts to the end
        // with blank text, and the value survives the write below.
        line.value = predecessors.words[slot];
        const SlotTask listed = TaskOfSlot(predecessors.words[slot]);
        if (listed.task > 0) {
            line =
                LinkLine(listed.subproject, StoredTask(listed.subproject, listed.task), line.value);
        }
    }
    SortLines(lines);
    ShowLines(form.List1, lines);
    // The slots take the order shown, so list index i stands for slot i + 1. Slots 8, 0, 5, 0, 0,
    // whose tasks have the IDs 8 and 5, are written back as 5, 8, 0, 0, 0.
    std::ranges::transform(lines, predecessors.Slots().begin(),
                           [](const ListLine& line) { return static_cast<int16_t>(line.value); });
    work.current.predecessors.Write(shared.CurrentTask, predecessors);
}

// Finds successors by reading the predecessor slots of every task in the listed subprojects, so
// the work grows with the size of the whole project.
void ListSuccessors() {
    const SharedState& shared = Shared();
    F_LinkManagerForm& form = F_LinkManager();
    form.Label8.SetCaption(shared.SubprojectCount > 1 ? "Successors :  [Project]Task"
                                                      : "Successors :  ");
    form.List2.Clear();
    const WorkFiles& work = Work();
    const int16_t current = shared.CurrentSubproject;
    // Tasks of other subprojects refer to the current task by this value, while tasks of its own
    // subproject hold its plain index. The two branches below therefore search for different
    // numbers.
    const int16_t interlock = InterlockValue(current, shared.CurrentTask);
    std::vector<ListLine> lines;
    for (int position = 1; position <= shared.SubprojectCount; ++position) {
        const int16_t k = SubprojectAt(position);
        if (k == current) {
            for (int16_t j = 1; j <= shared.TaskCount; ++j) {
                const PredecessorRecord slots = work.current.predecessors.Read(j);
                if (j == shared.CurrentTask || slots.SlotOf(shared.CurrentTask) == 0) {
                    continue;
                }
                // Both branches attach the record number in the full set, so a line's value reads
                // the same way whichever subproject it came from.
                lines.push_back(
                    LinkLine(current, StoredTask(current, j), SlotRecordNumber(current, j)));
            }
            continue;
        }
        for (int16_t j = 1; j <= TaskCountOf(k); ++j) {
            const int32_t record = SlotRecordNumber(k, j);
            const PredecessorRecord slots = work.all.predecessors.Read(record);
            if (slots.SlotOf(interlock) == 0) {
                continue;
            }
            lines.push_back(LinkLine(k, StoredTask(k, j), record));
        }
    }
    SortLines(lines);
    ShowLines(form.List2, lines);
}

void FillProjectList() {
    SharedState& shared = Shared();
    F_LinkManagerForm& form = F_LinkManager();
    form.List3.Clear();
    for (int position = 1; position <= shared.SubprojectCount; ++position) {
        const int16_t k = SubprojectAt(position);
        const bool known = k >= 1 && k < static_cast<int>(shared.SummaryRecords.size());
        form.List3.AddItem(known ? TrimBlanks(shared.SummaryRecords[k].Title) : "");
        form.List3.SetItemData(form.List3.NewIndex(), k);
    }
    // A position that is still in range is kept across refills; otherwise the current subproject
    // is selected.
    if (form.SelectedProjectPosition < 1 || form.SelectedProjectPosition > shared.SubprojectCount) {
        form.SelectedProjectPosition = ListPositionOf(shared.CurrentSubproject);
    }
    // Position 1 is index 0. The selection also brings the task list up to date, through List3's
    // click handler; OpenLinkManager does not call FillTaskList itself.
    form.List3.SetListIndex(form.SelectedProjectPosition - 1);
}

void FillTaskList(int16_t subproject) {
    const SharedState& shared = Shared();
    // Task indexes start at 1, so 0 skips none.
    const int16_t skip = subproject == shared.CurrentSubproject ? shared.CurrentTask : 0;
    std::vector<ListLine> lines;
    for (int16_t j = 1; j <= TaskCountOf(subproject); ++j) {
        if (j == skip) {
            continue;
        }
        const TaskRecord task = StoredTask(subproject, j);
        // Cut to 10 characters for a field of 11, so that even a long number does not touch the
        // bar.
        const std::string number = TaskNumber(subproject, task.ID).substr(0, 10);
        lines.push_back({task.ID, j, FixedText(number, 11) + "| " + task.Description});
    }
    SortLines(lines);
    ShowLines(F_LinkManager().List4, lines);
}

// Reads task records from the full set alone, so for the current subproject it would show them as
// last stored. TaskNumber goes through the planning view there instead.
std::string OutlineNumberInSubproject(int16_t subproject, int16_t task) {
    const int16_t count = TaskCountOf(subproject);
    if (task <= 0 || task > count) {
        return {};
    }
    const WorkFiles& work = Work();
    const TaskRecord record = work.all.tasks.Read(SlotRecordNumber(subproject, task));
    if (Shared().Options.TaskNumberingStyle == 1) {
        return std::to_string(record.ID);
    }
    // Rows count from 0 and label records from 1, so row 0 uses label 1.
    const LabelRecord label = work.all.labels.Read(SlotRecordNumber(subproject, record.Row + 1));
    int before = 0;
    for (int16_t j = 1; j <= count; ++j) {
        const TaskRecord other = work.all.tasks.Read(SlotRecordNumber(subproject, j));
        // The last part of the number is the task's place in its row by column. With tasks at Col
        // 2, 5 and 9, the one at 5 has one before it and ends in .2, whatever order the records
        // are in.
        if (other.Row == record.Row && other.Col < record.Col) {
            ++before;
        }
    }
    return FormatOutlineNumber(label) + "." + std::to_string(before + 1);
}

int16_t TaskIndexByIdInSubproject(int16_t subproject, int16_t id) {
    const WorkFiles& work = Work();
    for (int16_t j = 1; j <= TaskCountOf(subproject); ++j) {
        if (work.all.tasks.Read(SlotRecordNumber(subproject, j)).ID == id) {
            return j;
        }
    }
    // Cannot be told from a match on the first task, so the ID should come from a task of that
    // subproject, as it does in LinkLine and FillTaskList.
    return 1;
}

void OpenLinkManager() {
    const SharedState& shared = Shared();
    // Stays disabled until Command2 closes the dialog, so the user cannot pick another task there
    // while these lists describe this one.
    F_MAIN1().SetEnabled(false);
    F_LinkManagerForm& form = F_LinkManager();
    // Set before FillProjectList, which would otherwise keep the position left from the last
    // opening.
    form.SelectedProjectPosition = ListPositionOf(shared.CurrentSubproject);
    form.Show();
    ShowCurrentTaskLine();
    ListPredecessors();
    ListSuccessors();
    FillProjectList();
}

void OpenTaskLinks() {
    const SharedState& shared = Shared();
    if (shared.CurrentTask > 0 && shared.CurrentTask <= shared.TaskCount) {
        OpenLinkManager();
    }
}

void InstallLinkManagerHandlers() {
    F_LinkManagerForm& form = Forms().Instance<F_LinkManagerForm>();
    form.onLoad = [] {
        DoEvents();
        TranslateForm("F_LinkManager");
    };
    form.Command2.onClick = [] {
        F_LinkManager().Hide();
        // A disabled window cannot take the focus, so enabling comes before SetFocus.
        F_MAIN1().SetEnabled(true);
        F_MAIN1().SetFocus();
    };
    form.List3.onClick = [] {
        ListBox& projects = F_LinkManager().List3;
        if (projects.ListIndex() >= 0) {
            FillTaskList(static_cast<int16_t>(projects.ItemData(projects.ListIndex())));
        }
    };
    form.List3.onMouseDown = [](int, int, double, double) {
        F_LinkManagerForm& dialog = F_LinkManager();
        // The list counts from 0 and positions from 1. No selection gives -1 + 1 = 0, which
        // FillProjectList treats as out of range and replaces.
        dialog.SelectedProjectPosition = static_cast<int16_t>(dialog.List3.ListIndex() + 1);
    };
}

}  // namespace kv
