// The program's windows as declared: the controls and menu items other code reaches by name,
// the control arrays' bounds, the option menus' structure and check marks, and the places
// that the layout code relies on.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_preds.h"
#include "forms/f_report_generator.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "forms/tool_pictures.h"
#include "platform/window_system.h"

namespace kv {
namespace {

// Loads the program's windows on a headless window system and compares their design with what the
// rest of the code counts on. A test calls a window's function, such as F_MAIN1(), which loads the
// window and gives a reference to it. The test then reads controls and menu items through that
// reference, or looks them up as text among the entries of the registry. Each test has its own
// clock, platform and registry. Places and sizes are in twips, and a control's place counts from
// its container's corner.
class WindowDeclarations : public ::testing::Test {
  protected:
    // "Kind name(index)" of every control of the loaded window of that name.
    std::set<std::string> EntriesOf(const std::string& formName) const {
        std::set<std::string> seen;
        // The registry lists the controls of all loaded windows together, so the window's name has
        // to filter them. A window that isn't loaded gives an empty set rather than an error, and
        // every lookup in it then fails.
        for (const ControlEntry& entry : registry.Entries()) {
            if (entry.form->Name() == formName) {
                seen.insert(std::string(entry.kind) + " " + entry.name + "(" +
                            std::to_string(entry.index) + ")");
            }
        }
        return seen;
    }

