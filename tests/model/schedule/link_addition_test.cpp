#include "model/schedule/link_addition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "model/tasks/predecessor_value.h"
#include "tests/support/open_project.h"
#include "tests/support/schedule_run.h"

namespace kv::test {
namespace {

using Words = std::array<int16_t, 8>;
using Slots = std::array<int16_t, PredecessorRecord::kSlots>;

class LinkAdditionTest : public OpenProjectTest<ScheduleRun> {
  protected:
    // Subproject 1: a, b after a, c after a and b with a gap, d with every slot full (x of
    // subproject 2 among them), e; subproject 2: x.
    void SetUp() override {
        TaskPlan b = Task("b");
        b.predecessors = {1, 0, 0, 0, 0};
        TaskPlan c = Task("c");
        c.predecessors = {1, 0, 2, 0, 0};
        TaskPlan d = Task("d");
        d.predecessors = {1, 2, 3, 5, InterlockValue(2, 1)};
        MakeProject("links",
                    {{"one", {Task("a"), b, c, d, Task("e")}, {}}, {"two", {Task("x")}, {}}});
    }
    Words All(int16_t subproject, int16_t task) {
        return work_.all.predecessors.Read(SlotRecordNumber(subproject, task)).words;
    }
    Words Current(int16_t task) { return work_.current.predecessors.Read(task).words; }
    // The predecessor slots alone: the cycle check rewrites the mark words.
    static Slots SlotsOf(const Words& words) {
        Slots slots;
        std::copy(words.begin() + 1, words.begin() + 1 + PredecessorRecord::kSlots, slots.begin());
        return slots;
    }
    std::vector<Slots> AllSlots() {
        std::vector<Slots> slots;
        for (const Words& words : Links()) {
            slots.push_back(SlotsOf(words));
        }
        return slots;
    }
    // Both copies of every task's predecessors.
    std::vector<Words> Links() {
        std::vector<Words> links;
        for (int16_t task = 1; task <= 5; ++task) {
            links.push_back(All(1, task));
            links.push_back(Current(task));
        }
        links.push_back(All(2, 1));
        return links;
    }
};

TEST_F(LinkAdditionTest, TheValueGoesIntoTheLowestEmptySlot) {
    const Result<LinkAddition> added = AddPredecessorValue(1, 3, 5);
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, LinkAddition::Added);
    EXPECT_EQ(SlotsOf(Current(3)), (Slots{1, 5, 2, 0, 0}));
    EXPECT_EQ(SlotsOf(All(1, 3)), (Slots{1, 5, 2, 0, 0}));

    // A task of another subproject: only its all-subproject copy, and no task of the current set.
    std::vector<Slots> expected = AllSlots();
    expected.back() = {InterlockValue(1, 3), 0, 0, 0, 0};
    const Result<LinkAddition> interlock = AddPredecessorValue(2, 1, InterlockValue(1, 3));
    ASSERT_TRUE(interlock);
    EXPECT_EQ(*interlock, LinkAddition::Added);
    EXPECT_EQ(AllSlots(), expected);
}

TEST_F(LinkAdditionTest, RefusalsLeaveEveryLinkAsItWas) {
    const std::vector<Words> before = Links();
    const Result<LinkAddition> full = AddPredecessorValue(1, 4, 5);
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, LinkAddition::AllSlotsFull);
    EXPECT_EQ(Links(), before);

    // a after b closes a loop: both copies come back, the current set reloaded.
    const Result<LinkAddition> cycle = AddPredecessorValue(1, 1, 2);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(*cycle, LinkAddition::WouldMakeCycle);
    EXPECT_EQ(Links(), before);
}

TEST_F(LinkAdditionTest, WithoutABackupNothingIsLinked) {
    // A link into a folder that does not exist: the backup file cannot be created.
    std::filesystem::create_symlink(Folder() / "gone" / "tback1.dat", Folder() / "tback1.dat");
    const std::vector<Words> before = Links();
    const Result<LinkAddition> added = AddPredecessorValue(1, 3, 5);
    ASSERT_FALSE(added);
    EXPECT_NE(added.error().find("tback1.dat"), std::string::npos);
    EXPECT_EQ(Links(), before);
}

}  // namespace
}  // namespace kv::test
