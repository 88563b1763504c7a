/*
 * Checks the caption, place and size that SetMainCaption gives the main window. The result depends
 * on the saved place in the shared state, on the window state, and on values that SetUpGlobals
 * must have set earlier.
 */
#include "app/main_caption.h"

#include <gtest/gtest.h>

#include "app/set_up_globals.h"
#include "forms/f_main1.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

class MainCaptionTest : public test::AppTest {
  protected:
    MainCaptionTest() {
        // SetUpGlobals comes first because it supplies the title, the version and the standard
        // width. The odd place and size that follow make a change by SetMainCaption visible.
        SetUpGlobals();
        F_MAIN1().Move(100, 200, 5000, 4000);
    }
};

TEST_F(MainCaptionTest, CaptionIsTheProductTitleAndVersion) {
    SetMainCaption();
    EXPECT_EQ(F_MAIN1().Caption(), "Kestrovan Project Management Software Version 7.4t");
}

TEST_F(MainCaptionTest, WithoutASavedPlaceTheWindowTakesTheStandardWidthInTheMiddle) {
    // A saved top of 0 counts as no saved place.
    State().MainWindowTop = 0;
    State().MainWindowLeft = 500;
    SetMainCaption();
    const F_MAIN1Form& main = F_MAIN1();
    EXPECT_EQ(main.Width(), 9600);
    EXPECT_EQ(main.Height(), 4000);
    // (15360 - 9600) / 2 = 2880; the saved left of 500 is ignored. The height of 4000 is kept, so
    // the top is 3760.
    EXPECT_EQ(main.Left(), (1024 * 15 - 9600) / 2);
    EXPECT_EQ(main.Top(), (768 * 15 - 4000) / 2);
}

TEST_F(MainCaptionTest, ASavedPlaceMovesTheWindowWithoutResizingIt) {
    // The saved place may hold a fraction; 1200.4 becomes 1200.
    State().MainWindowTop = 1200.4;
    State().MainWindowLeft = 900;
    SetMainCaption();
    const F_MAIN1Form& main = F_MAIN1();
    EXPECT_EQ(main.Top(), 1200);
    EXPECT_EQ(main.Left(), 900);
    EXPECT_EQ(main.Width(), 5000);
    EXPECT_EQ(main.Height(), 4000);
}

TEST_F(MainCaptionTest, AMaximizedWindowStaysWhereItIs) {
    F_MAIN1().SetWindowState(WindowState::Maximized);
    SetMainCaption();
    F_MAIN1().SetWindowState(WindowState::Normal);
    EXPECT_EQ(F_MAIN1().Left(), 100);
    EXPECT_EQ(F_MAIN1().Top(), 200);
    EXPECT_EQ(F_MAIN1().Width(), 5000);
}

TEST_F(MainCaptionTest, ThePanePictureMovesBesideTheOutline) {
    SetMainCaption();
    // 1935 is the outline pane width that SetUpGlobals sets.
    EXPECT_EQ(F_MAIN1().Picture9.Left(), 1935);
}

}  // namespace
}  // namespace kv
