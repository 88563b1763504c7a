/*
 * Lays out the resource dialog in its constructor: a help panel, a button bar and two editor
 * panels that fill the same rectangle, with the expenditure panel hidden at the start. Controls
 * are attached to their panel, so their coordinates count from that panel's corner. The starting
 * state is held in two places that must agree: Picture2 is hidden and the Resources button is
 * underlined.
 */
#include "forms/f_proj_resources.h"

#include "forms/fixed_pitch.h"

namespace kv {

namespace {

// Makes a vertical rule by giving both ends the same x. A bottom of 660 goes past the bar's height
// of 555, so such a rule crosses the whole bar.
void Separator(Line& line, PictureBox& bar, int x, int bottom) {
    line.SetContainer(&bar);
    line.SetX1(x);
    line.SetX2(x);
    line.SetY1(0);
    line.SetY2(bottom);
}

}  // namespace

F_ProjResourcesForm::F_ProjResourcesForm() : Form("F_ProjResources") {
    SetCaption("Project Resources");
    SetBorderStyle(BorderStyle::Sizable);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 7770, 5010);
    m_ProjectResources_Done.SetCaption("Done");
    m_ProjectResources_WhatsThis.SetCaption("What's This?");

    Picture4.Move(300, 120, 7185, 555);
    Label8.SetContainer(&Picture4);
    Label8.Move(60, 60, 6315, 375);
    Command2.SetContainer(&Picture4);
    Command2.Move(6360, 60, 735, 345);
    Command2.SetCaption("Hide");
    Command2.SetFontBold(true);

    Picture3.Move(300, 750, 7215, 555);
    struct Button {
        int index;
        int left;
        int width;
        const char* caption;
        const char* tip;
    };
    // The first number in each row is the element's index in Command1, not its place in the table,
    // and 2 is not used. Changing a number changes which button an index reaches, including the
    // tests for 4 and 6 and the underlined 7 below.
    const Button buttons[] = {
        {0, 60, 735, "Add", "Click To Add Resource or Expenditure"},
        {1, 840, 735, "Delete", "Click To Delete Selected Resource or Expenditure"},
        {3, 6180, 795, "Done", "Close This Window"},
        {4, 2040, 675, "Save", ""},
        {5, 5040, 735, "Import", "Add Resource+Expenditures List From A Different Project"},
        {6, 3480, 675, "Clear", ""},
        {7, 2340, 1095, "Resources", "Select Edit Resources"},
        {8, 3540, 1095, "Expenditures", "Select Edit Expenditures"},
    };
    for (const Button& button : buttons) {
        CommandButton& made = Command1.AddDesignElement(button.index);
        made.SetCaption(button.caption);
        made.SetToolTipText(button.tip);
        // Save and Clear stay on the window itself at top 6060, below the dialog's height of 5010;
        // the others go into the bar at top 60.
        const bool onWindow = button.index == 4 || button.index == 6;
        if (!onWindow) {
            made.SetContainer(&Picture3);
        }
        made.Move(button.left, onWindow ? 6060 : 60, button.width, 375);
    }
    // The font is changed in a local copy, so the underline reaches the button only when the copy
    // is set back; the other font settings stay as they were.
    Font underlined = Command1(7).GetFont();
    underlined.underline = true;
    Command1(7).SetFont(underlined);
    Separator(Line1, Picture3, 1680, 660);
    Separator(Line3, Picture3, 4860, 540);
    Separator(Line2, Picture3, 6000, 660);
    Label4.SetContainer(&Picture3);
    Label4.Move(1860, 120, 375, 315);
    Label4.SetCaption("Edit:");
    Label4.SetAlignment(Alignment::Right);

    Picture1.Move(300, 1350, 7215, 3495);
    Label1.SetCaption("Resource Name or Description");
    Label2.SetCaption("Cost/Hour");
    Label3.SetCaption("Max");
    Label1.Move(120, 120, 4095, 255);
    // Captions end where their boxes end: the cost column at 5775 and the last one at 7035, which
    // is also the list's right edge.
    Label2.Move(4680, 120, 1095, 255);
    Label3.Move(6240, 120, 795, 255);
    Text1.Move(120, 420, 4095, 315);
    Text2.Move(4320, 420, 1455, 315);
    Text3.Move(5880, 420, 1155, 315);
    List1.Move(120, 780, 6915, 2400);
    // The casts give the braced list one element type; from pointers to different control classes
    // the compiler could not deduce it.
    for (Control* control : {static_cast<Control*>(&Label1), static_cast<Control*>(&Label2),
                             static_cast<Control*>(&Label3), static_cast<Control*>(&Text1),
                             static_cast<Control*>(&Text2), static_cast<Control*>(&Text3),
                             static_cast<Control*>(&List1)}) {
        control->SetContainer(&Picture1);
    }

    Picture2.Move(300, 1350, 7215, 3495);
    Picture2.SetVisible(false);
    Label5.SetCaption("Expenditure");
    Label6.SetCaption("Cost");
    Label5.Move(120, 120, 4095, 255);
    Label6.Move(6180, 120, 855, 255);
    Text4.Move(120, 420, 4995, 315);
    Text5.Move(5220, 420, 1815, 315);
    List2.Move(120, 840, 6915, 2400);
    for (Control* control : {static_cast<Control*>(&Label5), static_cast<Control*>(&Label6),
                             static_cast<Control*>(&Text4), static_cast<Control*>(&Text5),
                             static_cast<Control*>(&List2)}) {
        control->SetContainer(&Picture2);
    }

    for (Styled* control : {static_cast<Styled*>(&Text1), static_cast<Styled*>(&Text2),
                            static_cast<Styled*>(&List1), static_cast<Styled*>(&Text4),
                            static_cast<Styled*>(&Text5), static_cast<Styled*>(&List2)}) {
        UseFixedPitch(*control);
    }
    for (TextBox* amount : {&Text2, &Text3, &Text5}) {
        amount->SetAlignment(Alignment::Right);
    }
}

}  // namespace kv
