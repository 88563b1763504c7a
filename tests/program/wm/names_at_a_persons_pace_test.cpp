// A name typed at a person's pace after a window, a pick or a question of the timeline window
// renames the task the screen shows, the first time and every time after: a click on T02's name,
// the command, a wait with the program idle, then the name and Enter, three times in one run.
// Real presses through the X server under a window manager.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <filesystem>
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
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/six_tasks_with_lists.h"
#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {
namespace {

enum class PaceRoad {
    CalendarCancelled,
    PercentPicked,
    NotesCancelled,
    NotesSaved,
    NotesClosed,
    LinksDone,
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
    {PaceRoad::PercentPicked, "PercentPicked"},
    {PaceRoad::NotesCancelled, "NotesCancelled"},
    {PaceRoad::NotesSaved, "NotesSaved"},
    {PaceRoad::NotesClosed, "NotesClosed"},
    {PaceRoad::LinksDone, "LinksDone"},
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

// Milliseconds between the command's last click and the first key.
constexpr int kWaits[] = {0, 400, 1000, 2500};

// Escape on the next file dialog once it has the keyboard; again while it stays.
class FileDialogEscaped {
  public:
    FileDialogEscaped() {
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || !dialog->isActiveWindow() ||
                (sinceEscape_.isValid() && sinceEscape_.elapsed() < 1000)) {
                return;
            }
            sinceEscape_.start();
            escaped_ = true;
            XServerClickTest::SendKeys({{XServerClickTest::kEscape}});
        });
        watch_.start(20);
    }
    bool Escaped() const { return escaped_ && QApplication::activeModalWidget() == nullptr; }

  private:
    QTimer watch_;
    QElapsedTimer sinceEscape_;
    bool escaped_ = false;
};

class NamesAtAPersonsPace : public KeyboardAfterCommandQt,
                            public ::testing::WithParamInterface<std::tuple<PaceCase, int>> {
  protected:
    // The command on T02's row as a hand gives it, with every window it shows closed.
    void Give(PaceRoad road, int round) {
        F_Timeline2Form& form = F_Timeline2();
        switch (road) {
            case PaceRoad::CalendarCancelled: {
                Click(form.PB1(9));
                F_CalendarForm& calendar = F_Calendar();
                ASSERT_TRUE(RunEventsUntil([this, &calendar] { return Active(calendar); }));
                Click(calendar.Command2(3));
                ASSERT_FALSE(calendar.Visible());
                break;
            }
            case PaceRoad::PercentPicked:
                ClickTheArrow(form.Combo2);
                ChooseInTheOpenList(form.Combo2, "25");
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
                    Click(notes.Command1(road == PaceRoad::NotesSaved ? 1 : 0));
                }
                ASSERT_TRUE(RunEventsUntil([&notes] { return !notes.Visible(); }));
                break;
            }
            case PaceRoad::LinksDone: {
                Click(form.PB1(4));
                F_LinkManagerForm& links = F_LinkManager();
                ASSERT_TRUE(RunEventsUntil([this, &links] { return Active(links); }));
                Click(links.Command2);
                break;
            }
            case PaceRoad::SaveAsEscaped: {
                const FileDialogEscaped escape;
                ChooseMenuItem(form.m3_File, form.m3_SaveAs);
                ASSERT_TRUE(RunEventsUntil([&escape] { return escape.Escaped(); }));
                break;
            }
            case PaceRoad::OpenEscaped: {
                // The plan renamed is saved first, as the question proposes.
                const MessagesAnswered question;
                const FileDialogEscaped escape;
                Click(form.PB1(1));
                ASSERT_TRUE(RunEventsUntil([&escape] { return escape.Escaped(); }));
                break;
            }
            case PaceRoad::ReplaceQuestionEscaped:
                SaveAsOverAPlanAnsweredByEscape("other" + std::to_string(round) + ".prm");
                ASSERT_TRUE(
                    RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }));
                break;
            case PaceRoad::PrintDone: {
                Click(form.PB1(3));
                F_PrinterDialogForm& dialog = F_PrinterDialog();
                ASSERT_TRUE(
                    RunEventsUntil([this, &dialog] { return Active(dialog) && dialog.Enabled(); }));
                Click(dialog.Command1(1));
                ASSERT_TRUE(RunEventsUntil([&dialog] { return !dialog.Visible(); }));
                break;
            }
            case PaceRoad::SaveWithThePanelOpen:
                Click(form.PB1(2));
                break;
            case PaceRoad::PercentTypedThenTheName: {
                auto* combo = WidgetOf<QComboBox>(form.Combo2);
                ASSERT_NE(combo, nullptr);
                Click(*combo, QPoint(8, combo->height() / 2));
                PressKeys({{kEnd}, {kHome, true}});
                PressKeys(Strokes("40"));
                ClickCell(TimelineGrid(), TimelineGrid().Row(), kNameColumn);
                break;
            }
        }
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

TEST_P(NamesAtAPersonsPace, RenameTheTaskTheScreenShowsEveryTime) {
    const auto& [road, wait] = GetParam();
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
    for (int round = 0; round < static_cast<int>(names.size()); ++round) {
        SCOPED_TRACE(std::string("round ") + std::to_string(round + 1));
        ClickCell(TimelineGrid(), RowOf(expected[1].first), kNameColumn);
        // On a loaded machine the window manager may make the window active after the click.
        ASSERT_TRUE(RunEventsUntil([&form] { return form.ActiveControl() == &form.Text1; }));
        ASSERT_NO_FATAL_FAILURE(Give(road.road, round));
        RunEventsFor(wait);
        const MessagesAnswered boxes;
        PressKeys(Strokes(names[static_cast<size_t>(round)]));
        PressKeys({{kReturn}});
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{});
        expected[1].first = names[static_cast<size_t>(round)];
        if (road.road == PaceRoad::PercentPicked) {
            expected[1].second = 25;
        } else if (road.road == PaceRoad::PercentTypedThenTheName) {
            expected[1].second = 40;
        }
        std::vector<std::string> shown;
        for (const auto& [name, percent] : expected) {
            shown.push_back(name);
        }
        ASSERT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn), shown);
    }
    EXPECT_EQ(SavedNamesAndPercents(), expected);
}

std::string PaceName(const ::testing::TestParamInfo<std::tuple<PaceCase, int>>& info) {
    return std::string(std::get<0>(info.param).name) + "After" +
           std::to_string(std::get<1>(info.param)) + "ms";
}

INSTANTIATE_TEST_SUITE_P(Roads, NamesAtAPersonsPace,
                         ::testing::Combine(::testing::ValuesIn(kPaceRoads),
                                            ::testing::ValuesIn(kWaits)),
                         PaceName);

}  // namespace
}  // namespace kv::test
