/*
 * Lays out the project summary window before it is used: toolbar, hint bar, three frames and the
 * menus. The controls and the menu tree are already built by the member initializers in the class,
 * so this code only gives them places, captions, colours and starting states. The constructor sets
 * up the window itself and then runs four Design methods, one per frame and one for the menus. The
 * small Place helpers attach a control to its frame and position it there.
 */
#include "forms/f_summary.h"

#include <iterator>
#include <string>

#include "platform/look.h"

namespace kv {

namespace {

constexpr Color kTitleEditorYellow = Rgb(255, 255, 128);
constexpr Color kSystemBoxColor = SystemColor(4);
// Tops of the four rows in the information frame, shared by a row's name, editor and value so they
// stay level. The step of 420 leaves 45 between boxes 375 high, and the last row ends at 2115,
// just above the line at 2160.
constexpr int kFieldTops[] = {480, 900, 1320, 1740};

// Keeps the label's present width and height, so callers first set the size with Move(0, 0, width,
// height). Label5 is sized 420 by 255 that way and then placed at 60, 300, which ends it at 480,
// where Text6 begins.
void PlaceLabel(Label& label, Control& frame, double left, double top, const char* caption) {
    label.SetContainer(&frame);
    label.Move(left, top, label.Width(), label.Height());
    label.SetCaption(caption);
}

// The height and back colour are fixed here, so a box that needs another colour must set it after
// this call, as Text11 does.
void PlaceBox(TextBox& box, Control& frame, double left, double top, double width) {
    box.SetContainer(&frame);
    box.Move(left, top, width, 315);
    box.SetBackColor(kSystemBoxColor);
}

// Takes two end points, not a width and height: equal y values give a horizontal line, equal x
// values a vertical one.
void PlaceLine(Line& line, Control& frame, double x1, double y1, double x2, double y2) {
    line.SetContainer(&frame);
    line.SetX1(x1);
    line.SetY1(y1);
    line.SetX2(x2);
    line.SetY2(y2);
}

}  // namespace

F_SummaryForm::F_SummaryForm() : Form("F_Summary") {
    SetCaption("Project Summary");
    Move(0, 0, 9600, 7200);
    SetMainWindow(true);
    SetKeyPreview(true);
    SetFontName("MS Sans Serif");
    SetFontSize(8.25);

    Toolbar1.Move(0, 0, 9480, 450);
    struct ToolButton {
        const char* caption;
        const char* key;
        const char* toolTip;
    };
    // Buttons are added in table order. The key is separate from the caption and not always its
    // lower-case form: Costs has the key "cost". Code that tells buttons apart by key has to spell
    // it as here.
    const ToolButton buttons[] = {{"Open", "open", "Open"},
                                  {"Save", "save", "Save"},
                                  {"Print", "print", "Print Reports"},
                                  {"", "", ""},
                                  {"Costs", "cost", "Assign Resources, Costs to Selected Project"},
                                  {"Resources", "resources", "Create a Project-Wide Resource List"},
                                  {"Calendar", "calendar", "Set Working Calendar"},
                                  {"", "", ""},
                                  {"Summary", "summary", "Summary View - All Projects"},
                                  {"Outline", "outline", "Detail Project Schedule"},
                                  {"PERT", "pert", "Pert Chart"},
                                  {"Timeline", "timeline", "Timeline"},
                                  {"", "", ""},
                                  {"Help", "help", "Help"}};
    for (const ToolButton& button : buttons) {
        Toolbar1.AddButton(button.caption, button.key, button.toolTip);
    }
    StatusBar1.Move(0, 6465, 9480, 375);

    // None of these four methods reads anything another one sets; each handles its own controls or
    // menu items.
    DesignScheduleFrame();
    DesignInformationFrame();
    DesignListFrame();
    DesignMenus();
}

// Fills one row from left to right, with the boxes at top 270 and most captions at 300 to sit
// level with their text. The last item ends at 8940 + 195 = 9135, inside the frame's width of
// 9195, so widening one item means moving those to its right.
void F_SummaryForm::DesignScheduleFrame() {
    Frame3.Move(60, 480, 9195, 735);
    Frame3.SetCaption("Schedule of Selected Project");
    Label5.Move(0, 0, 420, 255);
    PlaceLabel(Label5, Frame3, 60, 300, "Start :");
    PlaceBox(Text6, Frame3, 480, 270, 1095);
    PlaceBox(Text9, Frame3, 1680, 270, 885);
    Label11.Move(0, 0, 675, 255);
    PlaceLabel(Label11, Frame3, 2700, 300, "Duration:");
    Label11.SetAlignment(Alignment::Right);
    PlaceBox(Text7, Frame3, 3420, 270, 795);
    Label12.Move(0, 0, 495, 255);
    PlaceLabel(Label12, Frame3, 4260, 300, "Days");
    Label6.Move(0, 0, 375, 255);
    PlaceLabel(Label6, Frame3, 4800, 300, "End;");
    Label6.SetAlignment(Alignment::Right);
    PlaceBox(Text8, Frame3, 5220, 270, 1155);
    PlaceBox(Text10, Frame3, 6420, 270, 885);
    // Placed by hand because PlaceBox accepts only a TextBox; the height and colour repeat what
    // that helper uses.
    Combo1.SetContainer(&Frame3);
    Combo1.Move(7380, 270, 675, 315);
    Combo1.SetBackColor(kSystemBoxColor);
    // Wider than 795 so the caption fits without a border of its own.
    PlaceBox(Text11, Frame3, 8040, 300, 870);
    // Must follow PlaceBox, which would otherwise put the box colour back. The button-face colour
    // makes this text box look like a caption.
    Text11.SetBackColor(kButtonFace);
    Text11.SetText("%Complete");
    Label3.Move(0, 0, 195, 315);
    PlaceLabel(Label3, Frame3, 8940, 300, "!");
    Label3.SetBorderStyle(BorderStyle::FixedSingle);
    Label3.SetAlignment(Alignment::Center);
    Label3.SetFontBold(true);
}

void F_SummaryForm::DesignInformationFrame() {
    Frame2.Move(4020, 1200, 5475, 5235);
    Frame2.SetCaption("Information on Selected Project");
    const char* names[] = {"Account: ", "Priority :", "", ""};
    // The bound of 4 must match both names and kFieldTops, since a larger one would read past
    // their ends.
    for (int i = 0; i < 4; ++i) {
        Label& name = Label9.AddDesignElement(i);
        name.SetContainer(&Frame2);
        name.Move(60, kFieldTops[i], 1515, 315);
        name.SetAlignment(Alignment::Right);
        name.SetCaption(names[i]);
        TextBox& editor = Text4.AddDesignElement(i);
        editor.SetContainer(&Frame2);
        // The editor covers most of its name label, which spans 60 to 1575 in the same row, so it
        // starts hidden to leave the name readable.
        editor.Move(120, kFieldTops[i], 1575, 375);
        editor.SetBackColor(kButtonFace);
        editor.SetVisible(false);
        TextBox& value = Text3.AddDesignElement(i);
        value.SetContainer(&Frame2);
        value.Move(1680, kFieldTops[i], 3615, 375);
    }
    PlaceLine(Line2, Frame2, 60, 2160, 5400, 2160);
    Label2.Move(0, 0, 855, 255);
    PlaceLabel(Label2, Frame2, 120, 2280, "Comments;");
    Text2.SetContainer(&Frame2);
    Text2.Move(120, 2520, 5235, 2595);
    Text2.SetMultiLine(true);
}

void F_SummaryForm::DesignListFrame() {
    Frame1.Move(0, 1200, 3975, 5235);
    Frame1.SetCaption("List of Projects");
    struct ListButton {
        int index;
        int left;
        int width;
        const char* caption;
        const char* toolTip;
    };
    // There is no element 3: the indexes go 0, 1, 2, 4, 5. Code that walks Command2 can't assume
    // consecutive numbers, and renumbering a row changes which button an index means.
    const ListButton buttons[] = {
        {0, 120, 480, "ADD", "Add A New Project"},
        {1, 600, 480, "DEL", "Delete  Selected Project"},
        {2, 1080, 1095, "TEMPLATES", "Export Selected Project"},
        {4, 2400, 480, "^ UP", "Move Entry Up In List (Decrease Number)"},
        {5, 2880, 480, "DN v", "Move Entry Down In List (Increase Number)"}};
    for (const ListButton& design : buttons) {
        CommandButton& button = Command2.AddDesignElement(design.index);
        button.SetContainer(&Frame1);
        button.Move(design.left, 300, design.width, 255);
        button.SetCaption(design.caption);
        button.SetToolTipText(design.toolTip);
    }
    // Lines at 240 and 600 enclose the button row, which spans 300 to 555. The upright ones at
    // 2280 and 3480 set the two move buttons apart from the rest.
    PlaceLine(Line1, Frame1, 60, 240, 3900, 240);
    PlaceLine(Line3, Frame1, 60, 600, 3900, 600);
    PlaceLine(Line4, Frame1, 2280, 270, 2280, 570);
    PlaceLine(Line5, Frame1, 3480, 270, 3480, 570);
    MSFlexGrid1.SetContainer(&Frame1);
    MSFlexGrid1.Move(120, 540, 3435, 2055);
    Text5.SetContainer(&Frame1);
    Text5.Move(1500, 1440, 1215, 285);
    Text5.SetBackColor(kTitleEditorYellow);
    Text5.SetFontBold(true);
    // Unlike the other controls in this method, Text1 gets no container and so stays on the form
    // itself.
    Text1.Move(900, 6120, 5535, 315);
    Text1.SetVisible(false);
}

// Sets only captions and starting states; which item hangs under which is decided by the parent
// passed to each MenuItem in the class.
void F_SummaryForm::DesignMenus() {
    m2_File.SetCaption("File");
    m2_New.SetCaption("New");
    m2_Open.SetCaption("Open");
    m2_Save.SetCaption("Save");
    m2_SaveAs.SetCaption("Save As");
    m2_Export.SetCaption("Export");
    m2_Spreadsheet.SetCaption("To Spreadsheet");
    m2_ExportToMPX.SetCaption("To Microsoft Project MPX");
    m2_ExportToSpreadsheet.SetCaption("To Microsoft Project Spreadsheet");
    m2_ExportToLPI.SetCaption("To Lattica Project Integration (LPI)");
    // Pointers let the loop treat four separate members as a list. Numbering starts at one, so n =
    // 0 gives "History1" and n = 3 gives "History4".
    MenuItem* history[] = {&m2_history1, &m2_history2, &m2_History3, &m2_History4};
    for (size_t n = 0; n < std::size(history); ++n) {
        history[n]->SetCaption("History" + std::to_string(n + 1));
    }
    m2_Exit.SetCaption("Exit");

    m2_view.SetCaption("View");
    m2_outline.SetCaption("Outline");
    m2_outline.SetVisible(false);
    m2_TimelineOverall.SetCaption("Timeline");
    m2_Timeline.SetCaption("Tasks");
    m2_Timeline.SetChecked(true);
    m2_TimelineResources.SetCaption("Resources Summary");
    m2_TimelineResourcesByTask.SetCaption("Resources By Task");

    m2_Options.SetCaption("Options");
    m2_OptionsOverall.SetCaption("Overall");
    m2_Calendar.SetCaption("Set Calendar");
    m2_ResourceLevelingEnabled.SetCaption("Resource Leveling");
    m2_CurrencySymbol.SetCaption("Currency Symbol");
    m2_DollarSign.SetCaption("Dollars");
    // The currency menu holds two independent choices, the symbol and its position. Each starts
    // with one item checked: Dollars here, and Before Value further down.
    m2_DollarSign.SetChecked(true);
    m2_Euro.SetCaption("Euro");
    m2_Pounds.SetCaption("Pounds");
    m2_CurrencySymbolCharacter.SetCaption("Select A Character");
    m2_NoCurrency.SetCaption("None");
    m2_CurrencySymbolBefore.SetCaption("Currency Symbol Before Value");
    m2_CurrencySymbolBefore.SetChecked(true);
    m2_CurrencySymbolAfterValue.SetCaption("Currency Symbol After Value");
    m2_ShowHintBar.SetCaption("Show Hint Bar");
    m2_ShowHintBar.SetChecked(true);
    m2_AutomaticDataBackup.SetCaption("Automatic Data Backup (Every 5 Minutes)");
    m2_AutomaticDataBackup.SetChecked(true);
    m2_AutomaticDataBackup.SetVisible(false);
    m2_AutomaticDataBackup.SetEnabled(false);
    m2_IndicateFileInUse.SetCaption("Indicate File In Use");

    m2_reports.SetCaption("Reports");
    m2_reportgenerator.SetCaption("Report Generator");
    m2_OrderTop.SetCaption("Sort");
    m1_SetOrder.SetCaption("Set Order of Projects In List");

    m2_Help.SetCaption("Help");
    m2_Contents.SetCaption("Kestrovan Help");
    m2_VideoTutorials.SetCaption("Video Tutorials");
    m2_QuickStart.SetCaption("Quick Start Information");
    m2_faq.SetCaption("Frequently Asked Questions");
    m2_DataRecovery.SetCaption("Data Recovery");
    m2_About.SetCaption("About");
}

}  // namespace kv
