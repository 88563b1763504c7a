/*
 * Runs the dialog that edits the project's resource list and its common expenditure list, both
 * held in SharedState. A ListKind binds one list to its boxes and list box, so both share the code
 * that checks, draws and deletes. Buttons and Enter go through EditProjectLists to functions that
 * check the editor, change the list and then refill the list box, which also empties the editor.
 * An updated entry is carried on to the tasks under its old name. Picture2's visibility decides
 * which list the buttons act on, and closing tells the opener before the lists are saved.
 */
#include "ui/costs/project_resources_dialog.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/file_names.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/project_paths.h"
#include "files/replace_question.h"
#include "files/resource_list_file.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_proj_resources.h"
#include "model/costs/money_text.h"
#include "model/tasks/project_list_upkeep.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "records/cost_records.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_list_lines.h"

namespace kv {

namespace {

constexpr int kHeightWithHelp = 5820;
constexpr int kHeightWithoutHelp = 5190;

ProjectResourcesOpener& CurrentOpener() {
    return ProjectResourcesOpenerScope::Installed("project resources", "opener");
}

// What tells one list and its editor from the other.
struct ListKind {
    std::vector<CostItem>& list;
    // A reference, so a change made through a ListKind reaches SharedState at once; capacity is
    // only a copy taken when the ListKind was built.
    int16_t& count;
    int16_t capacity;
    TextBox& name;
    TextBox& cost;
    ListBox& lines;
    const char* noun;       // "Resource" or "Expenditure"
    const char* limitNoun;  // "Resources" or "Common Expenditures"
    int separatorColumn;    // where " | " starts
    int moneyEnd;           // the rate's last column with at most 10 entries
};

ListKind ResourceListEditor() {
    F_ProjResourcesForm& dialog = F_ProjResources();
    SharedState& shared = Shared();
    return {shared.ProjectResources,
            shared.ResourceCount,
            shared.MaxResources,
            dialog.Text1,
            dialog.Text2,
            dialog.List1,
            "Resource",
            "Resources",
            34,
            46};
}

ListKind ExpenditureListEditor() {
    F_ProjResourcesForm& dialog = F_ProjResources();
    SharedState& shared = Shared();
    return {shared.CommonExpenditures,
            shared.CommonExpenditureCount,
            shared.MaxCommonExpenditures,
            dialog.Text4,
            dialog.Text5,
            dialog.List2,
            "Expenditure",
            "Common Expenditures",
            41,
            55};
}

bool ExpenditureView() {
    return F_ProjResources().Picture2.Visible();
}

// Entries lie at 1 to count and index 0 holds none, so a vector of 51 elements has room for 50: a
// count of 60 is read as 50 and a negative one as 0.
int UsedCount(const ListKind& kind) {
    return std::clamp<int>(kind.count, 0, static_cast<int>(kind.list.size()) - 1);
}

// The rate moves two columns left once the list holds more than 10 entries: with 11, a resource's
// rate ends at 44 and an expenditure's at 53. This depends on the whole list's count, so the lines
// must be rebuilt together, as FillList does.
std::string ListLine(const ListKind& kind, const CostItem& entry, bool withMax) {
    std::string line(56, ' ');
    WriteAt(line, 1, FixedText(entry.Name, CostItem::kNameWidth));
    WriteAt(line, kind.separatorColumn, " | ");
    WriteEndingAt(line, UsedCount(kind) > 10 ? kind.moneyEnd - 2 : kind.moneyEnd,
                  MoneyWithSymbol(entry.Rate));
    if (withMax) {
        WriteEndingAt(line, 55, NumberTextTrimmed(entry.Amount));
    }
    return line;
}

// The editor boxes are emptied too, so a caller must have read what was typed before it comes
// here. Clearing the list box also drops the selected line, by which Enter tells an update from an
// addition.
void FillList(const ListKind& kind, bool withMax, std::initializer_list<TextBox*> boxes,
              TextBox& focus, bool focusShown) {
    for (TextBox* box : boxes) {
        box->SetText("");
    }
    kind.lines.Clear();
    for (int k = 1; k <= UsedCount(kind); ++k) {
        kind.lines.AddItem(ListLine(kind, kind.list[static_cast<size_t>(k)], withMax));
    }
    if (F_ProjResources().Visible() && focusShown) {
        focus.SetFocus();
    }
}

// The name as the list keeps it: a longer one is cut, so the cut decides whether it is in use.
std::string StoredName(const ListKind& kind) {
    return FixedText(kind.name.Text(), CostItem::kNameWidth);
}

// Blank name, blank cost, or the name of another entry: the user is told, and nothing
// changes but the name box of a name in use.
bool EditorRefused(const ListKind& kind, int except) {
    if (TrimBlanks(kind.name.Text()).empty()) {
        ShowMessage(std::string(kind.noun) + " Must Have A Description", 0, "Error");
        return true;
    }
    if (TrimBlanks(kind.cost.Text()).empty()) {
        ShowMessage(std::string(kind.noun) + " Must Have A Cost", 0, "Error");
        return true;
    }
    // Both sides are trimmed and lower-cased, so "Crane " and "crane" count as one name. An update
    // passes its own position as except, so an entry may keep its name; an addition passes 0,
    // which matches no k because entries start at 1.
    for (int k = 1; k <= UsedCount(kind); ++k) {
        if (k != except && ToLowerAscii(TrimBlanks(kind.list[static_cast<size_t>(k)].Name)) ==
                               ToLowerAscii(TrimBlanks(StoredName(kind)))) {
            ShowMessage(std::string(kind.noun) + " Name In Use.\r\nSelect Another Name.", 0,
                        "Error");
            kind.name.SetText("");
            return true;
        }
    }
    return false;
}

bool AddRefused(const ListKind& kind) {
    // Two limits apply, the allowed maximum and the vector's real size. With 51 elements and 49
    // entries the next one goes to index 50; with 50 entries it would need index 51, which doesn't
    // exist, so it is refused.
    if (kind.count >= kind.capacity || UsedCount(kind) + 1 >= static_cast<int>(kind.list.size())) {
        ShowMessage(std::string("Cannot Add More ") + kind.limitNoun +
                        ".\r\nThe list is already at the maximum allowed; " +
                        std::to_string(kind.capacity),
                    0, "Notice");
        return true;
    }
    return EditorRefused(kind, 0);
}

// An empty or non-number Max never makes a resource that is never available.
float TypedMax(float otherwise) {
    const float typed = ClampResourceMax(F_ProjResources().Text3.Text());
    return typed == 0 ? otherwise : typed;
}

Money TypedRate(const TextBox& box) {
    std::string text = box.Text();
    return ParseMoneyText(text);
}

void DeleteSelected(const ListKind& kind) {
    const int line = kind.lines.ListIndex();
    if (line < 0 || UsedCount(kind) < 1 || line + 1 > UsedCount(kind)) {
        return;
    }
    for (int k = line + 1; k < UsedCount(kind); ++k) {
        kind.list[static_cast<size_t>(k)] = kind.list[static_cast<size_t>(k + 1)];
    }
    kind.count = static_cast<int16_t>(UsedCount(kind) - 1);
}

void ShowResourceView(bool resources) {
    F_ProjResourcesForm& dialog = F_ProjResources();
    dialog.Picture1.SetVisible(resources);
    dialog.Picture2.SetVisible(!resources);
    for (int index : {7, 8}) {
        Font font = dialog.Command1(index).GetFont();
        font.underline = (index == 7) == resources;
        dialog.Command1(index).SetFont(font);
    }
    // Tab stops are taken from every control first, so that Tab then walks only the boxes of the
    // view shown, numbered from 1 in their order on the form's editor.
    for (Control* control : dialog.Controls()) {
        control->SetTabStop(false);
    }
    std::vector<TextBox*> order =
        resources ? std::vector<TextBox*>{&dialog.Text1, &dialog.Text2, &dialog.Text3}
                  : std::vector<TextBox*>{&dialog.Text4, &dialog.Text5};
    int position = 1;
    for (TextBox* box : order) {
        box->SetTabStop(true);
        box->SetTabIndex(position++);
    }
    order.front()->SetFocus();
}

void LayOutHelpPanel() {
    F_ProjResourcesForm& dialog = F_ProjResources();
    const bool shown = Shared().Options.ProjectResourcesHelpShown == -1;
    dialog.Picture4.SetVisible(shown);
    dialog.Picture3.SetTop(shown ? 750 : 120);
    dialog.Picture1.SetTop(shown ? 1350 : 600);
    dialog.m_ProjectResources_WhatsThis.SetEnabled(!shown);
    dialog.SetHeight(shown ? kHeightWithHelp : kHeightWithoutHelp);
    // Picture2 takes its place from Picture1, so both views cover the same spot; this has to come
    // after Picture1's top is set above.
    dialog.Picture2.SetLeft(dialog.Picture1.Left());
    dialog.Picture2.SetTop(dialog.Picture1.Top());
}

// shown is -1 for yes and 0 for no; LayOutHelpPanel compares with -1 exactly, so another non-zero
// value would hide the panel.
void SetHelpShown(int16_t shown) {
    Shared().Options.ProjectResourcesHelpShown = shown;
    LayOutHelpPanel();
    SaveSettings();
}

// Writes both lists beside the project file; false when nothing was written. A failed write is
// told by SaveResourceList itself. The project file of the name is left as it is, so an
// imported project stays one whose save asks about it. The untitled project's lists are the
// program's own, for the next start, where no plan owns that file; a plan's lists are never saved
// as the program's own file.
bool SaveProjectLists() {
    const std::filesystem::path path = ProjectFilesOf(Shared().ProjectFile).resourceList;
    if (IsNewProjectFile(path) && (!Shared().ProjectUntitled || NewProjectFilesHoldAPlan())) {
        ShowMessage(NewProjectFileRefusal(path).message, buttons::kOkOnly, "Error");
        return false;
    }
    return MayReplaceAfterImport({path}) && SaveResourceList(path);
}

void Save() {
    if (SaveProjectLists()) {
        ShowMessage("Resources Saved to File\r\n" + Shared().ProjectName + ".rsc", 0, "");
    }
}

void Clear() {
    if (ShowMessage("Erase Entire List of Resources?", 1, "Erase Resources") == 1) {
        // Only the count drops to 0: the entries stay in the vector, out of reach of UsedCount,
        // and the common expenditures are left alone.
        Shared().ResourceCount = 0;
        FillProjectResourceList();
    }
}

void ProjectResourcesDone() {
    if (!ExpenditureView()) {
        ApplyResourceRatesToAllTasks();
    }
    // The opener is told while the dialog is still up and before the lists are written. Hiding
    // doesn't depend on the save: the dialog closes after a refused or failed one too.
    if (const ProjectResourcesOpener& opener = CurrentOpener(); opener.done) {
        opener.done();
    }
    // No to replacing another plan's list writes nothing; the lists stay in the open project.
    (void)SaveProjectLists();
    F_ProjResources().Hide();
}

void SelectLine(const ListKind& kind, TextBox* maxBox) {
    const int line = kind.lines.ListIndex();
    if (line < 0 || line + 1 > UsedCount(kind)) {
        return;
    }
    const CostItem& entry = kind.list[static_cast<size_t>(line + 1)];
    kind.name.SetText(TrimBlanks(entry.Name));
    // The box gets MoneyDigits and not the MoneyWithSymbol of the list line, because TypedRate
    // reads it back with ParseMoneyText, which isn't given the currency options.
    kind.cost.SetText(MoneyDigits(entry.Rate));
    if (maxBox != nullptr) {
        maxBox->SetText(NumberTextTrimmed(entry.Amount));
    }
    kind.name.SetFocus();
    kind.name.SetSelStart(static_cast<int>(kind.name.Text().size()));
}

void CaretToEnd(TextBox& box) {
    box.SetSelStart(static_cast<int>(box.Text().size()));
}

// Enter in a box of the editor: the selected entry takes the editor, else a new entry.
void CommitEditor(bool resources, Control* focusAfter) {
    const ListKind kind = resources ? ResourceListEditor() : ExpenditureListEditor();
    const int line = kind.lines.ListIndex();
    const bool update = line >= 0;
    if (update && resources) {
        UpdateProjectResource(static_cast<int16_t>(line + 1));
    } else if (update) {
        UpdateCommonExpenditure(static_cast<int16_t>(line + 1));
    } else if (resources) {
        AddProjectResource();
    } else {
        AddCommonExpenditure();
    }
    if (focusAfter != nullptr) {
        focusAfter->SetFocus();
    }
}

// A button of the dialog; the ones that edit a list do it to the list in view.
void PressButton(const CommandButton& button) {
    // Button 0 adds even when a line is selected, unlike Enter, so pressing it with a selected
    // entry's name unchanged is refused. Buttons 4 and 6 do nothing in the expenditure view.
    const bool expenditures = ExpenditureView();
    switch (button.Index()) {
        case 0:
            expenditures ? AddCommonExpenditure() : AddProjectResource();
            break;
        case 1:
            expenditures ? DeleteSelectedExpenditure() : DeleteSelectedResource();
            break;
        case 3:
            ProjectResourcesDone();
            break;
        case 4:
            if (!expenditures) {
                Save();
            }
            break;
        case 5:
            AddResourceListFromFile();
            break;
        case 6:
            if (!expenditures) {
                Clear();
            }
            break;
        case 7:
            ShowResourceView(true);
            break;
        case 8:
            ShowResourceView(false);
            break;
        default:
            break;
    }
}

}  // namespace

void ShowProjectResourcesDialog(const ProjectResourcesOpener& opener) {
    // Set before the dialog shows, because ProjectResourcesDone calls this opener's done. The
    // lists are filled while the form may still be hidden; FillList then leaves the focus alone.
    CurrentOpener() = opener;
    FillProjectResourceList();
    RefreshCommonExpenditureList();
    F_ProjResources().Show();
}

void FillProjectResourceList() {
    F_ProjResourcesForm& dialog = F_ProjResources();
    FillList(ResourceListEditor(), true, {&dialog.Text1, &dialog.Text2, &dialog.Text3},
             dialog.Text1, !ExpenditureView());
    // FillList skipped the focus because Text1 lies in the hidden view, so the visible view's
    // first box gets it instead.
    if (dialog.Visible() && ExpenditureView()) {
        dialog.Text4.SetFocus();
    }
}

void RefreshCommonExpenditureList() {
    F_ProjResourcesForm& dialog = F_ProjResources();
    FillList(ExpenditureListEditor(), false, {&dialog.Text4, &dialog.Text5}, dialog.Text4,
             ExpenditureView());
    if (dialog.Visible() && !ExpenditureView()) {
        dialog.Text1.SetFocus();
    }
}

void AddProjectResource() {
    const ListKind kind = ResourceListEditor();
    if (AddRefused(kind)) {
        return;
    }
    // With 3 entries the new one goes to index 4 and the count becomes 4. The boxes are read
    // before the refill empties them, and ImportNumber is set to 0 because the slot may still hold
    // a deleted entry.
    CostItem& entry = kind.list[static_cast<size_t>(UsedCount(kind) + 1)];
    entry.Amount = TypedMax(1);
    entry.Name = StoredName(kind);
    entry.Rate = TypedRate(kind.cost);
    entry.ImportNumber = 0;
    kind.count = static_cast<int16_t>(UsedCount(kind) + 1);
    FillProjectResourceList();
}

void AddCommonExpenditure() {
    const ListKind kind = ExpenditureListEditor();
    if (AddRefused(kind)) {
        return;
    }
    CostItem& entry = kind.list[static_cast<size_t>(UsedCount(kind) + 1)];
    // An expenditure has no Max box, so its Amount is fixed at 1, here and on an update.
    entry.Amount = 1;
    entry.Name = StoredName(kind);
    entry.Rate = TypedRate(kind.cost);
    entry.ImportNumber = 0;
    kind.count = static_cast<int16_t>(UsedCount(kind) + 1);
    RefreshCommonExpenditureList();
}

void UpdateProjectResource(int16_t position) {
    const ListKind kind = ResourceListEditor();
    if (position < 1 || position > UsedCount(kind) || EditorRefused(kind, position)) {
        return;
    }
    CostItem& entry = kind.list[static_cast<size_t>(position)];
    // A copy, taken before the entry is overwritten: the carry needs the name it had until now,
    // for example "Crane" when the entry becomes "Tower crane".
    const std::string oldName = entry.Name;
    entry.Amount = TypedMax(entry.Amount);
    entry.Name = StoredName(kind);
    entry.Rate = TypedRate(kind.cost);
    CarryResourceEntryToAllTasks(oldName, entry);
    FillProjectResourceList();
}

void UpdateCommonExpenditure(int16_t position) {
    const ListKind kind = ExpenditureListEditor();
    if (position < 1 || position > UsedCount(kind) || EditorRefused(kind, position)) {
        return;
    }
    CostItem& entry = kind.list[static_cast<size_t>(position)];
    const std::string oldName = entry.Name;
    entry.Amount = 1;
    entry.Name = StoredName(kind);
    entry.Rate = TypedRate(kind.cost);
    CarryExpenditureEntryToAllTasks(oldName, entry);
    RefreshCommonExpenditureList();
}

void DeleteSelectedResource() {
    const ListKind kind = ResourceListEditor();
    // kind.count refers to the shared count, so the old value is copied to see whether anything
    // went. With no line selected it is unchanged, and skipping the refill keeps what the user has
    // typed in the boxes.
    const int16_t before = kind.count;
    DeleteSelected(kind);
    if (kind.count != before) {
        FillProjectResourceList();
    }
}

void DeleteSelectedExpenditure() {
    const ListKind kind = ExpenditureListEditor();
    const int16_t before = kind.count;
    DeleteSelected(kind);
    if (kind.count != before) {
        RefreshCommonExpenditureList();
    }
}

void AddResourceListFromFile() {
    CommonDialog& open = F_MAIN1().CommonDialog1;
    open.FileName = "*.rsc";
    open.Filter = "Resource Files (*.rsc)|*.rsc";
    open.InitDir = ProjectDialogFolder();
    // The dialog object belongs to the main window, so CancelError is on only around ShowOpen and
    // is put back before the early return.
    open.CancelError = true;
    const bool chosen = static_cast<bool>(open.ShowOpen());
    open.CancelError = false;
    if (!chosen) {
        return;
    }
    const FilePathParts parts = ValidateFileName(StripDoubledExtension(open.FileName));
    const std::filesystem::path path = parts.Folder + parts.Name + ".rsc";
    // A file that cannot be read leaves both lists as they were.
    (void)LoadResourceList(path, -1);
    FillProjectResourceList();
    RefreshCommonExpenditureList();
}

void InstallProjectResourcesDialogHandlers() {
    F_ProjResourcesForm& dialog = Forms().Instance<F_ProjResourcesForm>();
    dialog.onLoad = [&dialog] {
        CentreOnScreen(dialog);
        for (Control* control : dialog.Controls()) {
            control->SetTabStop(false);
        }
        int position = 1;
        for (TextBox* box : {&dialog.Text1, &dialog.Text2, &dialog.Text3}) {
            box->SetTabStop(true);
            box->SetTabIndex(position++);
        }
        dialog.Text1.SetFocus();
        dialog.Label8.SetCaption(
            "This form creates a list of resources and expenditures available across the whole "
            "project.\r\nUse the '$' button on the toolbar to assign resources to an indivisual "
            "task.");
        LayOutHelpPanel();
    };
    dialog.Command1.Wire([](CommandButton& button) {
        button.onClick = [&button] { EditProjectLists([&button] { PressButton(button); }); };
    });
    dialog.m_ProjectResources_Done.onClick = ProjectResourcesDone;
    dialog.Command2.onClick = [] { SetHelpShown(0); };
    dialog.m_ProjectResources_WhatsThis.onClick = [] { SetHelpShown(-1); };
    dialog.List1.onClick = [&dialog] { SelectLine(ResourceListEditor(), &dialog.Text3); };
    dialog.List2.onClick = [] { SelectLine(ExpenditureListEditor(), nullptr); };
    // The focus after Enter can differ between an update and an addition: in Text3 an update keeps
    // it there, while an addition passes nullptr and leaves it where the refill put it, on Text1.
    struct EnterBox {
        TextBox& box;
        bool resources;
        Control* focusAfterUpdate;
        Control* focusAfterAdd;
    };
    const EnterBox boxes[] = {{dialog.Text1, true, nullptr, nullptr},
                              {dialog.Text2, true, &dialog.Text1, &dialog.Text1},
                              {dialog.Text3, true, &dialog.Text3, nullptr},
                              {dialog.Text4, false, nullptr, nullptr},
                              {dialog.Text5, false, &dialog.Text4, &dialog.Text4}};
    for (const EnterBox& entry : boxes) {
        // entry is captured by value because the boxes array is gone once this function returns,
        // while the handlers live on.
        entry.box.onKeyUp = [entry](int& keyCode, int) {
            if (keyCode != Key::Return) {
                return;
            }
            const ListKind kind = entry.resources ? ResourceListEditor() : ExpenditureListEditor();
            Control* focusAfter =
                kind.lines.ListIndex() >= 0 ? entry.focusAfterUpdate : entry.focusAfterAdd;
            EditProjectLists([&entry, focusAfter] { CommitEditor(entry.resources, focusAfter); });
        };
    }
    dialog.Text2.onGotFocus = [&dialog] { CaretToEnd(dialog.Text2); };
    dialog.Text3.onGotFocus = [&dialog] { CaretToEnd(dialog.Text3); };
}

}  // namespace kv
