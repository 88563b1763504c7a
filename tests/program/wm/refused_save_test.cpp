// A save that a percent box keeps from being made says so: a text in the box that is no number
// is refused with a word that the project was not saved, nothing is written, and the keyboard
// stays in the box; the same save once the box holds a number writes it. The timeline window's
// box and the main window's, saved by the tool strip, the menu and Ctrl+S. Real presses through
// the X server under a window manager.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPoint>
#include <ostream>
#include <string>
#include <vector>

#include "files/project_file_parser.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/x_server_clicks.h"
#include "ui/planning/percent_box.h"

namespace kv::test {
namespace {

enum class SaveWindow { Timeline, Main };
enum class SaveRoad { ToolStrip, Menu, CtrlS };

struct RefusedSave {
    const char* name;
    SaveWindow window;
    SaveRoad road;
};

void PrintTo(const RefusedSave& save, std::ostream* out) {
    *out << save.name;
}

class RefusedSaveQt : public XServerClickTest, public ::testing::WithParamInterface<RefusedSave> {
  protected:
    void SetUp() override {
        if (GetParam().window == SaveWindow::Timeline) {
            ShowSixTasksInTheTimelineWindow();
            ClickCell(F_Timeline2().MSFlexGrid1, RowOf("T01"), 1);
        } else {
            ShowAPlanOf({Task("T01", 0, 0), Task("T02", 0, 1)});
            Click(*WidgetOf(F_MAIN1().Picture3), BoardCellOf(1));
        }
        ASSERT_EQ(Shared().CurrentTask, 1);
    }

    ComboBox& Box() {
        return GetParam().window == SaveWindow::Timeline ? F_Timeline2().Combo2 : F_MAIN1().Combo2;
    }

    // The box clicked, its text replaced by what is typed.
    void TypeInTheBox(const char* text) {
        auto* combo = WidgetOf<QComboBox>(Box());
        ASSERT_NE(combo, nullptr);
        Click(*combo, QPoint(8, combo->height() / 2));
        ASSERT_EQ(Box().Parent().ActiveControl(), &Box());
        PressKeys({{kEnd}, {kHome, true}});
        PressKeys(Strokes(text));
    }

    void Save() {
        const bool timeline = GetParam().window == SaveWindow::Timeline;
        switch (GetParam().road) {
            case SaveRoad::ToolStrip:
                if (timeline) {
                    Click(F_Timeline2().PB1(2));
                } else {
                    Click(F_MAIN1().Picture10(F_MAIN1Form::kSaveIcon));
                }
                break;
            case SaveRoad::Menu:
                if (timeline) {
                    ChooseMenuItem(F_Timeline2().m3_File, F_Timeline2().m3_Save);
                } else {
                    ChooseMenuItem(F_MAIN1().M1_File, F_MAIN1().M1_Save);
                }
                break;
            case SaveRoad::CtrlS:
                PressKeys({{'s', false, true}});
                break;
        }
    }

    // The first task's percent in the saved plan; -1 for none.
    int16_t SavedFirstPercent() {
        Result<ProjectFileReading> read = ParseProjectFile(Saved("plan.prm"), {});
        if (!read || read->content.Subprojects.empty() ||
            read->content.Subprojects[0].Tasks.empty()) {
            return -1;
        }
        return read->content.Subprojects[0].Tasks[0].Resources.PercentComplete;
    }
};

TEST_P(RefusedSaveQt, SaysTheProjectWasNotSavedAndTheNextSaveWrites) {
    const std::string before = Saved("plan.prm");
    {
        const MessagesAnswered boxes;
        ASSERT_NO_FATAL_FAILURE(TypeInTheBox("4x"));
        Save();
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{std::string(kNoPercentMessage) +
                                                          "\n\nThe project was not saved."});
    }
    EXPECT_EQ(Saved("plan.prm"), before);
    EXPECT_EQ(Box().Parent().ActiveControl(), &Box());
    ASSERT_NO_FATAL_FAILURE(TypeInTheBox("40"));
    const MessagesAnswered boxes;
    ASSERT_TRUE(SavedBy("plan.prm", [this] { Save(); }));
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{});
    EXPECT_EQ(SavedFirstPercent(), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RefusedSaveQt,
    ::testing::Values(RefusedSave{"TimelineToolStrip", SaveWindow::Timeline, SaveRoad::ToolStrip},
                      RefusedSave{"TimelineMenu", SaveWindow::Timeline, SaveRoad::Menu},
                      RefusedSave{"TimelineCtrlS", SaveWindow::Timeline, SaveRoad::CtrlS},
                      RefusedSave{"MainToolStrip", SaveWindow::Main, SaveRoad::ToolStrip},
                      RefusedSave{"MainMenu", SaveWindow::Main, SaveRoad::Menu},
                      RefusedSave{"MainCtrlS", SaveWindow::Main, SaveRoad::CtrlS}),
    [](const ::testing::TestParamInfo<RefusedSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
