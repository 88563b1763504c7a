// A name typed after a window, a pick or a question of the timeline window renames the task the
// screen shows, the first time and every time after, whenever it comes: right behind the input
// that closes the window, at once after it (with the window manager late, too) or at a person's
// pace. Real presses through the X server under a window manager.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_calendar.h"
#include "forms/f_link_manager.h"
#include "forms/f_notes.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_timeline2.h"
#include "forms/registry.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/six_tasks_with_lists.h"
#include "tests/program/wm/window_manager_late.h"
#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {
namespace {

enum class PaceRoad {
    CalendarCancelled,
    CalendarDone,
    PercentPicked,
    NotesCancelled,
    NotesSaved,
    NotesClosed,
    LinksDone,
    PredecessorMade,
    SuccessorMade,
    PredecessorDeleted,
    SaveAsEscaped,
    OpenEscaped,
    ReplaceQuestionEscaped,
    PrintDone,
    SaveWithThePanelOpen,
    PercentTypedThenTheName,
};

struct PaceCase {
    PaceRoad road;
    const char* name;
};

const PaceCase kPaceRoads[] = {
    {PaceRoad::CalendarCancelled, "CalendarCancelled"},
    {PaceRoad::CalendarDone, "CalendarDone"},
    {PaceRoad::PercentPicked, "PercentPicked"},
    {PaceRoad::NotesCancelled, "NotesCancelled"},
    {PaceRoad::NotesSaved, "NotesSaved"},
    {PaceRoad::NotesClosed, "NotesClosed"},
    {PaceRoad::LinksDone, "LinksDone"},
    {PaceRoad::PredecessorMade, "PredecessorMade"},
    {PaceRoad::SuccessorMade, "SuccessorMade"},
    {PaceRoad::PredecessorDeleted, "PredecessorDeleted"},
    {PaceRoad::SaveAsEscaped, "SaveAsEscaped"},
    {PaceRoad::OpenEscaped, "OpenEscaped"},
    {PaceRoad::ReplaceQuestionEscaped, "ReplaceQuestionEscaped"},
    {PaceRoad::PrintDone, "PrintDone"},
    {PaceRoad::SaveWithThePanelOpen, "SaveWithThePanelOpen"},
    {PaceRoad::PercentTypedThenTheName, "PercentTypedThenTheName"},
};

void PrintTo(const PaceCase& road, std::ostream* out) {
    *out << road.name;
}

// The tasks linked with T02 in the rounds of a link road, one each.
constexpr const char* kLinkedTasks[] = {"T04", "T05", "T06"};

// When the name comes after the road's last input.
enum class Pace {
    // Right behind it: the keys wait in the program's queue with it.
    WithTheLastInput,
    // As soon as the road's window has gone.
    AtOnce,
    // The same, with the window manager stopped as the window leaves, until the name is in.
    WindowManagerLate,
    // A person's: the program idle in between.
    AMomentLater,
    ASecondLater,
};

const char* PaceName(Pace pace) {
    switch (pace) {
        case Pace::WithTheLastInput:
            return "with the last input";
        case Pace::AtOnce:
            return "at once";
        case Pace::WindowManagerLate:
            return "at once, the window manager late";
        case Pace::AMomentLater:
            return "400 ms later";
        case Pace::ASecondLater:
            return "a second later";
    }
    return "";
}

// One program serves the road at each pace of a set in turn, each round with a new name: the
// road given again must take the name as the first time did.
struct PaceSet {
    const char* name;
    std::vector<Pace> paces;
};

const PaceSet kPaceSets[] = {
    {"AtOnce", {Pace::WithTheLastInput, Pace::AtOnce, Pace::WindowManagerLate}},
    {"AtAPersonsPace", {Pace::AMomentLater, Pace::ASecondLater}},
};

void PrintTo(const PaceSet& set, std::ostream* out) {
    *out << set.name;
}

// Escape on the next file dialog once it has the keyboard, with the keys typed right behind it;
// again while it stays.
class FileDialogEscaped {
  public:
    explicit FileDialogEscaped(std::vector<XServerClickTest::KeyStroke> keys = {}) {
        QObject::connect(&watch_, &QTimer::timeout, [this, keys] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || !dialog->isActiveWindow() ||
                (sinceEscape_.isValid() && sinceEscape_.elapsed() < 1000)) {
                return;
            }
            sinceEscape_.start();
            escaped_ = true;
            std::vector<XServerClickTest::KeyStroke> escape{{XServerClickTest::kEscape}};
            // Typed again with a second Escape, the name would be there twice.
            if (!typed_) {
                escape.insert(escape.end(), keys.begin(), keys.end());
                typed_ = true;
            }
            XServerClickTest::SendKeys(escape);
        });
        watch_.start(20);
    }
    bool Escaped() const { return escaped_ && QApplication::activeModalWidget() == nullptr; }

  private:
    QTimer watch_;
    QElapsedTimer sinceEscape_;
    bool escaped_ = false;
    bool typed_ = false;
};

