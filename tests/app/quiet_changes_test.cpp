#include "app/quiet_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "forms/f_main1.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

class QuietChangesTest : public test::AppTest {};

// The handler of one change takes the mark, so the next change needs it anew; none is left
// once the scope ends.
TEST_F(QuietChangesTest, EveryChangeIsMarkedAndTheMarkEndsWithTheScope) {
    ScrollBar& bar = F_MAIN1().HScroll1;
    bar.SetMax(100);
    std::vector<int16_t> marks;
    bar.onChange = [&] {
        marks.push_back(State().QuietChangeFlag);
        State().QuietChangeFlag = 0;
    };
    {
        const QuietChanges quiet;
        quiet.Set(bar, &ScrollBar::SetValue, 10);
        quiet.Set(bar, &ScrollBar::SetValue, 20);
        quiet.Set(bar, &ScrollBar::SetValue, 20);
    }
    EXPECT_EQ(marks, (std::vector<int16_t>{-1, -1}));
    EXPECT_EQ(State().QuietChangeFlag, 0);
}

}  // namespace
}  // namespace kv
