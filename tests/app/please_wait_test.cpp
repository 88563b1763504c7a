/*
 * Checks the box shown during long operations. A PleaseWait object opens the box, sets its texts
 * and disables the window given to it; its destructor undoes this, also when an exception ends the
 * operation. Nested objects share the one box, so the inner one must give back what the outer one
 * had set.
 */
#include "app/please_wait.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/f_announce.h"
#include "forms/f_main1.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

class PleaseWaitTest : public test::AppTest {
  protected:
    // The members below are initialised before this body runs, so the form instance is obtained
    // first and the box installed afterwards.
    PleaseWaitTest() { InstallPleaseWaitBox(); }

    F_AnnounceForm& box = Forms().Instance<F_AnnounceForm>();
    PendingEvents& events = program.Windows().events;
};

TEST_F(PleaseWaitTest, LoadsHiddenAndCentred) {
    // This call loads the box without showing it.
    F_Announce();
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Width(), 5000);
    EXPECT_EQ(box.Height(), 3500);
    // (15360 - 5000) / 2 = 5180. The label is centred in the same way: 1000 + 3000 + 1000 fills
    // the width of 5000.
    EXPECT_EQ(box.Left(), (15360 - 5000) / 2);
    EXPECT_EQ(box.Top(), (11520 - 3500) / 2);
    EXPECT_FALSE(box.Label1.Visible());
    EXPECT_EQ(box.Label1.Left(), 1000);
    EXPECT_EQ(box.Label1.Top(), 900);
    EXPECT_EQ(box.Label1.Width(), 3000);
    EXPECT_EQ(box.Label1.Height(), 1700);
    EXPECT_FALSE(box.Command1.Visible());
}

TEST_F(PleaseWaitTest, ShowsWhileTheOperationRunsWithItsWindowDisabled) {
    F_MAIN1Form& main = F_MAIN1();
    int runsBefore = events.RunCount();
    {
        PleaseWait wait(&main, "Open Project", "Opening Project: house");
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.Caption(), "Open Project");
        EXPECT_EQ(box.Label1.Caption(), "Opening Project: house");
        EXPECT_TRUE(box.Label1.Visible());
        EXPECT_FALSE(main.Enabled());
        // Pending events run once when the box opens and once more when it closes, hence + 2 at
        // the end.
        EXPECT_EQ(events.RunCount(), runsBefore + 1);
    }
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Caption(), "");
    EXPECT_EQ(box.Label1.Caption(), "");
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(events.RunCount(), runsBefore + 2);
}

TEST_F(PleaseWaitTest, AFailingOperationStillGivesItsWindowBack) {
    F_MAIN1Form& main = F_MAIN1();
    EXPECT_THROW(
        {
            PleaseWait wait(&main, "Save", "Saving");
            throw std::runtime_error("disk full");
        },
        std::runtime_error);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Caption(), "");
    EXPECT_TRUE(main.Enabled());
}

TEST_F(PleaseWaitTest, ANestedOperationPutsTheOuterTextsBack) {
    // A null window is allowed; there is then nothing to disable.
    PleaseWait outer(nullptr, "Open Project", "Opening");
    // Disabling the label gives the outer operation a state that the inner one has to preserve
    // along with the texts.
    box.Label1.SetEnabled(false);
    {
        PleaseWait inner(nullptr, "Exporting File", "Writing");
        EXPECT_EQ(box.Caption(), "Exporting File");
        EXPECT_EQ(box.Label1.Caption(), "Writing");
    }
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Caption(), "Open Project");
    EXPECT_EQ(box.Label1.Caption(), "Opening");
    EXPECT_FALSE(box.Label1.Enabled());
}

TEST_F(PleaseWaitTest, CancelOnlyRaisesTheFlag) {
    F_Announce();
    // The button loads hidden, so it is made visible before the click.
    box.Command1.SetVisible(true);
    box.Show();
    EXPECT_TRUE(box.Command1.click());
    // The click sets the flag and leaves the box open; ending the work is up to the code that
    // reads the flag.
    EXPECT_EQ(State().CancelFlag, -1);
    EXPECT_TRUE(box.Visible());
}

}  // namespace
}  // namespace kv