class NamesAtAPersonsPace : public KeyboardAfterCommandQt,
                            public ::testing::WithParamInterface<std::tuple<PaceCase, PaceSet>> {
  protected:
    // The command on T02's row as a hand gives it, with every window it shows closed; `keys` are
    // typed right behind its last input. A window closed by its close box is the window
    // manager's: what comes right behind that click is typed into the window.
    void Give(PaceRoad road, int round, const std::vector<KeyStroke>& keys) {
        F_Timeline2Form& form = F_Timeline2();
        switch (road) {
            case PaceRoad::CalendarCancelled:
            case PaceRoad::CalendarDone: {
                Click(form.PB1(9));
                F_CalendarForm& calendar = F_Calendar();
                ASSERT_TRUE(RunEventsUntil([this, &calendar] { return Active(calendar); }));
                ClickThenType(calendar.Command2(road == PaceRoad::CalendarDone ? 0 : 3), keys);
                ASSERT_FALSE(calendar.Visible());
                break;
            }
            case PaceRoad::PercentPicked:
                ClickTheArrow(form.Combo2);
                ChooseInTheOpenList(form.Combo2, "25", keys);
                break;
            case PaceRoad::NotesCancelled:
            case PaceRoad::NotesSaved:
            case PaceRoad::NotesClosed: {
                Click(form.PB1(5));
                F_NOTESForm& notes = F_NOTES();
                ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
                if (road == PaceRoad::NotesClosed) {
                    ClickTheCloseBox(WindowOf(notes));
                } else {
                    ClickThenType(notes.Command1(road == PaceRoad::NotesSaved ? 1 : 0), keys);
                }
                ASSERT_TRUE(RunEventsUntil([&notes] { return !notes.Visible(); }));
                break;
            }
            case PaceRoad::LinksDone: {
                ASSERT_NO_FATAL_FAILURE(OpenTheLinkManager());
                ClickThenType(F_LinkManager().Command2, keys);
                break;
            }
            case PaceRoad::PredecessorMade:
            case PaceRoad::SuccessorMade: {
                // A task of its own each round, which the made link moves T02 or follows it.
                F_LinkManagerForm& links = F_LinkManager();
                ASSERT_NO_FATAL_FAILURE(OpenTheLinkManager());
                ASSERT_NO_FATAL_FAILURE(ClickLine(links.List4, kLinkedTasks[round]));
                ClickThenType(
                    road == PaceRoad::PredecessorMade ? links.Command3(1) : links.Command3(0),
                    keys);
                // The manager hides itself once the link is made.
                ASSERT_TRUE(RunEventsUntil([&links] { return !links.Visible(); }));
                break;
            }
            case PaceRoad::PredecessorDeleted: {
                F_LinkManagerForm& links = F_LinkManager();
                ASSERT_NO_FATAL_FAILURE(OpenTheLinkManager());
                ASSERT_NO_FATAL_FAILURE(ClickLine(links.List4, kLinkedTasks[round]));
                Click(links.Command3(1));
                ASSERT_TRUE(RunEventsUntil([&links] { return !links.Visible(); }));
                ASSERT_NO_FATAL_FAILURE(OpenTheLinkManager());
                ASSERT_NO_FATAL_FAILURE(ClickLine(links.List1, kLinkedTasks[round]));
                ClickThenType(links.Command1, keys);
                ASSERT_TRUE(RunEventsUntil([&links] { return !links.Visible(); }));
                break;
            }
            case PaceRoad::SaveAsEscaped: {
                const FileDialogEscaped escape(keys);
                ChooseMenuItem(form.m3_File, form.m3_SaveAs);
                ASSERT_TRUE(RunEventsUntil([&escape] { return escape.Escaped(); }));
                break;
            }
            case PaceRoad::OpenEscaped: {
                // The plan renamed is saved first, as the question proposes.
                const MessagesAnswered question;
                const FileDialogEscaped escape(keys);
                Click(form.PB1(1));
                ASSERT_TRUE(RunEventsUntil([&escape] { return escape.Escaped(); }));
                break;
            }
            case PaceRoad::ReplaceQuestionEscaped:
                SaveAsOverAPlanAnsweredByEscape("other" + std::to_string(round) + ".prm", keys);
                ASSERT_TRUE(
                    RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }));
                break;
            case PaceRoad::PrintDone: {
                Click(form.PB1(3));
                F_PrinterDialogForm& dialog = F_PrinterDialog();
                ASSERT_TRUE(
                    RunEventsUntil([this, &dialog] { return Active(dialog) && dialog.Enabled(); }));
                ClickThenType(dialog.Command1(1), keys);
                ASSERT_TRUE(RunEventsUntil([&dialog] { return !dialog.Visible(); }));
                break;
            }
            case PaceRoad::SaveWithThePanelOpen:
                ClickThenType(form.PB1(2), keys);
                break;
            case PaceRoad::PercentTypedThenTheName: {
                auto* combo = WidgetOf<QComboBox>(form.Combo2);
                ASSERT_NE(combo, nullptr);
                Click(*combo, QPoint(8, combo->height() / 2));
                PressKeys({{kEnd}, {kHome, true}});
                PressKeys(Strokes("40"));
                // Apart from where the next round's click lands, which a double click would be.
                ClickThenType(
                    *WidgetOf(TimelineGrid()),
                    CellMiddle(TimelineGrid(), TimelineGrid().Row(), kNameColumn) - QPoint(20, 0),
                    keys);
                break;
            }
        }
    }

    void OpenTheLinkManager() {
        Click(F_Timeline2().PB1(4));
        ASSERT_TRUE(RunEventsUntil([this] { return Active(F_LinkManager()); }));
    }

    // The line of the list that ends in the task's name, clicked.
    void ClickLine(const ListBox& box, const char* task) {
        auto* list = WidgetOf<QListWidget>(box);
        ASSERT_NE(list, nullptr) << box.Name();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().trimmed().endsWith(QString::fromLatin1(task))) {
                Click(*list->viewport(), list->visualItemRect(list->item(i)).center());
                ASSERT_EQ(box.ListIndex(), i) << task;
                return;
            }
        }
        FAIL() << task << " is not listed in " << box.Name();
    }

    // The window whose leaving ends the road; none where no window closes.
    std::function<bool(const QWidget&)> WindowLeaving(PaceRoad road) {
        const auto formWindow = [this](const Form& form) {
            return [this, &form](const QWidget& window) {
                return &window == Backend().WindowOf(form);
            };
        };
        switch (road) {
            case PaceRoad::CalendarCancelled:
            case PaceRoad::CalendarDone:
                return formWindow(Forms().Instance<F_CalendarForm>());
            case PaceRoad::PercentPicked:
                return [this](const QWidget& window) {
                    auto* combo = WidgetOf<QComboBox>(F_Timeline2().Combo2);
                    return combo != nullptr && combo->view()->window() == &window;
                };
            case PaceRoad::NotesCancelled:
            case PaceRoad::NotesSaved:
            case PaceRoad::NotesClosed:
                return formWindow(Forms().Instance<F_NOTESForm>());
            case PaceRoad::LinksDone:
            case PaceRoad::PredecessorMade:
            case PaceRoad::SuccessorMade:
            case PaceRoad::PredecessorDeleted:
                return formWindow(Forms().Instance<F_LinkManagerForm>());
            case PaceRoad::SaveAsEscaped:
            case PaceRoad::OpenEscaped:
                return [](const QWidget& window) {
                    return qobject_cast<const QFileDialog*>(&window) != nullptr;
                };
            case PaceRoad::ReplaceQuestionEscaped:
                return [](const QWidget& window) {
                    return qobject_cast<const QMessageBox*>(&window) != nullptr;
                };
            case PaceRoad::PrintDone:
                return formWindow(Forms().Instance<F_PrinterDialogForm>());
            case PaceRoad::SaveWithThePanelOpen:
            case PaceRoad::PercentTypedThenTheName:
                return nullptr;
        }
        return nullptr;
    }

    // The road given, then the name and Enter at the pace.
    void GiveThenType(PaceRoad road, int round, Pace pace, const std::string& name) {
        std::vector<KeyStroke> keys = Strokes(name);
        keys.push_back({kReturn});
        // A click on the close box is the window manager's alone.
        if (pace == Pace::WithTheLastInput && road != PaceRoad::NotesClosed) {
            ASSERT_NO_FATAL_FAILURE(Give(road, round, keys));
            return;
        }
        std::optional<WindowManagerLate> late;
        if (const auto leaving = WindowLeaving(road); pace == Pace::WindowManagerLate && leaving) {
            // The deletion's road makes the link first, in a Link Manager that leaves as well.
            late.emplace(leaving, road == PaceRoad::PredecessorDeleted ? 1 : 0);
        }
        ASSERT_NO_FATAL_FAILURE(Give(road, round, {}));
        if (late) {
            ASSERT_TRUE(late->Stopped()) << "the road's window did not leave";
            // Where a person's pointer may rest: keys the server sends where the pointer is
            // would reach no window of the program.
            MovePointerOffTheWindow(WindowOf(F_Timeline2()));
        }
        RunEventsFor(pace == Pace::AMomentLater ? 400 : pace == Pace::ASecondLater ? 1000 : 0);
        PressKeys(keys);
    }

    // The tasks' names and percents as the tool strip's Save writes them.
    std::vector<std::pair<std::string, int16_t>> SavedNamesAndPercents() {
        std::vector<std::pair<std::string, int16_t>> saved;
        EXPECT_TRUE(SavedBy("plan.prm", [this] { Click(F_Timeline2().PB1(2)); }));
        Result<ProjectFileReading> read = ParseProjectFile(Saved("plan.prm"), {});
        if (!read || read->content.Subprojects.empty()) {
            ADD_FAILURE() << "the plan was not saved";
            return saved;
        }
        for (const ProjectFileTask& task : read->content.Subprojects[0].Tasks) {
            saved.emplace_back(TrimBlanks(std::string(task.Task.Description)),
                               task.Resources.PercentComplete);
        }
        return saved;
    }
};

