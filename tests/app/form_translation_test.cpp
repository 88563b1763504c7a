/*
 * Checks that the program's windows take their translated texts from PForms.lng. An entry applies
 * when its section suits the control's kind, the control's name matches and the control still
 * shows the entry's English text. The about and welcome windows are translated as they load, while
 * the sample window needs a call of TranslateForm. The fixture writes both language files into the
 * program folder before SetUpGlobals runs and before any window loads.
 */
#include "app/form_translation.h"

#include <gtest/gtest.h>

#include <string>

#include "app/about_box.h"
#include "app/set_up_globals.h"
#include "app/splash_window.h"
#include "forms/f_about.h"
#include "forms/f_welcome.h"
#include "platform/controls.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

// A window with the kinds the program's own shell windows lack: menus, a control array,
// a check box, an option button and a frame.
class F_SampleForm : public Form {
  public:
    // Most controls share the text Sample, so when one of them stays untranslated the reason is
    // its kind or its section, not a differing text.
    F_SampleForm() : Form("F_Sample") {
        SetCaption("Sample");
        m_File.SetCaption("&File");
        m_Exit.SetCaption("E&xit");
        Command2.AddDesignElement(0).SetCaption("Add");
        Command2.AddDesignElement(1).SetCaption("Add");
        Command2.AddDesignElement(2).SetCaption("Remove");
        Check1.SetCaption("Sample");
        Option1.SetCaption("Sample");
        Frame1.SetCaption("Sample");
        Text1.SetText("Sample");
        Label1.SetCaption("Sample");
    }
    MenuItem m_File{*this, "m_File"};
    // Takes m_File as its parent, so it must be declared after it: members are built in the order
    // they are declared.
    MenuItem m_Exit{m_File, "m_Exit"};
    ControlArray<CommandButton> Command2{*this, "Command2"};
    CheckBox Check1{*this, "Check1"};
    OptionButton Option1{*this, "Option1"};
    Frame Frame1{*this, "Frame1"};
    TextBox Text1{*this, "Text1"};
    Label Label1{*this, "Label1"};
};

const std::string kRuleLine = std::string(36, '-') + "\r\n";

// The lines passed in bring their own line ends; only the marker gets one here.
std::string Section(const char* marker, const std::string& lines) {
    return std::string(marker) + "\r\n" + lines;
}

class FormTranslationTest : public test::AppTest {
  protected:
    FormTranslationTest() {
        InstallSplashWindow();
        InstallAboutBox();
        // This file holds texts looked up by their English wording, not by window and control; the
        // welcome window's notice comes from it.
        WriteProgramFile("PText.lng",
                         "n\tCopyright (c) the Kestrovan developers. All rights "
                         "reserved.\tDroits r\xE9serv\xE9s.\r\n");
        // Several entries are there to be passed over: Text1, Check1 and Frame1 under labels,
        // Option1 and Label1 under commands, and an Exit without its access key mark. The
        // translation "never" marks texts that must not appear in any window.
        WriteProgramFile(
            "PForms.lng",
            kRuleLine + "Begin Form = F_About\r\n" + kRuleLine + Section("Begin Menus", "") +
                Section("Begin Labels",
                        "Label1\tKestrovan Project Management Software\tKestrovan Planung\r\n"
                        "Label2\tVersion 7.4t for Linux\t"
                        "Ausgabe 7.4t\r\n") +
                Section("Begin Pictures", "Picture1\tBar\tBalken\r\n") +
                Section("Begin Commands", "Command1\tOK\tJawohl\r\n") +
                Section("Begin Command ToolTips", "Command1\tClose\tSchliessen\r\n") + kRuleLine +
                "Begin Form = F_Welcome\r\n" + kRuleLine +
                Section("Begin Labels",
                        "Label2\tProject Management Software\tPlanung\r\n"
                        "Label5\tCopyright (c) the Kestrovan developers. All "
                        "rights reserved.\tnever\r\n") +
                kRuleLine + "Begin Form = F_Sample\r\n" + kRuleLine +
                Section("Begin Menus", "m_File\t&File\t&Datei\r\nm_Exit\tExit\tEnde\r\n") +
                Section("Begin Labels",
                        "Label1\tSample\tMuster\r\nText1\tSample\tMuster\r\n"
                        "Check1\tSample\tMuster\r\nFrame1\tSample\tMuster\r\n") +
                Section("Begin Pictures", "") +
                Section("Begin Commands",
                        "Command2\tAdd\tNeu\r\nLabel1\tSample\tnever\r\n"
                        "Option1\tSample\tMuster\r\n") +
                Section("Begin Command ToolTips", "") + kRuleLine);
        SetUpGlobals();
    }
};

