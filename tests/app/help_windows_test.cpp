#include <string>

#include "app/help_notes.h"
#include "app/video_tutorials.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "forms/f_tutorial.h"
#include "tests/app/app_test.h"

namespace kv::test {
namespace {

class HelpWindowsTest : public AppTest {
  protected:
    QueuedMessageBoxes& Boxes() { return program.Windows().messageBoxes; }
    HeadlessInternet& Internet() { return program.Windows().internet; }
    // Asking for the instance does not load the window, so a test can still find it unloaded
    // afterwards.
    F_TutorialForm& Tutorial() { return Forms().Instance<F_TutorialForm>(); }
};

TEST_F(HelpWindowsTest, HelpNotesNameTheirFileWithTheLineBreakLineFeedFirst) {
    // Case and outer blanks in the topic do not matter: "  HELP " gives the same text as "Help". A
    // topic without a sentence, such as "contents", still shows the folder line.
    const std::pair<const char*, const char*> rows[] = {
        {"Help", " For Help please see the included file 'HELP.pdf'"},
        {"  HELP ", " For Help please see the included file 'HELP.pdf'"},
        {"faq", " Please see the included file 'FAQ.pdf'"},
        {"QUICK_START", " Please see the included file 'QUICK_START.pdf'"},
        {"contents", ""},
    };
    for (const auto& [topic, sentence] : rows) {
        Boxes().QueueAnswer(answer::kOk);
        ShowHelpFileNote(topic);
        EXPECT_EQ(
            Boxes().Shown().back(),
            (ShownMessage{std::string(sentence) + "\n\rin the folder " + program.Folder().string(),
                          0, "Note"}))
            << topic;
    }
}

TEST_F(HelpWindowsTest, HelpNotesAreNeverTranslated) {
    // The file holds a translation for "Note" and the switch is on, so a title that went through
    // the lookup would come back changed.
    WriteProgramFile("PText.lng", "t1\tNote\tHinweis\r\n");
    State().TextTranslationOn = -1;
    Boxes().QueueAnswer(answer::kOk);
    ShowHelpFileNote("faq");
    EXPECT_EQ(Boxes().Shown().back().title, "Note");
}

TEST_F(HelpWindowsTest, SimplifyingTheHelpMenusTwiceEqualsOnce) {
    // The second pass finds the items already hidden and renamed, and must leave them so in both
    // windows.
    for (int time = 0; time < 2; ++time) {
        SimplifyHelpMenus();
        EXPECT_FALSE(F_MAIN1().m1_QuickStart.Visible());
        EXPECT_FALSE(F_MAIN1().m1_faq.Visible());
        EXPECT_EQ(F_MAIN1().m1_Contents.Caption(), "Help File");
        EXPECT_FALSE(F_Timeline2().m3_QuickStartInstructions.Visible());
        EXPECT_FALSE(F_Timeline2().m3_FrequentlyAskedQuestions.Visible());
        EXPECT_EQ(F_Timeline2().m3_KestrovanHelp.Caption(), "Help File");
    }
}

TEST_F(HelpWindowsTest, WithoutAConnectionVideoTutorialsOnlyGivesTheNotice) {
    Internet().connected = false;
    Boxes().QueueAnswer(answer::kOk);
    ShowVideoTutorials();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"An active internet connection is required\r\nto access this "
                            "function but does not appear to be available",
                            0, ""}));
    EXPECT_FALSE(Tutorial().IsLoaded());
    // One probe is made, and its failure ends the command before the tutorial window loads.
    EXPECT_EQ(Internet().probed, std::vector<std::string>{kConnectionCheckPage});
}

TEST_F(HelpWindowsTest, ASecondCommandChecksAgainButNavigatesOnce) {
    Internet().connected = true;
    ShowVideoTutorials();
    ShowVideoTutorials();
    EXPECT_TRUE(Tutorial().Visible());
    // Two probes but one opened page: the connection is tested per command, while a window already
    // showing keeps its page.
    EXPECT_EQ(Internet().probed.size(), 2u);
    EXPECT_EQ(Internet().opened, std::vector<std::string>{kTutorialPage});
    EXPECT_EQ(Tutorial().WebBrowser1.LocationURL(), kTutorialPage);
}

TEST_F(HelpWindowsTest, TheWindowTakesFourFifthsOfTheScreenCentred) {
    Internet().connected = true;
    ShowVideoTutorials();
    F_TutorialForm& form = Tutorial();
    // On a screen 15360 wide this is 12288, which leaves a left edge of (15360 - 12288) * 0.5 =
    // 1536.
    const int width = static_cast<int>(program.Windows().screen.Width() * 0.8);
    EXPECT_EQ(form.Width(), width);
    EXPECT_EQ(form.Left(), static_cast<int>((program.Windows().screen.Width() - width) * 0.5));
    EXPECT_EQ(form.WebBrowser1.Top(), form.Toolbar1.Height());
    EXPECT_EQ(form.WebBrowser1.Width(), width - 200);
    EXPECT_EQ(form.WebBrowser1.Height(), form.Height() - form.Toolbar1.Height() - 400);
    // A width of 150 less the margin of 200 would be -50, so the browser size has to stop at 0.
    form.Move(0, 0, 150, 500);
    EXPECT_EQ(form.WebBrowser1.Width(), 0);
    EXPECT_EQ(form.WebBrowser1.Height(), 0);
}

TEST_F(HelpWindowsTest, ToolBarKeysAreComparedExactly) {
    Internet().connected = true;
    ShowVideoTutorials();
    F_TutorialForm& form = Tutorial();
    form.WebBrowser1.Navigate("https://example.org/second");
    EXPECT_TRUE(form.Toolbar1.pressButton(2));  // Back
    EXPECT_EQ(form.WebBrowser1.LocationURL(), kTutorialPage);
    form.Toolbar1.pressButton(2);  // no page before the first: nothing happens
    EXPECT_EQ(form.WebBrowser1.LocationURL(), kTutorialPage);
    form.Toolbar1.pressButton(3);  // Forward
    EXPECT_EQ(form.WebBrowser1.LocationURL(), "https://example.org/second");
    // The lower-case key matches no button, so the window stays loaded; pressing button 1 sends
    // the real key and unloads it.
    form.Toolbar1.onButtonClick("close");
    EXPECT_TRUE(form.IsLoaded());
    form.Toolbar1.pressButton(1);
    EXPECT_FALSE(form.IsLoaded());
}

}  // namespace
}  // namespace kv::test