// A click on T02's name, the road, then a new name and Enter: the name renames T02, with no box,
// each time the road is given.
TEST_P(NamesAtAPersonsPace, RenameTheTaskTheScreenShowsEveryTime) {
    const auto& [road, set] = GetParam();
    F_Timeline2Form& form = F_Timeline2();
    if (road.road == PaceRoad::SaveWithThePanelOpen) {
        OpenThePanelOn(0);
    }
    std::vector<std::pair<std::string, int16_t>> expected;
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        expected.emplace_back(TrimBlanks(Work().current.tasks.Read(task).Description),
                              Work().current.resources.Read(task).PercentComplete);
    }
    const std::array<const char*, 3> names{"Alpha", "Bravo", "Delta"};
    for (size_t round = 0; round < set.paces.size(); ++round) {
        const Pace pace = set.paces[round];
        SCOPED_TRACE(std::string("round ") + std::to_string(round + 1) + ", " + PaceName(pace));
        ClickCell(TimelineGrid(), RowOf(expected[1].first), kNameColumn);
        // On a loaded machine the window manager may make the window active after the click.
        ASSERT_TRUE(RunEventsUntil([&form] { return form.ActiveControl() == &form.Text1; }));
        // Any other box is answered, so that a fault shows as a failure rather than a wait.
        const MessagesAnswered boxes({"already exist", "Save Changes", "Project Saved"});
        ASSERT_NO_FATAL_FAILURE(
            GiveThenType(road.road, static_cast<int>(round), pace, names[round]));
        expected[1].first = names[round];
        if (road.road == PaceRoad::PercentPicked) {
            expected[1].second = 25;
        } else if (road.road == PaceRoad::PercentTypedThenTheName) {
            expected[1].second = 40;
        }
        std::vector<std::string> shown;
        for (const auto& [name, percent] : expected) {
            shown.push_back(name);
        }
        RunEventsUntil([&] { return ColumnDownToEmpty(TimelineGrid(), kNameColumn) == shown; });
        ASSERT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn), shown);
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{});
    }
    EXPECT_EQ(SavedNamesAndPercents(), expected);
}

std::string RoadAndPaces(const ::testing::TestParamInfo<std::tuple<PaceCase, PaceSet>>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Roads, NamesAtAPersonsPace,
                         ::testing::Combine(::testing::ValuesIn(kPaceRoads),
                                            ::testing::ValuesIn(kPaceSets)),
                         RoadAndPaces);

}  // namespace
}  // namespace kv::test