    // The order of these members matters: the window system uses the clock, the platform scope
    // takes the window system's services, and the forms scope takes the registry. Members are
    // destroyed in reverse, so each scope ends before what it was built from.
    FakeClock clock{45000};
    HeadlessWindowSystem windows{clock};
    PlatformScope platform{windows.Services()};
    FormsRegistry registry;
    FormsScope scope{registry};
};

TEST_F(WindowDeclarations, NewWindowsLoadUnderTheirNamesWithWhatOtherCodeReaches) {
    // These calls are made for their effect alone: each one loads its window, which the lookups
    // below depend on.
    F_Summary();
    F_ReportGenerator();
    F_PREDS();
    F_NOTES();
    for (const char* name : {"F_Summary", "F_ReportGenerator", "F_PREDS", "F_NOTES"}) {
        EXPECT_NE(registry.FindLoaded(name), nullptr) << name;
    }
    const std::map<std::string, std::vector<std::string>> expected = {
        {"F_Summary",
         {"StatusBar StatusBar1(-1)", "Menu m2_DollarSign(-1)", "Menu m2_Euro(-1)",
          "Menu m2_Pounds(-1)", "Menu m2_CurrencySymbolCharacter(-1)", "Menu m2_NoCurrency(-1)",
          "Menu m2_CurrencySymbolBefore(-1)", "Menu m2_CurrencySymbolAfterValue(-1)",
          "Menu m2_Timeline(-1)", "Menu m2_TimelineResources(-1)",
          "Menu m2_TimelineResourcesByTask(-1)", "Menu m2_ShowHintBar(-1)",
          "Menu m2_ResourceLevelingEnabled(-1)", "Menu m2_IndicateFileInUse(-1)",
          "Menu m2_AutomaticDataBackup(-1)"}},
        {"F_ReportGenerator", {"ComboBox Combo2(-1)", "CheckBox Check6(-1)"}},
    };
    for (const auto& [form, names] : expected) {
        // The lookup compares whole strings, so a control that keeps its name but changes its kind
        // or gains an index counts as lacking. Index -1 marks a control outside any array. Further
        // controls in the window do no harm.
        const std::set<std::string> seen = EntriesOf(form);
        for (const std::string& name : names) {
            EXPECT_TRUE(seen.count(name)) << form << " lacks " << name;
        }
    }
}

TEST_F(WindowDeclarations, TimelineWindowCarriesTheOptionCopiesTheSettingsSet) {
    F_Timeline2();
    // The comparison respects case: this window spells m3_Dollarsign with a small s, while the
    // main and summary windows have m1_DollarSign and m2_DollarSign.
    const std::set<std::string> seen = EntriesOf("F_Timeline2");
    for (const char* name : {"m3_Dollarsign",
                             "m3_Euro",
                             "m3_Pounds",
                             "m3_CurrencySymbolCharacter",
                             "m3_NoCurrency",
                             "m3_CurrencySymbolBefore",
                             "m3_CurrencySymbolAfterValue",
                             "m3_TimelineTasks",
                             "m3_ResourcesSummary",
                             "m3_ResourcesByTask",
                             "m3_NormalCriticalPath",
                             "m3_MarkAllCritical",
                             "m3_AllNonCritical",
                             "m3_MarkImportant",
                             "m3_ResourceLevelingEnabled",
                             "m3_IndicateFileInUse",
                             "m3_MarkCompletion",
                             "m3_ShowTaskDescription",
                             "m3_ShowTaskStartEnd",
                             "m3_ShowTaskDuration",
                             "m3_ShowTaskNotes",
                             "m3_DisplaySummaryInformation",
                             "m3_TaskStyleNumbers",
                             "m3_TaskStyleOutline",
                             "m3_TaskStyleOutlineIndented",
                             "m3_Open",
                             "m3_Save",
                             "m3_SaveAs"}) {
        EXPECT_TRUE(seen.count(std::string("Menu ") + name + "(-1)")) << name;
    }
    // These two buttons belong to an array, so their entries carry the index 1 or 2 instead of -1.
    EXPECT_TRUE(seen.count("CommandButton PB1(1)"));
    EXPECT_TRUE(seen.count("CommandButton PB1(2)"));
}

TEST_F(WindowDeclarations, MainWindowArraysSpanTheirIndexes) {
    F_MAIN1Form& main = F_MAIN1();
    struct Bounds {
        const char* name;
        int lower;
        int upper;
        int count;
    };
    const Bounds rows[] = {
        {"PB1", main.PB1.LBound(), main.PB1.UBound(), main.PB1.Count()},
        {"Picture10", main.Picture10.LBound(), main.Picture10.UBound(), main.Picture10.Count()},
        {"Command2", main.Command2.LBound(), main.Command2.UBound(), main.Command2.Count()},
        {"Command10", main.Command10.LBound(), main.Command10.UBound(), main.Command10.Count()},
        {"Picture15", main.Picture15.LBound(), main.Picture15.UBound(), main.Picture15.Count()},
        {"Picture17", main.Picture17.LBound(), main.Picture17.UBound(), main.Picture17.Count()},
        {"Command11", main.Command11.LBound(), main.Command11.UBound(), main.Command11.Count()},
        {"CommandT2", main.CommandT2.LBound(), main.CommandT2.UBound(), main.CommandT2.Count()},
        {"PicturePattern1", main.PicturePattern1.LBound(), main.PicturePattern1.UBound(),
         main.PicturePattern1.Count()},
    };
    const std::map<std::string, std::pair<int, int>> expected = {
        {"PB1", {0, 13}},      {"Picture10", {0, 23}}, {"Command2", {0, 2}},
        {"Command10", {0, 2}}, {"Picture15", {0, 1}},  {"Picture17", {0, 1}},
        {"Command11", {0, 2}}, {"CommandT2", {0, 11}}, {"PicturePattern1", {0, 7}},
    };
    for (const Bounds& row : rows) {
        // A row without an entry in the map makes at() throw, so an array added to the rows needs
        // its expected bounds too.
        const auto [lower, upper] = expected.at(row.name);
        EXPECT_EQ(row.lower, lower) << row.name;
        EXPECT_EQ(row.upper, upper) << row.name;
        // Bounds alone would miss an absent element in the middle. PB1 runs from 0 to 13 and must
        // count 14; without one inner button the bounds would stay the same but the count would be
        // 13.
        EXPECT_EQ(row.count, upper - lower + 1) << row.name << " has a gap";
    }
    // The registry lists every element under its index.
    const std::set<std::string> seen = EntriesOf("F_MAIN1");
    // The last index of an array must be listed, and for Picture10 the first index beyond it must
    // not be.
    EXPECT_TRUE(seen.count("CommandButton PB1(13)"));
    EXPECT_TRUE(seen.count("PictureBox Picture10(23)"));
    EXPECT_FALSE(seen.count("PictureBox Picture10(24)"));
}

// The menu under an item as an outline: one line per item, two blanks per level.
std::string Outline(const MenuItem& menu, int depth = 0) {
    // The menu passed in isn't named itself; the text starts with its children. An item without
    // children yields an empty string, which ends the recursion.
    std::string text;
    for (const MenuItem* item : menu.Items()) {
        // Each item is followed at once by its own submenu, one level deeper, so the text keeps
        // the menu's order. An item at depth 2, such as m1_Euro, gets four blanks.
        text += std::string(depth * 2, ' ') + item->Name() + "\n" + Outline(*item, depth + 1);
    }
    return text;
}

TEST_F(WindowDeclarations, OptionsMenuHasItsItemsInTheirSubmenus) {
    // One comparison covers names, order and nesting, so moving an item means moving its line
    // here. Visibility plays no part: m1_DatePicker is listed although the next test expects it to
    // be out of the user's reach.
    EXPECT_EQ(Outline(F_MAIN1().m1_Options),
              "m1_overall\n"
              "  m1_Calendar\n"
              "  m1_TaskNumberingStyle\n"
              "    m1_TaskStyleNumbers\n"
              "    m1_TaskStyleOutline\n"
              "    m1_TaskStyleOutlineIndented\n"
              "  m1_DatePicker\n"
              "  m1_CurrencySymbol\n"
              "    m1_DollarSign\n"
              "    m1_Euro\n"
              "    m1_Pounds\n"
              "    m1_CurrencySymbolCharacter\n"
              "    m1_NoCurrency\n"
              "    m1CurrencySep1\n"
              "    m1_CurrencySymbolBefore\n"
              "    m1_CurrencySymbolAfterValue\n"
              "  m1_CP\n"
              "    m1_CP_Normal\n"
              "    m1_CP_AllCritical\n"
              "    m1_CP_NonCritical\n"
              "    m1_IndicateImportant\n"
              "  m1_ResourceLevelingEnabled\n"
              "  m1_ASAP\n"
              "  m1_ClearHistory\n"
              "  m1_ShowHintBar\n"
              "  m1_AutoReposition\n"
              "  m1_AutoLink\n"
              "  m1_IndicateFileInUse\n"
              "m1_TimeSheetOptions\n"
              "  m1_TimelineDisplaySummaryInformation\n"
              "  m1_TimelineShowTaskDescription\n"
              "  m1_TimelineShowTaskStartEnd\n"
              "  m1_TimelineShowTaskDuration\n"
              "  m1_TimelineShowTaskNotes\n"
              "  m1_TimeSheetOptionsSep\n"
              "  m1_TimeSheetMarkCompletion\n"
              "  m1_MarkImportant\n"
              "  m1_AutoFitTimeSheetLegend\n"
              "m1_EntryViewOptions\n"
              "  m1_MarkEntryCompletion\n"
              "  m1_InfoBox\n"
              "    m1_InfoDescription\n"
              "    m1_InfoStartDate\n"
              "    m1_InfoStartDateAndTime\n"
              "    m1_InfoEndDate\n"
              "    m1_InfoEndDateAndTime\n"
              "    m1_InfoDuration\n"
              "    m1_InfoPercentComplete\n"
              "  m1_ShowNetworkDiagram\n"
              "  m1_OutlinePrintHours\n"
              "m1_PertChart1\n"
              "  m1_MarkPertCompletion\n"
              "  m1_PertLargeFonts\n"
              "m1_GanttChartOptions\n"
              "  M1_TimeScale\n"
              "  m1_MarkGanttCompletion\n"
              "  m1_GanttLargeFonts\n"
              "m1_OptionsSep\n"
              "m1_toolbox\n");
}

TEST_F(WindowDeclarations, OptionsMenuOffersOnlyWhatTheUserMayChoose) {
    F_MAIN1Form& main = F_MAIN1();
    // The window is shown and enabled before the items are asked, so that its own state can't be
    // the reason an item is out of reach.
    main.Show();
    main.SetEnabled(true);
    // Hidden or disabled at design: the user never reaches these.
    for (MenuItem* never :
         {&main.m1_DatePicker, &main.m1_ClearHistory, &main.m1_AutoLink, &main.m1_InfoDescription,
          &main.m1_ShowNetworkDiagram, &main.m1_TimelineShowTaskNotes, &main.m1_toolbox}) {
        EXPECT_FALSE(never->Reachable()) << never->Name();
    }
    for (MenuItem* offered : {&main.m1_CP_Normal, &main.m1_ShowHintBar, &main.m1_InfoStartDate,
                              &main.m1_PertLargeFonts, &main.m1_DollarSign}) {
        // m1_InfoStartDate shares its submenu with m1_InfoDescription, which must be unreachable.
        // The two opposite answers show that an item's own state counts, not just that of the
        // menus above it.
        EXPECT_TRUE(offered->Reachable()) << offered->Name();
    }
    EXPECT_TRUE(main.m1CurrencySep1.IsSeparator());
    // The blank at the end of the caption is part of the comparison.
    EXPECT_EQ(main.m1_CurrencySymbolCharacter.Caption(), "Select A Character ");
}

// Within each group the settings treat as "one of", a window starts with exactly one mark.
TEST_F(WindowDeclarations, EachExclusiveOptionGroupStartsWithExactlyOneMark) {
    F_MAIN1Form& main = F_MAIN1();
    F_SummaryForm& summary = F_Summary();
    F_Timeline2Form& timeline = F_Timeline2();
    // The same choices appear in up to three windows, as m1_, m2_ and m3_ items, and each window's
    // copy forms a group of its own. A choice added to one of these menus belongs in its group
    // here, or a second mark on it would go unnoticed.
    const std::vector<std::vector<const MenuItem*>> groups = {
        {&main.m1_DollarSign, &main.m1_Euro, &main.m1_Pounds, &main.m1_CurrencySymbolCharacter,
         &main.m1_NoCurrency},
        {&summary.m2_DollarSign, &summary.m2_Euro, &summary.m2_Pounds,
         &summary.m2_CurrencySymbolCharacter, &summary.m2_NoCurrency},
        {&timeline.m3_Dollarsign, &timeline.m3_Euro, &timeline.m3_Pounds,
         &timeline.m3_CurrencySymbolCharacter, &timeline.m3_NoCurrency},
        {&main.m1_CurrencySymbolBefore, &main.m1_CurrencySymbolAfterValue},
        {&summary.m2_CurrencySymbolBefore, &summary.m2_CurrencySymbolAfterValue},
        {&timeline.m3_CurrencySymbolBefore, &timeline.m3_CurrencySymbolAfterValue},
        {&main.m1_TimeSheetTasks, &main.m1_TimeSheetResources, &main.m1_TimeSheetResourcesByTask},
        {&summary.m2_Timeline, &summary.m2_TimelineResources, &summary.m2_TimelineResourcesByTask},
        {&timeline.m3_TimelineTasks, &timeline.m3_ResourcesSummary, &timeline.m3_ResourcesByTask},
        {&main.m1_CP_Normal, &main.m1_CP_AllCritical, &main.m1_CP_NonCritical,
         &main.m1_IndicateImportant},
        {&timeline.m3_NormalCriticalPath, &timeline.m3_MarkAllCritical, &timeline.m3_AllNonCritical,
         &timeline.m3_MarkImportant},
        {&main.m1_TaskStyleNumbers, &main.m1_TaskStyleOutline, &main.m1_TaskStyleOutlineIndented},
        {&timeline.m3_TaskStyleNumbers, &timeline.m3_TaskStyleOutline,
         &timeline.m3_TaskStyleOutlineIndented},
    };
    for (const auto& group : groups) {
        int marked = 0;
        for (const MenuItem* item : group) {
            // Counting the marks catches both ways to go wrong: a sum of 0 means that nothing is
            // chosen, a sum of 2 that two exclusive options are. The first item's name identifies
            // the group in the message.
            marked += item->Checked() ? 1 : 0;
        }
        EXPECT_EQ(marked, 1) << "group of " << group.front()->Name();
    }
}

// A control's place as the layout code sees it: relative to its container.
bool LiesWithin(const Control& inner, const Control& outer) {
    // The outer control's own Left and Top don't enter the sum, so the answer means something only
    // when outer is the container of inner. Touching the far edge still counts as inside: a
    // control at 60 with a width of 615 fits a container 675 wide.
    return inner.Left() >= 0 && inner.Top() >= 0 && inner.Left() + inner.Width() <= outer.Width() &&
           inner.Top() + inner.Height() <= outer.Height();
}

TEST_F(WindowDeclarations, TaskFieldBarAndAsapPanelFitTheirContainers) {
    F_MAIN1Form& main = F_MAIN1();
    // Held below the bar's height, out of sight: the notes icon stands for the button.
    const std::set<const Control*> below = {&main.Label9, &main.Label13, &main.Command4(0)};
    int inBar = 0;
    for (Control* control : main.Controls()) {
        if (control->Container() == &main.Picture2) {
            ++inBar;
            // Both sides are yes or no, so this checks two rules at once: a control in the set
            // must not fit the bar, and any other control in the bar must.
            EXPECT_EQ(LiesWithin(*control, main.Picture2), !below.contains(control))
                << control->Name();
        }
        if (control->Container() == &main.Picture18) {
            EXPECT_TRUE(LiesWithin(*control, main.Picture18)) << control->Name();
        }
    }
    // Without a minimum count, the loop would also pass if no control had Picture2 as its
    // container.
    EXPECT_GT(inBar, 20);
    for (const Control* control : below) {
        // Failing to fit could also mean sticking out sideways. This makes sure that the three
        // controls start at or below the bar's lower edge, where no part of them shows.
        EXPECT_GE(control->Top(), main.Picture2.Height()) << control->Name();
    }
    // Tool strip and task field bar end where the view area begins.
    EXPECT_EQ(main.Picture8.Height() + main.Picture2.Height(), 1275);
    // With the sum of the two heights fixed at 1275, a taller tool strip means moving the task
    // field bar down and making it shorter by the same amount.
    EXPECT_EQ(main.Picture2.Top(), main.Picture8.Height());
}

TEST_F(WindowDeclarations, TheFieldBarCaptionsItsBoxesInTwoRows) {
    F_MAIN1Form& main = F_MAIN1();
    // The rows start at 60 and 420 and the captions are 255 high, so the upper ones end at 315 and
    // leave 105 twips free before the lower row.
    const struct {
        const Label& caption;
        const char* text;
        int left;
        int top;
        int width;
        const Control& box;
    } rows[] = {{main.Label14, "Task # :", 60, 60, 615, main.Label15},
                {main.Label6, "Duration :", 1830, 60, 735, main.Text5},
                {main.Label7, "Start:", 3900, 60, 765, main.Text6},
                {main.Label8, "End :", 6750, 60, 435, main.Text7},
                {main.Label3, "Description :", 60, 420, 915, main.Text4}};
    for (const auto& row : rows) {
        // The checks below carry no message of their own; the trace adds the caption's text to
        // each failure.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.caption.Container(), &main.Picture2);
        EXPECT_EQ(row.caption.Caption(), row.text);
        EXPECT_EQ(row.caption.Left(), row.left);
        EXPECT_EQ(row.caption.Top(), row.top);
        EXPECT_EQ(row.caption.Width(), row.width);
        EXPECT_EQ(row.caption.Height(), 255);
        // The captioned box follows on the same row.
        EXPECT_EQ(row.box.Container(), &main.Picture2);
        EXPECT_EQ(row.box.Top(), row.top);
        // The box may touch its caption but not cover it. "Duration :" ends at 1830 + 735 = 2565,
        // so Text5 must start there or further right.
        EXPECT_GE(row.box.Left(), row.caption.Left() + row.caption.Width());
    }
}

TEST_F(WindowDeclarations, OnlyTheFirstTwelveIconsLieInTheVisibleStrip) {
    F_MAIN1Form& main = F_MAIN1();
    for (PictureBox* icon : main.Picture10.Elements()) {
        EXPECT_EQ(icon->Container(), &main.Picture8);
        // Comparing two conditions checks both directions: icons 0 to 11 must start above the
        // strip's lower edge, and icons from 12 on must start at or below it.
        EXPECT_EQ(icon->Top() < main.Picture8.Height(), icon->Index() < 12) << icon->Index();
    }
    // The commandless twins share their partners' places.
    for (auto [twin, partner] : {std::pair{3, 2}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}) {
        // Both icons of a pair have an index below 12, so they lie in the visible strip, and the
        // same Left puts one over the other.
        EXPECT_EQ(main.Picture10(twin).Left(), main.Picture10(partner).Left()) << twin;
    }
}

TEST_F(WindowDeclarations, EveryButtonAndIconOfTheToolStripShowsItsOwnPicture) {
    F_MAIN1Form& main = F_MAIN1();
    std::vector<std::pair<std::string, Picture>> shown;
    for (int index : {8, 9, 10, 11, 12}) {
        shown.emplace_back("PB1(" + std::to_string(index) + ")", main.PB1(index).GetPicture());
    }
    // The icons 3, 4, 6, 8 and 10 are left out because their pictures are made from their
    // partners' and are checked at the end of the test.
    for (int index : {0, 1, 2, 5, 7, 9, 11}) {
        shown.emplace_back("Picture10(" + std::to_string(index) + ")",
                           main.Picture10(index).GetPicture());
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(shown[i].second.Empty()) << shown[i].first;
        // Starting at i + 1 skips comparing a picture with itself and takes each pair once, which
        // makes 66 comparisons for the 12 pictures.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_NE(shown[i].second, shown[j].second) << shown[i].first << shown[j].first;
        }
    }
    // A twin under its partner shows the picture greyed where the partner is hidden.
    for (auto [twin, partner] : {std::pair{3, 2}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}) {
        // The twin's picture has to equal the result of GreyedPicture exactly, so a new picture
        // for a partner needs its greyed form on the twin as well.
        EXPECT_EQ(main.Picture10(twin).GetPicture(),
                  GreyedPicture(main.Picture10(partner).GetPicture()))
            << twin;
    }
}

TEST_F(WindowDeclarations, TheToolStripsShownControlsLieSideBySideWithinIt) {
    F_MAIN1Form& main = F_MAIN1();
    std::vector<const Control*> shown;
    for (const Control* control : main.Controls()) {
        // Icons 12 to 23 lie below the strip's height.
        if (control->Container() == &main.Picture8 && control->Visible() &&
            control->Top() < main.Picture8.Height()) {
            shown.push_back(control);
            // The condition above looks only at the top edge. A control that starts inside the
            // strip but reaches below it is therefore collected, and fails here.
            EXPECT_TRUE(LiesWithin(*control, main.Picture8))
                << control->Name() << "(" << control->Index() << ")";
        }
    }
    // The minimum keeps the pair check below from passing merely because the conditions let too
    // few controls through.
    EXPECT_GE(shown.size(), 20u);
    // Neighbours may share their edge pixel, as the percent box and its "%" do.
    const auto overlap = [](const Control& a, const Control& b) {
        constexpr int kPixel = 15;
        // The pixel of tolerance applies sideways only. Take a control at 0 that is 300 wide: a
        // neighbour at 285 passes, since 285 + 15 is not less than 300, but one at 270 overlaps.
        // Vertically, controls may touch but not share a pixel.
        return a.Left() + kPixel < b.Left() + b.Width() &&
               b.Left() + kPixel < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
               b.Top() < a.Top() + a.Height();
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        // The overlap test gives the same answer in either order, so each pair needs checking only
        // once.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(overlap(*shown[i], *shown[j]))
                << shown[i]->Name() << "(" << shown[i]->Index() << ") " << shown[j]->Name() << "("
                << shown[j]->Index() << ")";
        }
    }
}

