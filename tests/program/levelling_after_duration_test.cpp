// Resource levelling run by a duration typed in the task field bar: each task needs its resource
// by the usage factor of its duration as typed, not by the one stored for its duration before.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/fixed_text.h"
#include "model/costs/usage_units.h"
#include "platform/keys.h"
#include "tests/program/planning_edit_test.h"

namespace kv::test {
namespace {

// One crane; Dig and Pour, two days each from the same day, each need it for 8 hours: half
// time each, which the crane covers.
class LevellingAfterADuration : public PlanningEditTest {
  protected:
    LevellingAfterADuration() {
        TaskPlan dig = Task("Dig");
        dig.days = 2;
        TaskPlan pour = Task("Pour", 0, 1);
        pour.days = 2;
        Open({dig, pour}, {"Works"});
        for (const int16_t task : {1, 2}) {
            TaskResourceRecord record = work_.current.resources.Read(task);
            record.NResources = 1;
            record.UsageUnit[1] = kUsageHours;
            record.UsageValue[1] = 8;
            record.UsageFactor[1] = 0.5F;
            record.Resources[1] = {1, FixedText("Crane", 30), {50, 0}, 0};
            work_.current.resources.Write(task, record);
        }
        StoreSubproject(1);
    }

    std::pair<double, int16_t> StartOf(const std::string& description) {
        const auto [row, column] = PlaceOf(description);
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            const TaskRecord record = work_.current.tasks.Read(task);
            if (record.Row + 1 == row && record.Col + 1 == column) {
                return {record.Start, record.StartUnit};
            }
        }
        return {};
    }

    // The duration box emptied, the text typed and Enter pressed, as keys.
    void TypeDuration(const std::string& text) {
        TextBox& box = Main().Text5;
        box.click();
        box.typeKey(Key::End);
        for (size_t letters = box.Text().size(); letters > 0; --letters) {
            box.typeKey(Key::Back);
        }
        box.typeText(text);
        box.typeKey(Key::Return);
    }
};

// Dig of one day needs the crane full time: Pour waits for it.
TEST_F(LevellingAfterADuration, ATaskThatNeedsMoreOfTheResourceThanIsLeftWaits) {
    ASSERT_TRUE(Main().m1_ResourceLevelingEnabled.click());
    ASSERT_EQ(StartOf("Pour"), StartOf("Dig"));
    const auto [row, column] = PlaceOf("Dig");
    Select(row, column);
    TypeDuration("1");
    EXPECT_EQ(work_.current.tasks.Read(1).Duration, 1);
    EXPECT_GT(StartOf("Pour"), StartOf("Dig"));
}

}  // namespace
}  // namespace kv::test
