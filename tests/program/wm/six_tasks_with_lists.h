#pragma once
// Six tasks T01 to T06 of a day in the timeline window, with a project resource list and common
// expenditures; T04 holds a Builder and an Anker, T05 a Painter and a Zange.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/saved_lists.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"

namespace kv::test {

inline constexpr int kNameColumn = 1;
inline constexpr int kDaysColumn = 2;
inline constexpr int kPanelClosed = -1;

inline const Entries kPlannedResources{{"Builder", 40}, {"Painter", 60}};
inline const Entries kPlannedExpenditures{{"Anker", 4}, {"Bolzen", 7}, {"Leim", 1}, {"Zange", 9}};

// One resource and one expenditure of the lists, a unit each.
inline TaskResourceRecord ItemsOf(int resource, int expenditure) {
    const SharedState& shared = Shared();
    TaskResourceRecord record;
    record.NResources = 1;
    record.UsageFactor[1] = 1;
    record.UsageValue[1] = 1;
    record.UsageUnit[1] = 1;
    record.Resources[1] = shared.ProjectResources[static_cast<size_t>(resource)];
    record.NExpenditures = 1;
    record.Expenditures[1] = shared.CommonExpenditures[static_cast<size_t>(expenditure)];
    record.Expenditures[1].Amount = 1;
    return record;
}

class KeyboardAfterCommandQt : public XServerClickTest {
  protected:
    void SetUp() override {
        RunMain();
        std::vector<TaskPlan> tasks;
        for (int k = 1; k <= 6; ++k) {
            tasks.push_back(Task("T0" + std::to_string(k), static_cast<int16_t>(k - 1), 0));
        }
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan", {{"Works", tasks, {}}});
        SharedState& shared = Shared();
        for (size_t k = 1; k <= kPlannedResources.size(); ++k) {
            const auto& [name, rate] = kPlannedResources[k - 1];
            shared.ProjectResources[k] = {1, FixedText(name, 30), {rate, 0}, 0};
        }
        shared.ResourceCount = static_cast<int16_t>(kPlannedResources.size());
        for (size_t k = 1; k <= kPlannedExpenditures.size(); ++k) {
            const auto& [name, rate] = kPlannedExpenditures[k - 1];
            shared.CommonExpenditures[k] = {0, FixedText(name, 30), {rate, 0}, 0};
        }
        shared.CommonExpenditureCount = static_cast<int16_t>(kPlannedExpenditures.size());
        Work().all.resources.Write(SlotRecordNumber(1, 4), ItemsOf(1, 1));
        Work().all.resources.Write(SlotRecordNumber(1, 5), ItemsOf(2, 4));
        ShowTheOpenPlan();
        OpenTheTimelineWindow();
    }

    static FlexGrid& TimelineGrid() { return F_Timeline2().MSFlexGrid1; }

    // The command, with "Ne" typed as it begins and taken by the program, which lets events run.
    static std::function<void()> TypedMeanwhile(const std::function<void()>& command) {
        return [command] {
            TypeWhileACommandRuns(Strokes("Ne"));
            command();
        };
    }

    // A right-click on the task's Item # cell, then the pop-up's item.
    void ChooseRowCommand(const std::string& task, const char* command) {
        const int row = RowOf(task);
        ASSERT_GT(row, 0) << task;
        QWidget* grid = WidgetOf(TimelineGrid());
        RightClickThenAnswer(OnTheServer(*grid, CellMiddle(TimelineGrid(), row, 0)), {{command}});
    }

    // Save As given the name of another plan there, its question to replace that plan answered
    // by Escape, with the keys typed right behind it; the dialog and the question run inside the
    // menu item's click.
    void SaveAsOverAPlanAnsweredByEscape(const std::string& otherPlan,
                                         const std::vector<KeyStroke>& keys = {}) {
        const std::filesystem::path other = folder_.path() / otherPlan;
        ASSERT_TRUE(WriteFileAtomically(other, "another plan").ok());
        QTimer chooser;
        ChooseWhenAsked(chooser, other);
        bool answered = false;
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&answered, &keys] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!answered && box != nullptr && box->isActiveWindow() &&
                box->text().contains("already exist")) {
                answered = true;
                std::vector<KeyStroke> escape{{kEscape}};
                escape.insert(escape.end(), keys.begin(), keys.end());
                SendKeys(escape);
            }
        });
        hand.start(20);
        ChooseMenuItem(F_Timeline2().m3_File, F_Timeline2().m3_SaveAs);
        ASSERT_TRUE(RunEventsUntil([&answered] { return answered; }));
    }

    // The project's lists as the tool strip's Save writes them.
    std::pair<Entries, Entries> SavedLists() {
        Click(F_Timeline2().PB1(2));
        EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
        return ListsSavedIn(folder_.path() / "plan.rsc");
    }

    // Every item the tasks hold, by name, in name order.
    static std::vector<std::string> TasksItems() {
        std::vector<std::string> names;
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            const TaskResourceRecord record = Work().current.resources.Read(task);
            for (size_t i = 1; i <= static_cast<size_t>(record.NResources); ++i) {
                names.push_back(TrimBlanks(record.Resources[i].Name));
            }
            for (size_t i = 1; i <= static_cast<size_t>(record.NExpenditures); ++i) {
                names.push_back(TrimBlanks(record.Expenditures[i].Name));
            }
        }
        std::ranges::sort(names);
        return names;
    }
};

}  // namespace kv::test
