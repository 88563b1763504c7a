#include "ui/timeline/timeline_outline_levels.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/timeline/timeline_structure_fixture.h"

namespace kv::test {
namespace {

constexpr int16_t kPromote = 0;
constexpr int16_t kDemote = 1;

// Outline rows A to F, one a label row, with a task under A only; grid row n + 1 is label
// row n from the second on.
class OutlineLevelsTest : public TimelineStructureTest {
  protected:
    OutlineLevelsTest() { Open({{"Phase", {Task("Dig")}, {"A", "B", "C", "D", "E", "F"}}}); }

    static int GridRowOf(int labelRow) { return labelRow == 1 ? 1 : labelRow + 1; }

    void Change(int labelRow, int16_t direction) {
        SelectRow(GridRowOf(labelRow));
        ChangeTimelineOutlineLevel(direction);
    }
};

TEST_F(OutlineLevelsTest, MovesTheItemWithTheRowsNestedUnderIt) {
    const struct {
        const char* name;
        std::vector<int16_t> before;
        int labelRow;
        int16_t direction;
        std::vector<int16_t> after;
    } cases[] = {
        // The siblings that follow at the item's former level move up with it.
        {"PromoteTakesTheFollowingSibling", {1, 2, 3, 2, 1, 1}, 2, kPromote, {1, 1, 2, 1, 1, 1}},
        {"DemoteTakesTheNestedRows", {1, 2, 3, 2, 1, 1}, 4, kDemote, {1, 2, 3, 3, 1, 1}},
        {"DemoteNoDeeperThanOneBelowTheItemAbove",
         {1, 2, 1, 1, 1, 1},
         2,
         kDemote,
         {1, 2, 1, 1, 1, 1}},
        {"ABlockReachingLevelFourCanGoDown", {1, 1, 2, 3, 4, 1}, 2, kDemote, {1, 2, 3, 4, 5, 1}},
        {"ABlockReachingLevelFiveStays", {1, 1, 2, 3, 4, 5}, 2, kDemote, {1, 1, 2, 3, 4, 5}},
        {"PromoteAtLevelOneMovesNothing", {1, 1, 2, 1, 1, 1}, 2, kPromote, {1, 1, 2, 1, 1, 1}},
        {"LevelZeroIsWrittenAsOne", {1, 0, 2, 1, 1, 1}, 2, kPromote, {1, 1, 2, 1, 1, 1}},
        {"TheFirstRowNeverMoves", {2, 3, 1, 1, 1, 1}, 1, kPromote, {2, 3, 1, 1, 1, 1}},
        {"TheFirstRowIsNotDemoted", {1, 1, 1, 1, 1, 1}, 1, kDemote, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevels(c.before);
        Change(c.labelRow, c.direction);
        EXPECT_EQ(Levels(), c.after);
    }
}

// A row without title or task neither ends the block nor moves with it.
TEST_F(OutlineLevelsTest, UnusedRowsInsideTheBlockStayAsTheyAre) {
    LabelRecord unused = ReadLabelRecord(4);
    unused.label = std::string(60, ' ');
    work_.current.labels.Write(4, unused);
    SetLevels({1, 1, 2, 1, 3, 1});
    Change(2, kDemote);
    EXPECT_EQ(Levels(), (std::vector<int16_t>{1, 2, 3, 1, 4, 1}));
}

TEST_F(OutlineLevelsTest, AChangeIsRenumberedShownAndMarksTheProjectChanged) {
    SetLevels({1, 1, 1, 1, 1, 1});
    Shared().ProjectChanged = 0;
    Change(3, kDemote);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(ReadLabelRecord(3).d2, 1);
    EXPECT_EQ(Timeline().TimelineRows[4].Level, 2);
}

TEST_F(OutlineLevelsTest, ARefusalLeavesTheProjectUnchanged) {
    SetLevels({1, 2, 1, 1, 1, 1});
    Shared().ProjectChanged = 0;
    Change(2, kDemote);
    Change(3, kPromote);
    Change(1, kPromote);
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

}  // namespace
}  // namespace kv::test