TEST_F(WindowDeclarations, ScrollOverlaysLieOverTheNativeBarsWithArrowImagesOverArrows) {
    F_MAIN1Form& main = F_MAIN1();
    // Gathers the parts of one scroll bar, so that the vertical and the horizontal one go through
    // the same checks. The members are references, so the checks read the window's own controls.
    struct Overlay {
        const ScrollBar& native;
        const PictureBox& track;
        const ControlArray<CommandButton>& buttons;
        const ControlArray<PictureBox>& images;
    };
    for (const Overlay& overlay :
         {Overlay{main.VScroll1, main.Picture14, main.Command2, main.Picture15},
          Overlay{main.HScroll1, main.Picture16, main.Command10, main.Picture17}}) {
        const std::string name = overlay.track.Name();
        // The track must match the native bar in all four values, so moving or resizing one at
        // design means doing the same to the other.
        EXPECT_EQ(overlay.track.Left(), overlay.native.Left()) << name;
        EXPECT_EQ(overlay.track.Top(), overlay.native.Top()) << name;
        EXPECT_EQ(overlay.track.Width(), overlay.native.Width()) << name;
        EXPECT_EQ(overlay.track.Height(), overlay.native.Height()) << name;
        // The native bar is hidden at the start, which leaves the track and its buttons as what
        // the user sees in that place.
        EXPECT_FALSE(overlay.native.Visible()) << name;
        for (const CommandButton* button : overlay.buttons.Elements()) {
            EXPECT_EQ(button->Container(), &overlay.track);
            EXPECT_TRUE(LiesWithin(*button, overlay.track)) << name << button->Index();
        }
        // Indexes 0 and 1 are the arrows, and each image is paired with the button of the same
        // index. Button 2 is the thumb and has no image.
        for (int index : {0, 1}) {
            const PictureBox& image = overlay.images(index);
            const CommandButton& arrow = overlay.buttons(index);
            EXPECT_EQ(image.Container(), &overlay.track);
            EXPECT_EQ(image.Left(), arrow.Left()) << name << index;
            EXPECT_EQ(image.Top(), arrow.Top()) << name << index;
            EXPECT_EQ(image.Width(), arrow.Width()) << name << index;
            EXPECT_EQ(image.Height(), arrow.Height()) << name << index;
        }
        // The thumb starts right after the first arrow.
        const CommandButton& first = overlay.buttons(0);
        const CommandButton& thumb = overlay.buttons(2);
        // Adding Left and Top lets one formula serve both directions. With the first arrow at 0,
        // 0, the thumb lies at 0, 250 in the vertical bar or at 250, 0 in the horizontal one, and
        // both add up to 250.
        EXPECT_EQ(thumb.Left() + thumb.Top(), first.Left() + first.Top() + 250) << name;
    }
}

TEST_F(WindowDeclarations, UnloadingTheMainWindowPutsTheAsapChoicesBack) {
    F_MAIN1Form& main = F_MAIN1();
    // The list is emptied and a button shown first, so that the window differs from its design and
    // the checks at the end can tell whether loading it again restored both.
    main.Combo1.Clear();
    main.PB1(0).SetVisible(true);
    // If the window refused to unload, the next call would not load it afresh and the checks below
    // would say nothing about reloading, so the test stops here.
    ASSERT_TRUE(main.Unload());
    F_MAIN1();
    // The checks go on using the reference taken before the unload, so they rely on the window
    // object staying in place while its controls are set up again. The count must be right before
    // an entry is read by its index.
    ASSERT_EQ(main.Combo1.ListCount(), 5);
    EXPECT_EQ(main.Combo1.List(1), "New Tasks are ALAP");
    EXPECT_EQ(main.Combo1.ListIndex(), 0);
    EXPECT_FALSE(main.PB1(0).Visible());
}

}  // namespace
}  // namespace kv
