/*
 * Builds the report window in five steps that the constructor runs in order. DesignStrip comes
 * first because it also gives SSTab1 its three tabs, on which the later steps put their pages.
 * Each page is a borderless picture box that holds controls of one tab; the "Filters" tab has two,
 * the reminder options and the general filters. Small helpers place and style the controls, and
 * several return the control so that one statement can go on to set what is special to it.
 */
#include "forms/f_report_generator.h"

#include "forms/tool_pictures.h"
#include "platform/look.h"

namespace kv {

namespace {

constexpr Color kPictureWhite = Rgb(255, 255, 255);

// The pages and the strip show the window's own colour under their controls.
void Page(PictureBox& page) {
    page.SetHasBorder(false);
    page.SetBackColor(kButtonFace);
}

// Returns the control under its own type C rather than a base, so a call can go straight on with a
// setter of that class, as in Place(Combo1, ...).SetStyle(...). Left and top count from the
// container's corner, not the window's.
template <class C>
C& Place(C& control, Control& container, double left, double top, double width, double height) {
    control.SetContainer(&container);
    control.Move(left, top, width, height);
    return control;
}

void Bold(Styled& control, double size = 8.25) {
    control.SetFontBold(true);
    control.SetFontSize(size);
}

// Creates the array element before placing it, so code that reaches a box by index must run after
// this call. The height is fixed at 255; only the width varies with the caption.
CheckBox& Box(ControlArray<CheckBox>& boxes, int index, Control& container, const char* caption,
              double left, double top, double width, bool ticked) {
    CheckBox& box = Place(boxes.AddDesignElement(index), container, left, top, width, 255);
    box.SetCaption(caption);
    box.SetValue(ticked ? CheckState::Checked : CheckState::Unchecked);
    return box;
}

// Unlike Box, it works on a label that already exists as a member. The default height suits one
// line; Label21 and the "Margins" heading pass their own.
Label& Text(Label& label, Control& container, const char* caption, double left, double top,
            double width, double height = 255) {
    Place(label, container, left, top, width, height);
    label.SetCaption(caption);
    return label;
}

}  // namespace

F_ReportGeneratorForm::F_ReportGeneratorForm() : Form("F_ReportGenerator") {
    SetCaption("Report Generator");
    SetBorderStyle(BorderStyle::FixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 9600, 7200);
    DesignStrip();
    DesignDataTab();
    DesignReminderOptions();
    DesignFilters();
    DesignLayoutTab();
}

void F_ReportGeneratorForm::DesignStrip() {
    Picture8.Move(0, 0, 9675, 675);
    Page(Picture8);
    struct Icon {
        int index;
        double left;
        const char* toolTip;
        ToolPicture picture;
    };
    // The button and its picture share one index, so file is 1 and print is 2 in both arrays. The
    // picture lies inside the button, 285 of its 375 wide, and carries the tool tip.
    for (const auto& [index, left, toolTip, picture] :
         {Icon{1, 60, "File Report as Text", ToolPicture::Save},
          Icon{2, 420, "Print Report", ToolPicture::Print}}) {
        CommandButton& button = Place(PB1.AddDesignElement(index), Picture8, left, 60, 375, 375);
        PictureBox& icon = Place(Picture10.AddDesignElement(index), button, 30, 30, 285, 285);
        icon.SetHasBorder(false);
        icon.SetToolTipText(toolTip);
        icon.SetPicture(DrawToolPicture(picture));
    }
    Text(Label5, Picture8, "Report;", 1260, 120, 795).SetAlignment(Alignment::Right);
    Bold(Label5, 9.75);
    Place(Combo1, Picture8, 2100, 120, 3375, 315).SetStyle(ComboStyle::DropdownList);
    Place(Command2, Picture8, 5640, 120, 1515, 435).SetCaption("Format Text");
    Bold(Command2, 9.75);
    CommandButton& done = Place(Command6.AddDesignElement(3), Picture8, 8460, 120, 795, 375);
    done.SetCaption("Done");
    Bold(done, 9.75);

    SSTab1.Move(50, 725, 9325, 6000);
    SSTab1.SetTabs(3);
    SSTab1.SetTabCaption(0, "Data");
    SSTab1.SetTabCaption(1, "Filters");
    SSTab1.SetTabCaption(2, "Layout");
}

void F_ReportGeneratorForm::DesignDataTab() {
    SSTab1.PutOnTab(0, Picture5);
    Picture5.Move(100, 500, 9025, 5300);
    Page(Picture5);
    Place(Text2, Picture5, 120, 60, 5715, 285).SetText("Enter Title Here");
    Box(Check7, 0, Picture5, "Include Title on Each Page", 6360, 60, 2355, true);
    Place(Line3, Picture5, 0, 0, 0, 0);
    Line3.SetX1(100);
    Line3.SetY1(480);
    Line3.SetX2(8525);
    Line3.SetY2(480);
    Place(Text3, Picture5, 120, 600, 5715, 1215).SetMultiLine(true);
    Text3.SetText("Enter Header Text Here");
    Place(Picture3, Picture5, 5880, 600, 2715, 1215).SetVisible(false);
    Picture3.SetBackColor(kButtonFace);
    Text(Label21, Picture3, "", 10, 10, 2695, 1195);
    Box(Check7, 1, Picture5, "Include Header on Each Page", 6300, 1860, 2595, true);
    Place(Line4, Picture5, 0, 0, 0, 0);
    Line4.SetX1(100);
    Line4.SetY1(2160);
    Line4.SetX2(8525);
    Line4.SetY2(2160);
    Place(Picture4, Picture5, 180, 2340, 7215, 4275).SetBackColor(kPictureWhite);
    // The bar ends at 2400 + 4455 = 6855, exactly where Command1 starts, so a change to one needs
    // a matching change to the other.
    Place(VScroll1, Picture5, 8340, 2400, 255, 4455);
    Place(Command1, Picture5, 8340, 6855, 255, 255);
    Place(Line5, Picture5, 0, 0, 0, 0);
    Place(Text4, Picture5, 60, 7320, 5655, 315).SetText("Enter Footer Text Here");
    Box(Check7, 2, Picture5, "Include Footer on Each Page", 6180, 7320, 2895, true);
    Place(Text1, Picture5, 3240, 3900, 4995, 2895).SetMultiLine(true);
    Text1.SetVisible(false);
    Text1.SetFontName("Courier");
    Text1.SetFontSize(9.75);
}

void F_ReportGeneratorForm::DesignReminderOptions() {
    SSTab1.PutOnTab(1, Picture6);
    Picture6.Move(100, 500, 9025, 1900);
    Page(Picture6);
    // Picture6 and Picture1 start at the same corner of the same tab, so this panel has to be
    // hidden while Picture1 stands there, or the two would overlap.
    Picture6.SetVisible(false);
    Bold(Text(Label16, Picture6, "Report On The Following", 180, 120, 3000));
    Bold(Text(Label17, Picture6, "Task Events :", 420, 480, 1400));
    Box(Check9, 0, Picture6, "Starts", 1980, 480, 900, true);
    Box(Check9, 1, Picture6, " Ends", 2940, 480, 840, true);
    Box(Check9, 2, Picture6, "In progress", 3840, 480, 1400, true);
    Bold(Text(Label18, Picture6, "Date Range :", 240, 840, 1500));
    // The option buttons get no caption here: 0 stands beside Combo2 and 1 beside the From and To
    // pickers. The preset range is chosen at the start.
    Place(Option1.AddDesignElement(0), Picture6, 1860, 900, 255, 255).SetValue(true);
    Place(Combo2, Picture6, 2280, 900, 2175, 315).SetStyle(ComboStyle::DropdownList);
    for (const char* period : {"Today", "Yesterday", "Tomorrow", "This Week", "This Month"}) {
        Combo2.AddItem(period);
    }
    // Needs the items first: entry 0 is "Today", and the order above gives "This Month" the index
    // 4.
    Combo2.SetListIndex(0);
    Place(Option1.AddDesignElement(1), Picture6, 1860, 1440, 255, 255);
    Text(Label19, Picture6, "From :", 2100, 1440, 700);
    Place(DTPicker1, Picture6, 2820, 1440, 1935, 315);
    Text(Label20, Picture6, "To ; ", 4920, 1440, 560);
    Place(DTPicker2, Picture6, 5520, 1440, 1935, 315);
    Place(Line6, Picture6, 0, 0, 0, 0);
    Line6.SetX1(0);
    Line6.SetY1(1860);
    Line6.SetX2(9025);
    Line6.SetY2(1860);
}

void F_ReportGeneratorForm::DesignFilters() {
    SSTab1.PutOnTab(1, Picture1);
    Picture1.Move(100, 500, 9025, 3900);
    Page(Picture1);
    Bold(Text(Label4, Picture1, "Projects To Report On ;", 180, 60, 3000));
    // Check boxes do not exclude each other as option buttons do, so this code only sets the
    // pair's starting state. Index 1 stands to the left of index 0 on the page.
    Box(Check5, 0, Picture1, "One Project Only", 1620, 360, 3100, true);
    Box(Check5, 1, Picture1, "All Projects", 180, 360, 1400, false);
    Place(Check6, Picture1, 4800, 360, 2400, 255).SetCaption("Show Full Task Name");
    Check6.SetValue(CheckState::Checked);
    Place(Line1, Picture1, 0, 0, 0, 0);
    Line1.SetY1(750);
    Line1.SetX2(9025);
    Line1.SetY2(750);
    Bold(Text(Label8, Picture1, "Tasks To Report On;", 120, 900, 2400));
    Box(Check4, 0, Picture1, "All Tasks", 540, 1260, 1500, true);
    Box(Check4, 1, Picture1, "Selected From List Below", 2280, 1260, 2800, false);
    Bold(Text(Label9, Picture1, "1.) Only If All Of:", 180, 1680, 2000));
    // A row's place in this table becomes its index in Check2. Inserting a row would renumber the
    // ones after it, and both the loop's bound of 9 and the 8 that disables "Late" would have to
    // follow.
    const struct {
        const char* caption;
        double left, top, width;
        bool ticked;
    } status[] = {{"Critical Path", 2280, 1680, 1400, false},
                  {"Important", 2280, 1920, 1400, false},
                  {"Milestone", 2280, 2160, 1400, false},
                  {"Has Headcount", 540, 1920, 1700, false},
                  {"Has Expenditures", 540, 2160, 1700, false},
                  {"Not Started", 4140, 1920, 1350, true},
                  {"In Progress", 4140, 2160, 1350, true},
                  {"Complete", 5820, 1920, 1200, true},
                  {"Late", 5820, 2160, 1200, false}};
    for (int index = 0; index < 9; ++index) {
        const auto& box = status[index];
        Box(Check2, index, Picture1, box.caption, box.left, box.top, box.width, box.ticked);
    }
    Check2(8).SetEnabled(false);
    Bold(Text(Label10, Picture1, "2.) And Is ;", 3780, 1680, 1500));
    Text(Label11, Picture1, "or", 3840, 2160, 260);
    Text(Label12, Picture1, "or", 5520, 2160, 260);
    Text(Label13, Picture1, "or", 5520, 1920, 260);
    Place(Line2, Picture1, 0, 0, 0, 0);
    Line2.SetY1(2520);
    Line2.SetX2(9025);
    Line2.SetY2(2520);
    Bold(Text(Label1, Picture1, "Data To Include ;", 240, 2640, 2200));
    // Here each row names its own index, so the boxes can be listed in screen order: "Data Fields"
    // comes first with index 6.
    const struct {
        int index;
        const char* caption;
        double left, top, width;
    } data[] = {{6, "Data Fields", 540, 2940, 1500},   {5, "Show Hours", 540, 3180, 1500},
                {3, "Expenditures", 2280, 2940, 1500}, {0, "Headcount", 2280, 3180, 1500},
                {1, "Notes", 3960, 2940, 1500},        {2, "Predecessors", 3960, 3180, 1500},
                {4, "Summary Line", 3960, 3420, 1500}};
    for (const auto& box : data) {
        Box(Check1, box.index, Picture1, box.caption, box.left, box.top, box.width, true);
    }
    // Boxes 7 and 8 are made but not shown, so Check1 can be indexed from 0 to 8; both start
    // ticked.
    for (int hidden : {7, 8}) {
        Box(Check1, hidden, Picture1, "", 0, 0, 255, true).SetVisible(false);
    }
}

void F_ReportGeneratorForm::DesignLayoutTab() {
    SSTab1.PutOnTab(2, Picture2);
    Picture2.Move(100, 500, 9025, 5300);
    Page(Picture2);
    Bold(Text(Label3, Picture2, "Margins", 360, 180, 1200, 330), 12);
    // Each row ties four controls to one margin by address, so one loop sets up all the margins:
    // Top shows its inches in Text6, steps with UpDown1 and keeps its number in the hidden Text5.
    const struct {
        Label* label;
        const char* caption;
        double labelLeft, labelTop;
        TextBox* shown;
        double top;
        UpDown* upDown;
        TextBox* buddy;
        int value;
    } margins[] = {{&Label2, "Top :", 900, 720, &Text6, 720, &UpDown1, &Text5, 100},
                   {&Label6, "Bottom :", 480, 1800, &Text8, 1740, &UpDown2, &Text7, 100},
                   {&Label7, "Left :", 600, 2820, &Text10, 2820, &UpDown3, &Text9, 125},
                   {&Label14, "Right :", 480, 3900, &Text12, 3840, &UpDown4, &Text11, 125}};
    for (const auto& margin : margins) {
        // The width makes each caption end at 1560, 60 before the box: "Top :" starts at 900 and
        // gets 660.
        Text(*margin.label, Picture2, margin.caption, margin.labelLeft, margin.labelTop,
             1560 - margin.labelLeft);
        // Only 100 and 125 occur in the table. Any other default would be shown as 1.25", so
        // adding one means extending this choice.
        const std::string inches = margin.value == 100 ? "1.00\"" : "1.25\"";
        Place(*margin.shown, Picture2, 1620, margin.top, 1095, 315).SetText(inches);
        Place(*margin.buddy, Picture2, 0, 0, 600, 315).SetVisible(false);
        margin.buddy->SetText(std::to_string(margin.value));
        UpDown& upDown = Place(*margin.upDown, Picture2, 2760, margin.top, 255, 315);
        // Allows 0.50 to 2.00 inches in steps of 0.05. The range goes in before the value, so that
        // 100 or 125 lies within it when set.
        upDown.SetRange(50, 200);
        upDown.SetIncrement(5);
        upDown.SetValue(margin.value);
        // The buddy already holds the same number as the up-down when the two are linked, so they
        // agree from the start.
        upDown.SetBuddy(*margin.buddy);
    }
    Bold(Text(Label15, Picture2, "Options", 5160, 300, 1200), 9.75);
    Place(Check8, Picture2, 5640, 780, 2200, 255).SetCaption("Show Grid Lines");
    Check8.SetFontSize(9.75);
    Check8.SetValue(CheckState::Checked);
}

}  // namespace kv
