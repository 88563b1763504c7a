// The main window's percent box left by the user's hand after a percent is typed in it: the real
// program under a window manager, its keys and clicks sent through the X server, the plan saved
// and read back.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPoint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"
#include "ui/planning/percent_box.h"

namespace kv::test {
namespace {

// How the percent typed in the box is left.
enum class MainPercentRoad { ClickOnAnotherTask, Tab, TheSaveButton, TheMenusSave, CtrlS };

struct MainPercentLeaving {
    const char* road;
    const char* typed;
    MainPercentRoad left;
    int16_t stored;  // the first task's percent afterwards, 25 before
    std::vector<std::string> said;
};

void PrintTo(const MainPercentLeaving& leaving, std::ostream* out) {
    *out << leaving.road;
}

// Pour, Cure and Strip, each 25% done, in the planning view.
class MainPercentBoxQt : public XServerClickTest,
                         public ::testing::WithParamInterface<MainPercentLeaving> {
  protected:
    void SetUp() override {
        ShowAPlanOf({Task("Pour", 0, 0), Task("Cure", 0, 1), Task("Strip", 1, 0)});
    }

    // The saved plan's percents, task by task.
    std::vector<int16_t> SavedPercents() {
        std::vector<int16_t> percents;
        Result<ProjectFileReading> read = ParseProjectFile(Saved("plan.prm"), {});
        if (!read || read->content.Subprojects.empty()) {
            ADD_FAILURE() << "the plan was not saved";
            return percents;
        }
        for (const ProjectFileTask& task : read->content.Subprojects[0].Tasks) {
            percents.push_back(task.Resources.PercentComplete);
        }
        return percents;
    }

    void SaveShowingThePercent(const std::function<void()>& save) {
        ASSERT_TRUE(SavedBy("plan.prm", save));
        const std::vector<int16_t> saved = SavedPercents();
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved[0], GetParam().stored);
    }
};

// What the box shows is never dropped: it is stored into the task it was typed for, whichever
// way the user leaves the box, or refused with a word; the other tasks keep theirs.
TEST_P(MainPercentBoxQt, IsStoredOnItsTaskOrRefused) {
    const MainPercentLeaving& road = GetParam();
    F_MAIN1Form& main = F_MAIN1();
    Click(*WidgetOf(main.Picture3), BoardCellOf(1));
    ASSERT_EQ(Shared().CurrentTask, 1);
    ComboBox& box = main.Combo2;
    auto* combo = WidgetOf<QComboBox>(box);
    ASSERT_NE(combo, nullptr);
    Click(*combo, QPoint(8, combo->height() / 2));
    ASSERT_EQ(main.ActiveControl(), &box);
    PressKeys({{kEnd}, {kHome, true}});
    const MessagesAnswered messages;
    PressKeys(Strokes(road.typed));
    ASSERT_EQ(TrimBlanks(box.Text()), road.typed);
    switch (road.left) {
        case MainPercentRoad::ClickOnAnotherTask:
            Click(*WidgetOf(main.Picture3), BoardCellOf(3));
            EXPECT_EQ(Shared().CurrentTask, 3);
            EXPECT_EQ(main.ActiveControl(), &main.Picture3);
            break;
        case MainPercentRoad::Tab:
            PressKeys({{kTab}});
            EXPECT_NE(main.ActiveControl(), &box);
            break;
        case MainPercentRoad::TheSaveButton:
            SaveShowingThePercent([this] { Click(F_MAIN1().Picture10(1)); });
            break;
        case MainPercentRoad::TheMenusSave:
            SaveShowingThePercent([this] { ChooseMenuItem(F_MAIN1().M1_File, F_MAIN1().M1_Save); });
            break;
        case MainPercentRoad::CtrlS:
            SaveShowingThePercent([] { PressKeys({{'s', false, true}}); });
            break;
    }
    EXPECT_EQ(messages.Shown(), road.said);
    const bool savedByTheRoad = road.left == MainPercentRoad::TheSaveButton ||
                                road.left == MainPercentRoad::TheMenusSave ||
                                road.left == MainPercentRoad::CtrlS;
    if (!savedByTheRoad) {
        ASSERT_TRUE(SavedBy("plan.prm", [this] { Click(F_MAIN1().Picture10(1)); }));
    }
    EXPECT_EQ(SavedPercents(), (std::vector<int16_t>{road.stored, 25, 25}));
}

const std::vector<std::string> kNothingSaid;
const std::vector<std::string> kNoPercentSaid{std::string(kNoPercentMessage)};

INSTANTIATE_TEST_SUITE_P(
    Roads, MainPercentBoxQt,
    ::testing::Values(
        MainPercentLeaving{"AClickOnAnotherTask", "40", MainPercentRoad::ClickOnAnotherTask, 40,
                           kNothingSaid},
        MainPercentLeaving{"Tab", "40", MainPercentRoad::Tab, 40, kNothingSaid},
        MainPercentLeaving{"TheSaveButton", "40", MainPercentRoad::TheSaveButton, 40, kNothingSaid},
        MainPercentLeaving{"TheMenusSave", "40", MainPercentRoad::TheMenusSave, 40, kNothingSaid},
        MainPercentLeaving{"CtrlS", "40", MainPercentRoad::CtrlS, 40, kNothingSaid},
        MainPercentLeaving{"NoNumberByAClickOnAnotherTask", "4x",
                           MainPercentRoad::ClickOnAnotherTask, 25, kNoPercentSaid}),
    [](const ::testing::TestParamInfo<MainPercentLeaving>& info) { return info.param.road; });

// The list opens on the first click on the box's arrow, from the board or after a percent typed
// in the box, and the entry chosen there is the task's percent.
enum class MainPercentListReach { FromTheBoard, AfterTyping };

class MainPercentListQt : public XServerClickTest,
                          public ::testing::WithParamInterface<MainPercentListReach> {};

TEST_P(MainPercentListQt, OpensOnTheFirstClickOnItsArrow) {
    ShowAPlanOf({Task("Pour")});
    F_MAIN1Form& main = F_MAIN1();
    Click(*WidgetOf(main.Picture3), QPoint(5, 5));
    ASSERT_EQ(Shared().CurrentTask, 1);
    auto* combo = WidgetOf<QComboBox>(main.Combo2);
    ASSERT_NE(combo, nullptr);
    if (GetParam() == MainPercentListReach::AfterTyping) {
        Click(*combo, QPoint(8, combo->height() / 2));
        ASSERT_EQ(main.ActiveControl(), &main.Combo2);
        PressKeys({{kEnd}, {kHome, true}});
        PressKeys(Strokes("40"));
    }
    ClickTheArrow(main.Combo2);
    ChooseInTheOpenList(main.Combo2, "50");
    EXPECT_EQ(Work().current.resources.Read(1).PercentComplete, 50);
    EXPECT_EQ(TrimBlanks(main.Combo2.Text()), "50");
}

INSTANTIATE_TEST_SUITE_P(Reaches, MainPercentListQt,
                         ::testing::Values(MainPercentListReach::FromTheBoard,
                                           MainPercentListReach::AfterTyping),
                         [](const ::testing::TestParamInfo<MainPercentListReach>& info) {
                             return info.param == MainPercentListReach::FromTheBoard
                                        ? "FromTheBoard"
                                        : "AfterTyping";
                         });

}  // namespace
}  // namespace kv::test
