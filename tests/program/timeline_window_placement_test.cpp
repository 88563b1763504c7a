// The timeline window comes up whole on a 1024 x 768 screen from every button that opens it,
// also where its saved place would put its widened frame past the screen's edge.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "tests/program/startup_fixture.h"
#include "tests/program/window_openers.h"

namespace kv::test {
namespace {

struct OpeningCase {
    const char* name;
    std::function<void()> open;
};

void PrintTo(const OpeningCase& row, std::ostream* out) {
    *out << row.name;
}

class TimelineWindowPlacement : public StartupTest,
                                public ::testing::WithParamInterface<OpeningCase> {};

// The first opening widens the window for its panes; a later one finds it placed near the
// screen's right edge, where it was moved while the planning window showed.
TEST_P(TimelineWindowPlacement, OpensWholeOnTheScreen) {
    Start();
    F_Timeline2Form& window = F_Timeline2();
    const ScreenArea area = Platform().screen->WorkArea();
    const auto expectWhole = [&] {
        ASSERT_TRUE(window.Visible());
        EXPECT_GE(window.Left(), area.left);
        EXPECT_GE(window.Top(), area.top);
        EXPECT_LE(window.Left() + window.Width(), area.left + area.width) << window.Width();
        EXPECT_LE(window.Top() + window.Height(), area.top + area.height) << window.Height();
    };
    // Centred at its design size, as a first start saves it.
    Shared().Options.TimelineWindowLeft = 2880;
    Shared().Options.TimelineWindowTop = 2160;
    GetParam().open();
    expectWhole();

    window.Hide();
    F_Summary().Hide();
    F_MAIN1().SetEnabled(true);
    F_MAIN1().Show();
    const int nearTheEdge = static_cast<int>(area.left + area.width) - 3000;
    window.SetLeft(nearTheEdge);
    Shared().Options.TimelineWindowLeft = nearTheEdge;
    GetParam().open();
    expectWhole();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimelineWindowPlacement,
    ::testing::Values(OpeningCase{"TimelineButton", [] { F_MAIN1().PB1(10).click(); }},
                      OpeningCase{"TaskCostsIcon", [] { F_MAIN1().Picture10(9).click(); }},
                      OpeningCase{"ProjectResourcesIcon", [] { F_MAIN1().Picture10(11).click(); }},
                      OpeningCase{"TimelineTasksMenu", [] { F_MAIN1().m1_TimeSheetTasks.click(); }},
                      OpeningCase{"ResourcesMenu", [] { F_MAIN1().m1_TimeSheetResources.click(); }},
                      OpeningCase{"SummaryCostButton", [] { PressSummaryButton("cost"); }},
                      OpeningCase{"SummaryResourcesButton",
                                  [] { PressSummaryButton("resources"); }}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
