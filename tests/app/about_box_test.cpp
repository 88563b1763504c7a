/*
 * Opens the about box through ShowAbout and checks its texts, its place on the screen and what it
 * does to the window named in CallingFormName. The name must be set before ShowAbout, which
 * disables the caller it recognises; the OK button then enables and shows that window and unloads
 * the box. The fixture loads the three possible callers beforehand, since the tests find them
 * among the loaded windows.
 */
#include "app/about_box.h"

#include <gtest/gtest.h>

#include <string>

#include "app/set_up_globals.h"
#include "forms/f_about.h"
#include "forms/f_main1.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

// Stand-ins for the two other main windows, under their names.
class SummaryWindow : public Form {
  public:
    SummaryWindow() : Form("F_Summary") {}
};
class TimelineWindow : public Form {
  public:
    TimelineWindow() : Form("F_Timeline2") {}
};

class AboutBoxTest : public test::AppTest {
  protected:
    AboutBoxTest() {
        InstallAboutBox();
        SetUpGlobals();
        F_MAIN1().SetEnabled(true);  // as start-up leaves it
        Forms().Loaded<SummaryWindow>();
        Forms().Loaded<TimelineWindow>();
    }

    // Fetched before the constructor's body runs. The reference outlives an unloading of the box,
    // so the tests can ask IsLoaded and open it again through the same object.
    F_AboutForm& about = Forms().Instance<F_AboutForm>();
};

TEST_F(AboutBoxTest, LoadsWithTitleVersionAndNotice) {
    State().CallingFormName = "F_Main1";
    ShowAbout();
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Caption(), "Kestrovan Project Management Software 7.4t");
    EXPECT_EQ(about.Label1.Caption(), "Kestrovan Project Management Software");
    EXPECT_EQ(about.Label2.Caption(), "Version 7.4t for Linux");
    EXPECT_NE(about.Text1.Text().find("\r\n"), std::string::npos);
    // Half the free space of the 15360 x 11520 twips screen, 4087.5 rounded to even.
    EXPECT_EQ(about.Left(), 4088);
    EXPECT_EQ(about.Top(), 3465);
}

TEST_F(AboutBoxTest, DisablesItsCallerInAnyLetterCaseAndOkGivesItBack) {
    struct Row {
        const char* callingName;
        const char* window;
    };
    const Row rows[] = {{"F_MAIN1", "F_MAIN1"},         {"F_Main1", "F_MAIN1"},
                        {"f_main1", "F_MAIN1"},         {"f_summary", "F_Summary"},
                        {"F_TIMELINE2", "F_Timeline2"}, {"F_Timeline2", "F_Timeline2"}};
    for (const Row& row : rows) {
        Form& caller = *Forms().FindLoaded(row.window);
        // Hidden first, so that being visible after OK can only come from the box. F_MAIN1 comes
        // up in three rows and would otherwise still be showing from the row before.
        caller.Hide();
        State().CallingFormName = row.callingName;
        ShowAbout();
        EXPECT_FALSE(caller.Enabled()) << row.callingName;
        EXPECT_TRUE(about.Command1.click()) << row.callingName;
        EXPECT_TRUE(caller.Enabled()) << row.callingName;
        EXPECT_TRUE(caller.Visible()) << row.callingName;
        EXPECT_FALSE(about.IsLoaded()) << row.callingName;
    }
}

TEST_F(AboutBoxTest, AnyOtherCallerIsLeftAlone) {
    // A name that is none of the three callers: no loaded window may be disabled when the box
    // opens, and none may be shown when it closes.
    State().CallingFormName = "F_TaskResources";
    ShowAbout();
    for (Form* form : Forms().LoadedForms()) {
        EXPECT_TRUE(form->Enabled()) << form->Name();
        EXPECT_EQ(form->Visible(), form == &about) << form->Name();
    }
    EXPECT_TRUE(about.Command1.click());
    EXPECT_FALSE(about.IsLoaded());
    for (Form* form : Forms().LoadedForms()) {
        EXPECT_FALSE(form->Visible()) << form->Name();
    }
}

// OK unloads the box, so the second ShowAbout loads it afresh; texts built by adding to what was
// there would differ.
TEST_F(AboutBoxTest, EveryOpeningShowsTheSameTexts) {
    State().CallingFormName = "F_Main1";
    ShowAbout();
    const std::string version = about.Label2.Caption();
    const std::string notice = about.Text1.Text();
    EXPECT_TRUE(about.Command1.click());
    ShowAbout();
    EXPECT_EQ(about.Label2.Caption(), version);
    EXPECT_EQ(about.Text1.Text(), notice);
}

}  // namespace
}  // namespace kv