TEST_F(FormTranslationTest, TranslatesTheShellWindowsWhenTheyLoad) {
    F_AboutForm& about = F_About();
    EXPECT_EQ(about.Label1.Caption(), "Kestrovan Planung");
    EXPECT_EQ(about.Label2.Caption(), "Ausgabe 7.4t");
    EXPECT_EQ(about.Command1.Caption(), "Jawohl");
    // The window caption is never translated from the file.
    EXPECT_EQ(about.Caption(), "Kestrovan Project Management Software 7.4t");

    F_WelcomeForm& welcome = F_Welcome();
    EXPECT_EQ(welcome.Label2.Caption(), "Planung");
    // Label1 has no entry in the welcome window's block and keeps its design text.
    EXPECT_EQ(welcome.Label1.Caption(), "Kestrovan");
    // The notice went through the text lookup first, so the entry for its English text is stale.
    EXPECT_EQ(welcome.Label5.Caption(), "Droits r\xE9serv\xE9s.");
}

TEST_F(FormTranslationTest, TranslatesToolTipsOfPicturesAndButtons) {
    // Instance gives the window unloaded, so the tool tips can be set before Load translates them.
    F_AboutForm& about = Forms().Instance<F_AboutForm>();
    about.Picture1.SetToolTipText("Bar");
    // The blanks are left out of the comparison: " Close " still meets the entry for Close, and
    // the translation replaces the whole text.
    about.Command1.SetToolTipText(" Close ");
    about.Load();
    EXPECT_EQ(about.Picture1.ToolTipText(), "Balken");
    EXPECT_EQ(about.Command1.ToolTipText(), "Schliessen");
}

TEST_F(FormTranslationTest, ReachesOnlyTheKindsOfEachSectionAndEveryArrayElement) {
    F_SampleForm& sample = Forms().Loaded<F_SampleForm>();
    // Only the menu items, Label1 and the buttons stand in a section that suits their kind.
    TranslateForm("F_Sample");
    EXPECT_EQ(sample.m_File.Caption(), "&Datei");
    // The access key mark is part of the compared text.
    EXPECT_EQ(sample.m_Exit.Caption(), "E&xit");
    // One entry for Command2 serves the whole array, but each element is compared by its own text,
    // so the two reading Add change and Remove stays.
    EXPECT_EQ(sample.Command2(0).Caption(), "Neu");
    EXPECT_EQ(sample.Command2(1).Caption(), "Neu");
    EXPECT_EQ(sample.Command2(2).Caption(), "Remove");
    EXPECT_EQ(sample.Label1.Caption(), "Muster");
    EXPECT_EQ(sample.Caption(), "Sample");
    EXPECT_EQ(sample.Check1.Caption(), "Sample");
    EXPECT_EQ(sample.Option1.Caption(), "Sample");
    EXPECT_EQ(sample.Frame1.Caption(), "Sample");
    EXPECT_EQ(sample.Text1.Text(), "Sample");
}

TEST_F(FormTranslationTest, IsIdempotentAndKeepsTextsTheProgramChanged) {
    F_SampleForm& sample = Forms().Loaded<F_SampleForm>();
    // The whole text has to match: "Add more" only begins like the entry's Add.
    sample.Command2(1).SetCaption("Add more");
    TranslateForm("F_Sample");
    // The second run finds Neu where the entry expects Add and changes nothing. It also shows that
    // blanks around the window's name are accepted.
    TranslateForm(" F_Sample ");
    EXPECT_EQ(sample.Command2(0).Caption(), "Neu");
    EXPECT_EQ(sample.Command2(1).Caption(), "Add more");
    EXPECT_EQ(sample.m_File.Caption(), "&Datei");
}

TEST_F(FormTranslationTest, DoesNothingWhileSwitchedOffOrForAnUnloadedWindow) {
    F_SampleForm& sample = Forms().Instance<F_SampleForm>();
    // The window is not loaded yet, so this call must neither translate it nor leave anything for
    // the Load that follows.
    TranslateForm("F_Sample");
    sample.Load();
    State().FormTranslationOn = 0;
    TranslateForm("F_Sample");
    EXPECT_EQ(sample.m_File.Caption(), "&File");
    // Switched on again with the window loaded, so only the letter case of the name can hold the
    // translation back.
    State().FormTranslationOn = -1;
    TranslateForm("f_sample");
    EXPECT_EQ(sample.m_File.Caption(), "&File");
}

TEST_F(FormTranslationTest, UnloadingBringsBackTheDesignTextsForTheNextTranslation) {
    F_AboutForm& about = F_About();
    EXPECT_EQ(about.Command1.Caption(), "Jawohl");
    about.Unload();
    // Without this return to the English text the next load would compare Jawohl with the entry's
    // OK and find no match.
    EXPECT_EQ(about.Command1.Caption(), "OK");
    about.Load();
    EXPECT_EQ(about.Command1.Caption(), "Jawohl");
    EXPECT_EQ(about.Label2.Caption(), "Ausgabe 7.4t");
}

}  // namespace
}  // namespace kv
