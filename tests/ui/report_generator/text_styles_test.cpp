/*
 * Checks the text side of the report generator: sorting font names, cutting the header and footer
 * boxes into stored lines and back, and choosing styles in the text format dialog. The fixture
 * opens the generator on a one-task project, so its text boxes are ready. In the dialog tests,
 * focus on a box comes first, then the button that opens the dialog, then choices in its lists,
 * then one of its three buttons. The results are read from the shared options and the box itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_text_format.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/ui/report_generator/report_fixture.h"
#include "ui/report_generator/report_text_styles.h"
#include "ui/report_generator/report_window.h"
#include "ui/report_generator/report_window_layout.h"
#include "ui/report_generator/text_format_dialog.h"

namespace kv::test {
namespace {

// In lower case "arial" is a prefix of "arial black" and so comes first. "b" and "B" are equal
// that way and are expected in the order they were given.
TEST(FontNames, SortByLowerCaseCodesWithAShorterNameFirst) {
    std::vector<std::string> names = {"ARIAL NARROW", "Courier", "arial", "Arial Black", "b", "B"};
    SortFontNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"arial", "Arial Black", "ARIAL NARROW", "b", "B",
                                               "Courier"}));
}

class TextStyleTest : public ReportTest {
  protected:
    TextStyleTest() {
        MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}});
        ListInOrder({1});
        OpenReportGenerator();
    }
    void Fonts(std::vector<std::string> fonts) { program_.Windows().screen.SetFonts(fonts); }
    F_TextFormatForm& Dialog() { return F_TextFormat(); }
    // Picks an entry by its exact text. Without a match the old selection stays, so a misspelt
    // name shows up only in the later checks.
    void Choose(ListBox& list, const std::string& text) {
        for (int index = 0; index < list.ListCount(); ++index) {
            if (list.List(index) == text) {
                list.SetListIndex(index);
            }
        }
    }
};

TEST_F(TextStyleTest, HeaderAndFooterAreCutIntoAtMostFiveLinesEach) {
    HeaderFooterLines lines;
    // Old text in all the entries shows that unused ones are blanked, as the checks of entries 5
    // and 19 require.
    lines.fill("old");
    int32_t headerCount = 0;
    int32_t footerCount = 0;
    Window().Text3.SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7");
    Window().Text4.SetText("foot");
    SplitHeaderFooterLines(lines, headerCount, footerCount);
    EXPECT_EQ(headerCount, 5);
    EXPECT_EQ(footerCount, 1);
    // Header lines start at entry 0 and footer lines at 10. Of the seven lines typed, "5" is the
    // last one kept.
    EXPECT_EQ(lines[4], "5");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[10], "foot");
    EXPECT_EQ(lines[19], "");
    Window().Text3.SetText("");
    SplitHeaderFooterLines(lines, headerCount, footerCount);
    // An empty box still counts as one blank line, unlike a box left at its prompt, which counts
    // none.
    EXPECT_EQ(headerCount, 1);
    EXPECT_EQ(lines[0], "");
}

TEST_F(TextStyleTest, ABoxLeftAtItsPromptGivesNoLines) {
    HeaderFooterLines lines;
    // Starting at -1 shows that the zeros are really written.
    int32_t headerCount = -1;
    int32_t footerCount = -1;
    Window().Text3.SetText("Enter Header Text Here");
    Window().Text4.SetText("Enter Footer Text Here");
    SplitHeaderFooterLines(lines, headerCount, footerCount);
    EXPECT_EQ(headerCount, 0);
    EXPECT_EQ(footerCount, 0);
    // With more text below it, the prompt line turns blank but keeps its place, so "second" stays
    // at entry 1 and the count is 2.
    Window().Text3.SetText("Enter Header Text Here\r\nsecond");
    SplitHeaderFooterLines(lines, headerCount, footerCount);
    EXPECT_EQ(headerCount, 2);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "second");
}

TEST_F(TextStyleTest, KeptLinesFillTheBoxesBlankOnesLeftOut) {
    HeaderFooterLines& lines = Shared().Options.ReportHeaderFooterLines;
    // Entries 1 and 3 fall in the header part and 12 in the footer part. Their text returns
    // trimmed, below the prompt, with the blank entries between them skipped.
    lines.fill("");
    lines[1] = " second ";
    lines[3] = "fourth";
    lines[12] = "foot";
    RestoreHeaderFooterText();
    EXPECT_EQ(Window().Text3.Text(), "Enter Header Text Here\r\nsecond\r\nfourth");
    EXPECT_EQ(Window().Text4.Text(), "Enter Footer Text Here\r\nfoot");
}

TEST_F(TextStyleTest, ThePrinterTakesAStylesFont) {
    ASSERT_NE(Platform().printer, nullptr);
    SetPrinterFont({"courier new", 12, true, false});
    EXPECT_EQ(Platform().printer->FontName(), "courier new");
    EXPECT_EQ(Platform().printer->FontSize(), 12);
    EXPECT_TRUE(Platform().printer->FontBold());
    EXPECT_FALSE(Platform().printer->FontItalic());
}

TEST_F(TextStyleTest, OkGivesTheFocusedTextTheChosenStyle) {
    // The focused box decides which style the dialog edits; Text2 stands for the title style.
    Window().Text2.SetFocus();
    Window().Command2.click();
    Choose(Dialog().List2, "Courier");
    Choose(Dialog().List1, "BoldItalic");
    Choose(Dialog().List3, "12");
    (void)program_.TakeSettingsWrite();
    // The settings write is taken just before this click, so the one expected at the end belongs
    // to OK.
    Dialog().Command1(0).click();
    // The list shows "Courier", but the style stores the font name in lower case.
    const TextStyle chosen{"courier", 12, true, true};
    EXPECT_EQ(Shared().Options.TitleTextStyle, chosen);
    EXPECT_EQ(Window().Text2.FontName(), "courier");
    EXPECT_TRUE(Window().Text2.FontItalic());
    EXPECT_NE(Shared().Options.HeaderTextStyle, chosen);
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_TRUE(Window().Text2.HasFocus());
    EXPECT_TRUE(program_.TakeSettingsWrite());
}

TEST_F(TextStyleTest, SetAsDefaultLeavesTheTargetAndCancelStoresNothing) {
    const TextStyle title = Shared().Options.TitleTextStyle;
    Window().Text2.SetFocus();
    Window().Command2.click();
    Choose(Dialog().List3, "14");
    // Button 1 stores the size as the default and leaves the title alone. Button 2 then drops the
    // choice of 10, so the default stays at 14.
    Dialog().Command1(1).click();
    EXPECT_EQ(Shared().Options.DefaultTextStyle.FontSize, 14);
    EXPECT_EQ(Shared().Options.TitleTextStyle, title);
    Window().Command2.click();
    Choose(Dialog().List3, "10");
    Dialog().Command1(2).click();
    EXPECT_EQ(Shared().Options.DefaultTextStyle.FontSize, 14);
    EXPECT_EQ(Shared().Options.TitleTextStyle, title);
}

TEST_F(TextStyleTest, OnTheFiltersPageOkChangesNoText) {
    // The whole option state is copied first, to compare three styles after OK on tab 1.
    const OptionState before = Shared().Options;
    Window().SSTab1.SetTab(1);
    Window().Command2.click();
    Choose(Dialog().List3, "14");
    Dialog().Command1(0).click();
    EXPECT_EQ(Shared().Options.TitleTextStyle, before.TitleTextStyle);
    EXPECT_EQ(Shared().Options.DataScreenTextStyle, before.DataScreenTextStyle);
    EXPECT_EQ(Shared().Options.FooterTextStyle, before.FooterTextStyle);
}

TEST_F(TextStyleTest, AFontNotInstalledShowsArialOrTheFirstFontAsRegular) {
    Shared().Options.EditTextStyle = {"no such font", 9, true, false};
    // The font list is filled before the style is loaded, as the style is shown from the installed
    // fonts.
    FillTextFormatFontList();
    LoadTextStyleIntoDialog();
    // Arial stands in for the missing font and the bold setting stays; size 9 shows as 8.
    EXPECT_EQ(Dialog().Label5.Caption(), "Arial");
    EXPECT_EQ(Dialog().Label4.Caption(), "Bold");
    EXPECT_EQ(Dialog().Label6.Caption(), "8");

    // Without Arial the first font in sorted order is shown, Courier and not Zapf, and the style
    // falls back to Regular.
    Fonts({"Zapf", "Courier"});
    FillTextFormatFontList();
    LoadTextStyleIntoDialog();
    EXPECT_EQ(Dialog().Label5.Caption(), "Courier");
    EXPECT_EQ(Dialog().Label4.Caption(), "Regular");
    EXPECT_TRUE(Dialog().Label7.FontName() == "Courier");
}

TEST_F(TextStyleTest, TheLayoutKeepsTheEditedStyleWhateverGetsTheFocus) {
    // The footer style is made distinct, so that taking it over by mistake would show.
    Shared().Options.FooterTextStyle = {"courier", 14, true, false};
    Window().Text3.SetFocus();
    const TextStyle edited = Shared().Options.EditTextStyle;
    // This moves the focus to the footer box whenever pending events run, so the layout has to
    // keep the edited style through a focus change.
    Platform().events->EveryRun([](int) { F_ReportGenerator().Text4.SetFocus(); });
    LayoutReportWindow();
    EXPECT_TRUE(Window().Text4.HasFocus());
    EXPECT_EQ(Shared().Options.EditTextStyle, edited);
}

}  // namespace
}  // namespace kv::test
