/*
 * Builds the main window's starting state: the constructor sets the form's own properties, then
 * runs a chain of design methods, each of which places, captions and parents one group of
 * controls. Control arrays are filled with AddDesignElement before their elements are used by
 * index, and each array is filled in a single method, so the chain is meant to run once per form.
 * The planning panes, the PERT canvas and the time-line panel share the area below the task field
 * bar; only the planning panes start visible. Positions are plain numbers that interlock, so
 * moving one edge means moving its neighbours too.
 */
#include "forms/f_main1.h"

#include "forms/note_pictures.h"
#include "forms/tool_pictures.h"

#include <initializer_list>
#include <utility>

#include "platform/keys.h"

namespace kv {

namespace {

// The task field bar's tooltip box and the info box.
constexpr Color kTooltipYellow = Rgb(255, 255, 0);
// Shared by the ASAP panel and the faces of the overlay scroll arrows, so changing it recolours
// both.
constexpr Color kPanelGrey = Rgb(192, 192, 192);
constexpr Color kWhite = Rgb(255, 255, 255);

}  // namespace

// Places are those the planning layout gives the smallest size level, so the window looks
// right before the first layout runs.
F_MAIN1Form::F_MAIN1Form() : Form("F_MAIN1") {
    // This size reaches past the 9435-wide bars and panes, which leaves a free strip on the right;
    // Label17 and Label18 are parked there, starting at 9435.
    Move(0, 0, 11415, 6630);
    SetMainWindow(true);
    SetFontName("MS Sans Serif");
    SetFontSize(9.75);
    // With key preview on, the form gets keystrokes before the focused control does, so shortcuts
    // can work whichever field holds the focus.
    SetKeyPreview(true);
    // The window starts disabled and takes no user input until it is enabled again, so nothing can
    // be clicked while its contents are still at their design values.
    SetEnabled(false);

    // Within a method, later steps can rely on earlier ones, such as pictures copied from icons
    // already drawn. Between the methods no picture or position is read back, because each array
    // is created and used inside its own method.
    DesignToolStrip();
    DesignTaskFieldBar();
    DesignAsapPanel();
    DesignPlanningPanes();
    DesignScrollOverlays();
    DesignPertCanvas();
    DesignTimeLinePanel();
    DesignHiddenHelpers();
    DesignFileEditViewMenus();
    DesignOptionsMenu();
    DesignOtherMenus();
}

// Lays out the strip from left to right with fixed positions: file and task icons, view buttons,
// percent box, task buttons, row and column buttons, and help at the far right. Several hidden
// buttons share places with visible ones, so showing one of them calls for hiding what lies there.
void F_MAIN1Form::DesignToolStrip() {
    Picture8.Move(0, 0, 9435, 495);
    Picture8.SetHasBorder(false);

    // Icons of one row; the commandless twins 3, 4, 6, 8 and 10 lie under 2, 5, 7, 9 and 11
    // and show their pictures greyed where a view hides the icon over them.
    constexpr int kIconLefts[12] = {60,   480,  900,  900,  1440, 1440,
                                    1860, 1860, 2280, 2280, 2700, 2700};
    // Each twin is made before its partner, so that it lies beneath it.
    constexpr int kMakingOrder[24] = {0,  1,  3,  2,  4,  5,  6,  7,  8,  9,  10, 11,
                                      12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    // Only the pair 3 and 2 has to be swapped against counting order. In the other pairs the twin
    // already has the lower number, for example 4 before 5, so plain counting puts it beneath.
    for (int index : kMakingOrder) {
        PictureBox& icon = Picture10.AddDesignElement(index);
        // The tool strip's icons and buttons leave the keyboard in the field the user works in.
        icon.SetTakesFocusOnClick(false);
        icon.SetContainer(&Picture8);
        icon.SetHasBorder(false);
        if (index < 12) {
            icon.Move(kIconLefts[index], 60, 375, 375);
        } else {
            // Elements 12 to 23 go in a second row at top 600, below the strip's height of 495, so
            // they lie outside its visible area. Element 12 lands at left 60 and element 23 at 60
            // + 11 * 420 = 4680.
            icon.Move(60 + (index - 12) * 420, 600, 375, 375);
        }
    }
    // The twins start hidden, so at first only the icons that carry commands can be seen and
    // clicked.
    for (int index : {3, 4, 6, 8, 10}) {
        Picture10(index).SetVisible(false);
    }
    struct Icon {
        int index;
        const char* toolTip;
        ToolPicture picture;
    };
    // Element 7 is missing from this table because its picture comes from NotePicture rather than
    // DrawToolPicture; it is set separately after the loop.
    const Icon icons[] = {{0, "Open", ToolPicture::Open},
                          {kSaveIcon, "Save", ToolPicture::Save},
                          {2, "Print", ToolPicture::Print},
                          {5, "Task Links", ToolPicture::Links},
                          {9, "Assign Resources & Costs to Selected Task", ToolPicture::Costs},
                          {11, "Create a Project-Wide Resource List", ToolPicture::ResourceList}};
    for (const auto& [index, toolTip, picture] : icons) {
        Picture10(index).SetToolTipText(toolTip);
        Picture10(index).SetPicture(DrawToolPicture(picture));
    }
    Picture10(7).SetToolTipText("Task Notes");
    Picture10(7).SetPicture(NotePicture(false));
    // This has to follow the steps that give the partners their pictures, since each twin's grey
    // picture is made from the partner's picture as it is at this moment. The first entry names
    // std::pair so that the list's element type can be deduced; the other braced pairs then
    // convert to it.
    for (auto [twin, partner] : {std::pair{3, 2}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}) {
        Picture10(twin).SetPicture(GreyedPicture(Picture10(partner).GetPicture()));
    }

    // All 14 elements are created and parented first, so the code below can place them by index in
    // whatever order suits the screen.
    for (int index = 0; index < 14; ++index) {
        CommandButton& button = PB1.AddDesignElement(index);
        button.SetTakesFocusOnClick(false);
        button.SetContainer(&Picture8);
    }
    // 4 and 5 divide the icon groups; 8 to 12 are the view, calendar and help buttons.
    PB1(4).Move(1320, 60, 60, 375);
    // The divider fills the gap between the last icon, which ends at 2700 + 375 = 3075, and the
    // first view button at 3180. It ends exactly there, at 3120 + 60.
    PB1(5).Move(3120, 60, 60, 375);
    struct ToolButton {
        int index;
        int left;
        const char* toolTip;
        ToolPicture picture;
    };
    // Rows follow the order on screen, not the index order: 8, 11, 10, 9. The four view and
    // calendar buttons are 375 wide and start 375 apart, so they touch without gaps; the next
    // control, Combo2, starts at 4740, just after their end at 4680.
    const ToolButton toolButtons[] = {{8, 3180, "Planning View", ToolPicture::PlanningView},
                                      {11, 3555, "PERT Chart", ToolPicture::Pert},
                                      {10, 3930, "Timeline (Gantt Chart)", ToolPicture::Timeline},
                                      {9, 4305, "Project-Wide Calendar", ToolPicture::Calendar},
                                      {12, 8985, "Help", ToolPicture::Help}};
    for (const auto& [index, left, toolTip, picture] : toolButtons) {
        CommandButton& button = PB1(index);
        button.Move(left, 60, 375, 375);
        button.SetToolTipText(toolTip);
        button.SetPicture(DrawToolPicture(picture));
    }
    // This button spans 5400 to 6015 and so overlaps the percent sign at 5460 and the first task
    // button at 5850. It starts both hidden and disabled, which leaves that place to them.
    PB1(0).Move(5400, 38, 615, 420);
    PB1(0).SetCaption("TOP");
    PB1(0).SetToolTipText("Return to Project Summary View");
    PB1(0).SetVisible(false);
    PB1(0).SetEnabled(false);
    // These six are stacked on one spot, 6060 to 6480, which also crosses both Command3 buttons.
    // They start hidden, and showing more than one at a time would cover the others.
    for (int index : {1, 2, 3, 6, 7, 13}) {
        PB1(index).Move(6060, 38, 420, 420);
        PB1(index).SetVisible(false);
    }

    Combo2.SetContainer(&Picture8);
    Combo2.Move(4740, 60, 735, 315);
    Combo2.SetToolTipText("% Complete");
    Combo2.SetEnabled(false);
    Label32.SetContainer(&Picture8);
    Label32.Move(5460, 60, 255, 315);
    Label32.SetCaption("%");

    // Add or remove and insert a task; insert and remove a row and a column.
    for (int index = 0; index < 2; ++index) {
        // Both task buttons start disabled, so adding, removing or inserting a task is not offered
        // until they are enabled.
        CommandButton& button = Command3.AddDesignElement(index);
        button.SetTakesFocusOnClick(false);
        button.SetContainer(&Picture8);
        button.SetFontBold(true);
        button.SetEnabled(false);
    }
    Command3(0).Move(5850, 30, 435, 375);
    Command3(0).SetCaption("+-T");
    Command3(0).SetToolTipText("Add(+) or Remove (-) Task");
    Command3(1).Move(6300, 30, 405, 375);
    Command3(1).SetCaption(">T");
    Command3(1).SetToolTipText("Insert Task");
    Label30.Move(6765, 90, 360, 255);
    Label30.SetCaption("Row");
    Label31.Move(7710, 90, 360, 255);
    Label31.SetCaption("Col");
    // The values form two touching pairs behind their captions: the row pair starts at 7125, where
    // Label30 ends (6765 + 360), and its second button at 7125 + 270 = 7395. The column pair
    // follows Label31 in the same way from 8070.
    constexpr int kRowColumnLefts[4] = {7125, 7395, 8070, 8340};
    for (int index = 0; index < 4; ++index) {
        CommandButton& button = Command6.AddDesignElement(index);
        button.SetContainer(&Picture8);
        button.Move(kRowColumnLefts[index], 30, 270, 375);
        // Even elements insert and odd ones remove; 0 and 1 act on rows, 2 and 3 on columns. The
        // tooltips below follow the same numbering, so renumbering must change both.
        button.SetCaption(index % 2 == 0 ? "+" : "-");
    }
    Command6(0).SetToolTipText("Insert Row");
    Command6(1).SetToolTipText("Remove Row");
    Command6(2).SetToolTipText("Insert Column");
    Command6(3).SetToolTipText("Remove Column");
    for (Label* caption : {&Label30, &Label31}) {
        caption->SetContainer(&Picture8);
    }

    // This hidden pair covers 7860 to 8460 and so shares its place with the column caption and the
    // column buttons.
    for (int index = 0; index < 2; ++index) {
        CommandButton& button = Command1.AddDesignElement(index);
        button.SetContainer(&Picture8);
        button.Move(7860 + index * 300, 60, 300, 375);
        button.SetVisible(false);
    }
    Command1(0).SetCaption("<");
    Command1(1).SetCaption(">");
}

// Builds the bar directly under the tool strip. Its top, 495, is the strip's height, and its
// bottom, 495 + 780 = 1275, is the top edge of all three views below, so a change of height here
// moves the start of each view.
void F_MAIN1Form::DesignTaskFieldBar() {
    Picture2.Move(0, 495, 9435, 780);
    Picture2.SetHasBorder(false);

    // The label is held by reference, so the loop below changes the form's own label and not a
    // copy.
    struct Caption {
        Label& label;
        const char* text;
        int left;
        int top;
        int width;
    };
    const Caption captions[] = {{Label14, "Task # :", 60, 60, 615},
                                {Label6, "Duration :", 1830, 60, 735},
                                {Label7, "Start:", 3900, 60, 765},
                                {Label8, "End :", 6750, 60, 435},
                                {Label3, "Description :", 60, 420, 915}};
    for (const Caption& caption : captions) {
        caption.label.Move(caption.left, caption.top, caption.width, 255);
        caption.label.SetCaption(caption.text);
    }
    // "LateStart:" or "Start:" beside its box.
    Label7.SetAlignment(Alignment::Right);

    // First row: the task's number, duration with its unit, start and end.
    Label15.Move(720, 60, 975, 315);
    Label15.SetBorderStyle(BorderStyle::FixedSingle);
    Text5.Move(2580, 60, 795, 285);
    Text5.SetText("0");
    Label24.Move(3420, 60, 435, 315);
    Label24.SetCaption("Days");
    Text6.Move(4680, 60, 1035, 285);
    Text3.Move(5760, 60, 885, 285);
    Text7.Move(7200, 60, 1155, 285);
    Text8.Move(8400, 60, 915, 285);
    // Loading the window offers the time boxes.
    for (TextBox* time : {&Text3, &Text8}) {
        time->SetVisible(false);
        time->SetEnabled(false);
    }

    // Second row: the description, the Important marker, the links and costs with their
    // buttons. The notes button lies below the bar's height: the notes icon stands for it.
    Text4.Move(1020, 420, 3675, 285);
    Label34.Move(4680, 420, 195, 285);
    Label34.SetCaption("!");
    Label34.SetAlignment(Alignment::Center);
    Label34.SetBorderStyle(BorderStyle::FixedSingle);
    Label34.SetFontName("MS Sans Serif");
    Label34.SetFontSize(9.75);
    Label34.SetFontBold(true);
    Label34.SetBackColor(Rgb(224, 224, 224));
    const char* const taskButtons[] = {"Notes", "Links", "Cost"};
    for (int index = 0; index < 3; ++index) {
        CommandButton& button = Command4.AddDesignElement(index);
        button.SetTakesFocusOnClick(false);
        button.SetCaption(taskButtons[index]);
    }
    // Top 960 lies outside the bar's height of 780. Label9 and Label13 are parked at the same
    // height, so they too keep their contents without being seen.
    Command4(0).Move(4800, 960, 735, 315);
    Command4(1).Move(5040, 420, 615, 285);
    Command4(2).Move(7200, 420, 615, 285);
    Command4(2).SetEnabled(false);
    Label12.Move(5700, 420, 1455, 285);
    Label16.Move(7860, 420, 1455, 285);
    Label9.Move(60, 960, 615, 255);
    Label13.Move(1020, 960, 3675, 255);

    // The element type is written out because the list mixes pointers to labels, text boxes and
    // buttons, from which no common type can be deduced. A control added to this bar has to be
    // added here as well, or it is not parented to Picture2.
    for (Control* control : std::initializer_list<Control*>{
             &Label14,     &Label15,     &Label6,  &Text5,       &Label24, &Label7, &Text6,
             &Text3,       &Label8,      &Text7,   &Text8,       &Label3,  &Text4,  &Label34,
             &Command4(0), &Command4(1), &Label12, &Command4(2), &Label16, &Label9, &Label13}) {
        control->SetContainer(&Picture2);
    }

    Text1.SetContainer(&Picture2);
    Text1.Move(0, 90, 1500, 375);
    Text1.SetBackColor(kTooltipYellow);
    Text1.SetFontName("MS Sans Serif");
    Text1.SetFontSize(8.25);
    Text1.SetVisible(false);
    // The timer has its interval set but stays off, so it does not tick until it is enabled.
    Timer2.SetInterval(200);
    Timer2.SetEnabled(false);
}

// Builds a panel that lies over the links and costs part of the field bar. It spans 4980 to 9315,
// the same right edge as Label16 (7860 + 1455), and starts hidden and disabled so that the fields
// beneath stay usable.
void F_MAIN1Form::DesignAsapPanel() {
    Picture18.SetContainer(&Picture2);
    Picture18.Move(4980, 360, 4335, 375);
    Picture18.SetBackColor(kPanelGrey);
    Picture18.SetHasBorder(false);
    Picture18.SetVisible(false);
    Picture18.SetEnabled(false);

    Combo1.SetContainer(&Picture18);
    Combo1.Move(120, 30, 2715, 315);
    // A drop-down list accepts only the listed entries, so the choice can be told by its list
    // index, 0 to 4 in the order added below. Reordering the entries changes what each index
    // means.
    Combo1.SetStyle(ComboStyle::DropdownList);
    Combo1.SetFontName("MS Sans Serif");
    Combo1.SetFontSize(8.25);
    for (const char* choice : {"New Tasks are ASAP", "New Tasks are ALAP", "Set All Tasks to ASAP",
                               "Make Selected Task ASAP", "Make Selected Task ALAP"}) {
        Combo1.AddItem(choice);
    }
    // The selection comes after the entries have been added, because index 0 has nothing to point
    // to while the list is empty.
    Combo1.SetListIndex(0);

    const char* const captions[] = {"Execute", "?", "X"};
    // Neighbouring buttons overlap by 15, so their edges merge: the first ends at 2820 + 915 =
    // 3735 while the second starts at 3720. The last ends at 4020 + 315 = 4335, exactly the
    // panel's width.
    constexpr int kLefts[3] = {2820, 3720, 4020};
    constexpr int kWidths[3] = {915, 315, 315};
    for (int index = 0; index < 3; ++index) {
        CommandButton& button = Command11.AddDesignElement(index);
        button.SetContainer(&Picture18);
        button.Move(kLefts[index], 30, kWidths[index], 300);
        button.SetCaption(captions[index]);
    }
    for (int index : {1, 2}) {
        Command11(index).SetFontBold(true);
        Command11(index).SetFontSize(9.75);
    }
}

// Places the view that is visible at the start: the outline on the left and the task grid on the
// right, meeting at 2510. Headers take 1275 to 1675, the panes run to 5825, and the scroll row
// takes the next 250. The grid ends at 2510 + 6690 = 9200, where the vertical scroll column
// begins.
void F_MAIN1Form::DesignPlanningPanes() {
    Label4.Move(0, 1275, 2510, 400);
    // The leading blanks push the words to the right, because the Promote and Demote buttons lie
    // over this header from 64 to 704.
    Label4.SetCaption("                 Project Outline");
    Picture4.Move(0, 1675, 2510, 4150);
    // The splitter straddles the border between the panes: it runs from 2460 to 2560, 50 to each
    // side of 2510, so it can be caught from either pane.
    Picture21.Move(2460, 1675, 100, 4150);
    Picture21.SetMousePointer(MousePointer::SizeWE);
    Picture3.Move(2510, 1675, 6690, 4150);
    Label5.Move(2510, 1275, 6690, 400);
    Label5.SetCaption("Tasks");
    Label22.SetContainer(&Picture3);
    Label22.Move(0, 0, 1, 1);
    Label22.SetVisible(false);
    Line2.SetContainer(&Picture3);
    Line2.SetVisible(false);

    const char* const promoteDemote[] = {"<", ">"};
    for (int index = 0; index < 2; ++index) {
        CommandButton& button = Command12.AddDesignElement(index);
        // The buttons are 320 high in a header of 400, which leaves 40 above and below (1315 -
        // 1275).
        button.Move(64 + index * 320, 1315, 320, 320);
        button.SetCaption(promoteDemote[index]);
    }
    Command12(0).SetToolTipText("Promote");
    Command12(1).SetToolTipText("Demote");

    // Row headers: number and title of a visible row, copied for each row at run time.
    Label& number = Label11.AddDesignElement(0);
    // Element 0 of both arrays stays hidden and serves as the pattern. Number and title together
    // take 500 + 2000 of the outline's 2510, and both are 385 high, so they line up as one row.
    number.SetContainer(&Picture4);
    number.Move(0, 0, 500, 385);
    number.SetVisible(false);
    TextBox& title = Text2.AddDesignElement(0);
    title.SetContainer(&Picture4);
    title.Move(500, 0, 2000, 385);
    title.SetVisible(false);

    Label19.SetContainer(&Picture3);
    Label19.Move(2600, 1800, 2500, 1000);
    Label19.SetBackColor(kTooltipYellow);
    Label19.SetBorderStyle(BorderStyle::FixedSingle);
    Label19.SetFontName("MS Sans Serif");
    Label19.SetFontSize(8.25);
    Label19.SetVisible(false);
    LabelTT3.Move(2600, 1800, 1500, 255);
    LabelTT3.SetVisible(false);

    for (int index = 0; index < 3; ++index) {
        Command7.AddDesignElement(index);
    }
    // The three buttons fill places around the scroll bars: 0 the corner where the two bars meet,
    // 1 the strip under the outline, and 2 the header height above the vertical bar.
    Command7(0).Move(9200, 5825, 250, 250);
    Command7(1).Move(0, 5825, 2510, 250);
    Command7(1).SetVisible(false);
    Command7(2).Move(9200, 1275, 250, 400);
    // HScroll2, Label33 and Command7(1) have the same rectangle under the outline. Only Label33
    // starts visible, so whoever shows one of the other two has to mind what else lies there.
    HScroll2.Move(0, 5825, 2510, 250);
    HScroll2.SetVisible(false);
    Label33.Move(0, 5825, 2510, 250);
}

// Builds scroll bars out of picture boxes and buttons. Each track has the same rectangle as its
// native bar and holds three buttons: 0 and 1 at the ends and 2 as the thumb. Picture boxes lie
// over the end buttons to show the arrows.
void F_MAIN1Form::DesignScrollOverlays() {
    // The native bars lie under the overlays, hidden and disabled.
    VScroll1.Move(9200, 1675, 250, 4150);
    HScroll1.Move(2510, 5825, 6690, 250);
    for (ScrollBar* native : std::initializer_list<ScrollBar*>{&VScroll1, &HScroll1}) {
        native->SetVisible(false);
        native->SetEnabled(false);
    }

    Picture14.Move(9200, 1675, 250, 4150);
    Picture16.Move(2510, 5825, 6690, 250);
    for (PictureBox* track : {&Picture14, &Picture16}) {
        track->SetHasBorder(false);
    }
    // One entry describes one direction. The track and the arrays are references, so the loop
    // fills the form's own members; only the far arrow and the thumb differ in position between
    // the two directions.
    struct Overlay {
        PictureBox& track;
        ControlArray<CommandButton>& buttons;
        ControlArray<PictureBox>& arrows;
        int farArrowLeft;
        int farArrowTop;
        int thumbLeft;
        int thumbTop;
    };
    // Arrows at both ends of the track, the thumb just after the first arrow.
    for (const Overlay& overlay : {Overlay{Picture14, Command2, Picture15, 0, 3900, 0, 250},
                                   Overlay{Picture16, Command10, Picture17, 6440, 0, 250, 0}}) {
        for (int index = 0; index < 3; ++index) {
            overlay.buttons.AddDesignElement(index).SetContainer(&overlay.track);
        }
        overlay.buttons(0).Move(0, 0, 250, 250);
        // The far button ends flush with the track: 3900 + 250 = 4150 for the vertical one and
        // 6440 + 250 = 6690 for the horizontal one. With both end buttons and the thumb taking 250
        // each, the vertical thumb has 4150 - 750 = 3400 left to travel.
        overlay.buttons(1).Move(overlay.farArrowLeft, overlay.farArrowTop, 250, 250);
        overlay.buttons(2).Move(overlay.thumbLeft, overlay.thumbTop, 250, 250);
        for (int index = 0; index < 2; ++index) {
            PictureBox& arrow = overlay.arrows.AddDesignElement(index);
            arrow.SetContainer(&overlay.track);
            arrow.SetHasBorder(false);
            arrow.SetBackColor(kPanelGrey);
            // The arrow copies its rectangle from the button beneath, so the buttons must have
            // been placed before this point. The thumb, element 2, gets no arrow.
            const CommandButton& under = overlay.buttons(index);
            arrow.Move(under.Left(), under.Top(), under.Width(), under.Height());
        }
    }
}

// Sets up one drawing canvas for the PERT chart, with the parts of the Gantt chart parented to it.
// It starts hidden over the planning panes and is taller than they are: 1675 + 4625 = 6300, where
// HScroll3 is placed.
void F_MAIN1Form::DesignPertCanvas() {
    Picture1.Move(0, 1675, 9185, 4625);
    Picture1.SetBackColor(kWhite);
    Picture1.SetFontName("Small Fonts");
    Picture1.SetFontSize(6);
    Picture1.SetVisible(false);

    Line1.SetContainer(&Picture1);
    Line1.SetVisible(false);
    Label1.SetContainer(&Picture1);
    Label1.Move(0, 0, 1500, 255);
    Label1.SetBackColor(kTooltipYellow);
    Label1.SetBorderStyle(BorderStyle::FixedSingle);
    Label1.SetVisible(false);
    // The three holders meet at the point 1500, 300: Picture5 to the left of it, Picture6 above
    // and Picture7 to the right and below. Picture5's width and Picture6's height therefore have
    // to match the offsets of Picture7.
    Picture5.Move(0, 300, 1500, 1800);
    Picture6.Move(1500, 0, 3000, 300);
    Picture7.Move(1500, 300, 3000, 1800);
    for (PictureBox* holder : {&Picture5, &Picture6, &Picture7}) {
        holder->SetContainer(&Picture1);
        holder->SetFontName("MS Sans Serif");
        holder->SetFontSize(8.25);
        holder->SetVisible(false);
    }
    Picture5.SetEnabled(false);
    Label21.SetContainer(&Picture1);
    Label21.Move(0, 0, 600, 300);
    Label21.SetCaption("->");
    Label21.SetAlignment(Alignment::Right);
    Label21.SetFontName("MS Sans Serif");
    Label21.SetFontSize(12);
    Label21.SetVisible(false);

    // Width of the Gantt task list in columns.
    HScroll3.Move(0, 6300, 2500, 250);
    // The limits are set before the value, so that 5 already lies inside the range of 3 to 20 when
    // it is assigned.
    HScroll3.SetMin(3);
    HScroll3.SetMax(20);
    HScroll3.SetValue(5);
    HScroll3.SetLargeChange(5);
    HScroll3.SetVisible(false);

    Label17.Move(9435, 1275, 1500, 255);
    Label18.Move(9435, 1530, 1500, 255);
    for (Label* label : {&Label17, &Label18}) {
        label->SetVisible(false);
    }
}

// Builds the time-line view inside one holder, so the whole view can be shown or hidden through
// it; only the splitter Picture22 sits outside. The holder ends at 1275 + 4560 = 5835, the top of
// the status bar, and starts hidden and disabled.
void F_MAIN1Form::DesignTimeLinePanel() {
    PictureHolder2.Move(0, 1275, 9435, 4560);
    PictureHolder2.SetHasBorder(false);
    PictureHolder2.SetVisible(false);
    PictureHolder2.SetEnabled(false);

    const char* const captions[12] = {"<<", ">>", "<", ">", "",       "",
                                      "",   "",   "",  "",  "ZoomIn", "ZoomOut"};
    for (int index = 0; index < 12; ++index) {
        CommandButton& button = CommandT2.AddDesignElement(index);
        button.SetContainer(&PictureHolder2);
        button.Move(index * 495, 0, 495, 300);
        button.SetCaption(captions[index]);
        // Only the elements with a caption, 0 to 3 and 10 and 11, are shown. The hidden six still
        // take up their slots, so the zoom buttons stand at 10 * 495 = 4950 and 5445, just before
        // the caption label at 6000.
        button.SetVisible(index < 4 || index > 9);
    }
    LabelT1.SetContainer(&PictureHolder2);
    LabelT1.Move(6000, 30, 3300, 255);
    // The zoom buttons cover the caption's two ends.
    LabelT1.SetAlignment(Alignment::Center);
    PictureGrid1.SetContainer(&PictureHolder2);
    // Grid and scroll bar fill the holder under the button row: 330 + 4230 = 4560 is its height
    // and 9185 + 250 = 9435 its width.
    PictureGrid1.Move(0, 330, 9185, 4230);
    VScrollT1.SetContainer(&PictureHolder2);
    VScrollT1.Move(9185, 330, 250, 4230);
    VScrollT1.SetLargeChange(5);
    // The row editor lies over the legend at the cursor row, in the chart's units.
    TextT1.SetContainer(&PictureGrid1);
    TextT1.Move(0, 0, 2000, 300);
    TextT1.SetBackColor(Rgb(255, 255, 0));
    LabelTT2.SetContainer(&PictureGrid1);
    LabelTT2.SetVisible(false);
    // Zoom of the legend width, in percent.
    HScrollT5.SetContainer(&PictureHolder2);
    // The bar lies over the bottom edge of the grid, 4310 + 250 = 4560, and is as wide as the
    // legend's starting width of 2000.
    HScrollT5.Move(0, 4310, 2000, 250);
    HScrollT5.SetMin(20);
    HScrollT5.SetMax(200);
    HScrollT5.SetValue(100);
    HScrollT5.SetVisible(false);

    // This splitter belongs to the form and not to PictureHolder2, so its top adds the holder's
    // offset to the grid's: 1275 + 330 = 1605. For the same reason hiding the holder does not hide
    // it; it has to be shown, hidden and enabled on its own.
    Picture22.Move(2000, 1605, 100, 4230);
    Picture22.SetMousePointer(MousePointer::SizeWE);
    Picture22.SetVisible(false);
    Picture22.SetEnabled(false);
}

// Creates hidden controls that hold pictures and colours rather than being shown themselves, and
// places the status bar.
void F_MAIN1Form::DesignHiddenHelpers() {
    Picture19.Move(0, 0, 8500, 11000);
    Picture19.SetVisible(false);

    struct Swatch {
        Color back;
        Color fill;
        Color fore;
    };
    // Item 0 non-working time, 1 custom days and plain marks, 2 and 4 task bars.
    const Swatch swatches[8] = {
        {Rgb(192, 192, 192), 0, 0},
        {Rgb(224, 224, 224), 0, 0},
        {Rgb(128, 128, 255), Rgb(128, 128, 255), Rgb(128, 128, 255)},
        {Rgb(192, 192, 255), 0, 0},
        {Rgb(255, 128, 128), Rgb(255, 128, 128), Rgb(255, 128, 128)},
        {Rgb(255, 192, 192), 0, 0},
        {Rgb(128, 255, 128), Rgb(128, 255, 128), 0},
        {Rgb(255, 255, 128), Rgb(255, 255, 128), 0},
    };
    for (int index = 0; index < 8; ++index) {
        PictureBox& swatch = PicturePattern1.AddDesignElement(index);
        swatch.Move(index * 255, 6000, 255, 255);
        // All three colours are assigned for every swatch, so a 0 in the table replaces the
        // control's default colour instead of leaving it alone.
        swatch.SetBackColor(swatches[index].back);
        swatch.SetFillColor(swatches[index].fill);
        swatch.SetForeColor(swatches[index].fore);
        swatch.SetVisible(false);
    }
    for (int index = 0; index < 2; ++index) {
        PictureBox& picture = Picture20.AddDesignElement(index);
        // The eight swatches end at 8 * 255 = 2040, so this pair continues the same row without
        // overlap.
        picture.Move(2040 + index * 255, 6000, 255, 255);
        picture.SetVisible(false);
        // Element 0 gets the same picture as the notes icon in the tool strip and element 1 the
        // other variant, so the icon can be switched by copying one of them.
        picture.SetPicture(NotePicture(index == 1));
    }

    StatusBar1.Move(0, 5835, 11295, 375);
}

// Gives the first three menus their captions and starting states. A caption of a single dash makes
// an item a separator line.
void F_MAIN1Form::DesignFileEditViewMenus() {
    M1_File.SetCaption("File");
    m1_New.SetCaption("New");
    M1_Open.SetCaption("Open");
    M1_Save.SetCaption("Save");
    M1_SaveAs.SetCaption("Save As");
    M1_Sep13.SetCaption("-");
    m1_ExportTop.SetCaption("Export");
    m1_Export.SetCaption("To Spreadsheet");
    m1_ExportMSProjectMPX.SetCaption("To Microsoft Project MPX");
    m1_ExportMSProject.SetCaption("To Microsoft Project Spreadsheet");
    m1_sep17.SetCaption("-");
    m1_Print.SetCaption("Print");
    M1_PrintPrinter.SetCaption("To Printer or File");
    M1_PrintGraphicsFile.SetCaption("To Graphics File");
    M1_PrintGraphicsFile.SetEnabled(false);
    M1_Sep14.SetCaption("-");
    // The four history entries start hidden together with the separator after them; otherwise two
    // separators would stand next to each other above Exit.
    for (MenuItem* history : {&m1_History1, &m1_History2, &m1_History3, &m1_History4}) {
        history->SetVisible(false);
    }
    m1_sep15.SetCaption("-");
    m1_sep15.SetVisible(false);
    m1_Exit2.SetCaption("Exit");
    m1_Exit.SetCaption("Return to Project Summaries");

    M1_Edit.SetCaption("Edit");
    m1_CopyTask.SetCaption("Copy Task");
    m1_PasteTask.SetCaption("Paste Task");
    M1_Sep21.SetCaption("-");
    M1_AddTask.SetCaption("Add Task");
    M1_DeleteTask.SetCaption("Delete Task");
    M1_Spe_22.SetCaption("-");
    mAddColumn.SetCaption("Insert Column");
    mDeleteColumn.SetCaption("Delete Column");
    mAddRow.SetCaption("Insert Row");
    mDeleteRow.SetCaption("Delete Row");

    m1_view.SetCaption("View");
    m1_Entry.SetCaption("Planning View");
    m1_Pert.SetCaption("Pert Chart");
    m1_TimeSheet.SetCaption("TimeLine");
    m1_TimeSheetTasks.SetCaption("Tasks");
    // Tasks is the one content choice checked at the start, so the check marks agree with a time
    // line that lists tasks.
    m1_TimeSheetTasks.SetChecked(true);
    m1_TimeSheetResources.SetCaption("Resources Summary");
    m1_TimeSheetResourcesByTask.SetCaption("Resources - By Task");
    m1_TimeSheetSep.SetCaption("-");
    m1_TimeSheetYear2.SetCaption("By 2 Years");
    m1_TimeSheetYear.SetCaption("By 1 Year");
    m1_TimeSheetQuarter.SetCaption("By Quarter");
    m1_TimeSheetMonth.SetCaption("By Month");
    m1_TimeSheetWeek.SetCaption("By Week");
    m1_TimeSheetDay.SetCaption("By Day");
    // The scale entries get their captions here but start hidden, so the View menu does not offer
    // them until they are shown.
    for (MenuItem* scale : {&m1_TimeSheetYear2, &m1_TimeSheetYear, &m1_TimeSheetQuarter,
                            &m1_TimeSheetMonth, &m1_TimeSheetWeek, &m1_TimeSheetDay}) {
        scale->SetVisible(false);
    }
    m1_Gantt_norm.SetCaption("Gantt");
    m1_views_sep1.SetCaption("-");
    m1_ProjectSummary.SetCaption("Project Summary");
}

// Gives the option menus their captions and starting check marks, so the marks set here show the
// default settings. Where entries exclude each other, one of the group is checked: numbers for the
// task style, dollars before the value for currency, and normal calculation for the critical path.
void F_MAIN1Form::DesignOptionsMenu() {
    m1_Options.SetCaption("Options");
    m1_overall.SetCaption("Overall");
    m1_Calendar.SetCaption("Set Calendar");
    m1_TaskNumberingStyle.SetCaption("Task Numbering Style");
    m1_TaskStyleNumbers.SetCaption("Numbers (1-2-3)");
    m1_TaskStyleNumbers.SetChecked(true);
    m1_TaskStyleOutline.SetCaption("Outline");
    m1_TaskStyleOutlineIndented.SetCaption("Outline with Indenting");
    m1_DatePicker.SetCaption("Use Date/Time Picker to Set Start Dates/Times");
    // The check mark is set although the entry is hidden and disabled: the option counts as on,
    // but the user cannot change it here.
    m1_DatePicker.SetChecked(true);
    m1_DatePicker.SetVisible(false);
    m1_DatePicker.SetEnabled(false);
    m1_CurrencySymbol.SetCaption("Currency Symbol");
    m1_DollarSign.SetCaption("Dollars");
    m1_DollarSign.SetChecked(true);
    m1_Euro.SetCaption("Euro");
    m1_Pounds.SetCaption("Pounds");
    m1_CurrencySymbolCharacter.SetCaption("Select A Character ");
    m1_NoCurrency.SetCaption("None");
    m1CurrencySep1.SetCaption("-");
    m1_CurrencySymbolBefore.SetCaption("Currency Symbol Before Value");
    m1_CurrencySymbolBefore.SetChecked(true);
    m1_CurrencySymbolAfterValue.SetCaption("Currency Symbol After Value");
    m1_CP.SetCaption("Critical Path");
    m1_CP_Normal.SetCaption("Normal Calculation");
    m1_CP_Normal.SetChecked(true);
    m1_CP_AllCritical.SetCaption("Mark All Critical");
    m1_CP_NonCritical.SetCaption("Mark All Non-Critical");
    m1_IndicateImportant.SetCaption("Indicate Important Tasks");
    m1_ResourceLevelingEnabled.SetCaption("Resource Leveling");
    m1_ASAP.SetCaption("Select ASAP/ALAP");
    m1_ClearHistory.SetCaption("Clear History File");
    m1_ClearHistory.SetVisible(false);
    m1_ShowHintBar.SetCaption("Show Hint Bar");
    m1_ShowHintBar.SetChecked(true);
    m1_AutoReposition.SetCaption("Automatic Reposition of Tasks");
    m1_AutoReposition.SetChecked(true);
    m1_AutoLink.SetCaption("Automatic Link Creation");
    m1_AutoLink.SetVisible(false);
    m1_IndicateFileInUse.SetCaption("Indicate File In Use");

    // Start-up offers the time-line options.
    m1_TimeSheetOptions.SetCaption("TimeLine");
    m1_TimeSheetOptions.SetVisible(false);
    m1_TimeSheetOptions.SetEnabled(false);
    m1_TimelineDisplaySummaryInformation.SetCaption("Display Summary Information");
    m1_TimelineDisplaySummaryInformation.SetVisible(false);
    m1_TimelineShowTaskDescription.SetCaption("Show Task Description");
    m1_TimelineShowTaskStartEnd.SetCaption("Show Task Start/End");
    m1_TimelineShowTaskDuration.SetCaption("Show Task Duration");
    m1_TimelineShowTaskNotes.SetCaption("Show Task Notes");
    m1_TimeSheetOptionsSep.SetCaption("-");
    m1_TimeSheetMarkCompletion.SetCaption("Mark Completion");
    m1_TimeSheetMarkCompletion.SetChecked(true);
    m1_MarkImportant.SetCaption("Mark Important");
    m1_MarkImportant.SetVisible(false);
    m1_AutoFitTimeSheetLegend.SetCaption("Auto-Fit Legend");
    m1_AutoFitTimeSheetLegend.SetVisible(false);

    m1_EntryViewOptions.SetCaption("Planning View");
    m1_MarkEntryCompletion.SetCaption("Mark Completion");
    m1_InfoBox.SetCaption("Info Box");
    m1_InfoDescription.SetCaption("Task Description");
    m1_InfoDescription.SetChecked(true);
    // Checked and disabled together, so the description is marked as part of the info box and the
    // user cannot clear the mark.
    m1_InfoDescription.SetEnabled(false);
    m1_InfoStartDate.SetCaption("StartDate");
    // Date and date-with-time are separate entries for both start and end; only the plain date is
    // checked in each pair.
    m1_InfoStartDate.SetChecked(true);
    m1_InfoStartDateAndTime.SetCaption("Start Date And Time");
    m1_InfoEndDate.SetCaption("End Date");
    m1_InfoEndDate.SetChecked(true);
    m1_InfoEndDateAndTime.SetCaption("End Date And Time");
    m1_InfoDuration.SetCaption("Duration");
    m1_InfoPercentComplete.SetCaption("PercentComplete");
    m1_ShowNetworkDiagram.SetCaption("Network Diagram");
    m1_ShowNetworkDiagram.SetVisible(false);
    m1_OutlinePrintHours.SetCaption("Print Hours");

    m1_PertChart1.SetCaption("Pert Chart");
    m1_MarkPertCompletion.SetCaption("Mark Completion");
    m1_PertLargeFonts.SetCaption("Large Fonts");
    m1_PertLargeFonts.SetChecked(true);

    m1_GanttChartOptions.SetCaption("Gantt Chart");
    M1_TimeScale.SetCaption("Gantt TimeScale");
    m1_MarkGanttCompletion.SetCaption("Mark Completion");
    m1_GanttLargeFonts.SetCaption("Large Fonts");

    m1_OptionsSep.SetCaption("-");
    m1_toolbox.SetCaption("Toolbox");
    for (MenuItem* unused : {&m1_OptionsSep, &m1_toolbox}) {
        unused->SetVisible(false);
    }
}

// Completes the menu bar with the report, subproject and help menus, and prepares the pop-up menu.
void F_MAIN1Form::DesignOtherMenus() {
    m1_reports.SetCaption("Reports");
    m1_ReportGenerator.SetCaption("Report Generator");
    m1_ProjectDataReport.SetCaption("Project Data Report");
    m1_ExpenseReport.SetCaption("Customized Expense Report");
    m1_CostSummary.SetCaption("Cost Summary");
    m1_EarnedValueReport.SetCaption("Project Earned Value Report");
    m1_ExpendituresSummary.SetCaption("Expenditures/Headcount Summary");

    m1_Window.SetCaption("MultiProjects");
    m1_add_window.SetCaption("Add SubProject");
    m1_DeleteSubproject.SetCaption("Delete SubProject");
    m1_Name_Windows.SetCaption("Name SubProjects");
    m1_window_spc1.SetCaption("-");
    m1_ImportProject.SetCaption("Import Project");
    m1_ExportSubProjects.SetCaption("Export Subproject(s)");
    m1_MergeSubprojects.SetCaption("Merge All SubProjects");
    m1_window_spc2.SetCaption("-");
    m1_Window1.SetCaption("Project 1");
    // A new window begins with one subproject: its entry is visible and checked, while 2 to 5
    // already have captions and only need to be shown when they are wanted.
    m1_Window1.SetChecked(true);
    m1_Window2.SetCaption("Project 2");
    m1_Window3.SetCaption("Project 3");
    m1_Window4.SetCaption("Project 4");
    m1_Window5.SetCaption("Project 5");
    for (MenuItem* window : {&m1_Window2, &m1_Window3, &m1_Window4, &m1_Window5}) {
        window->SetVisible(false);
    }
    m1_window_spc3.SetCaption("-");
    m1_Select_Interlock.SetCaption("Select Interlock Source");
    m1_Connect_Interlock.SetCaption("Select Interlock Destination");

    m1_help.SetCaption("Help");
    m1_Contents.SetCaption("Kestrovan Help");
    m1_VideoTutorials.SetCaption("Video Tutorials");
    m1_QuickStart.SetCaption("Quick Start Instructions");
    m1_faq.SetCaption("Frequently Asked Questions");
    m1_Tutorial.SetCaption("Tutorial - Basics of Project Management");
    m1_Tutorial.SetVisible(false);
    m1_DataRecovery.SetCaption("Data Recovery");
    M1_About.SetCaption("About");

    m1_Popup1.SetCaption("PopUp1");
    // The pop-up's top entry is hidden so that it does not appear in the menu bar; its own entries
    // keep their visibility, apart from Promote and Demote, which are switched off below.
    m1_Popup1.SetVisible(false);
    m1_PopUp1Select.SetCaption("Select To Move");
    m1_Popup1Deselect.SetCaption("De-Select");
    m1_Popup1MoveSelectedToHere.SetCaption("Move Selected to Here");
    m1_PopUp1Promote.SetCaption("Promote");
    m1_PopUp1Demote.SetCaption("Demote");
    for (MenuItem* unused : {&m1_PopUp1Promote, &m1_PopUp1Demote}) {
        unused->SetVisible(false);
        unused->SetEnabled(false);
    }
}

}  // namespace kv
