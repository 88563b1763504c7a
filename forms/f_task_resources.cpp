/*
 * Lays out the task cost dialog in its constructor as three panels: headcount resources across the
 * top, expenditures at lower left and the cost summary at lower right. Each section positions its
 * controls and attaches them to its panel, then a shared pass gives the entry boxes and lists one
 * fixed-pitch treatment. The Cancel and Done buttons come last and stay on the form itself.
 */
#include "forms/f_task_resources.h"

#include "forms/fixed_pitch.h"

namespace kv {

namespace {

// Shared look of the two section headings; the caller still sets the container and position.
void Heading(Label& label, std::string_view caption) {
    label.SetCaption(caption);
    label.SetFontName("MS Sans Serif");
    label.SetFontSize(9.75);
    label.SetFontBold(true);
}

}  // namespace

F_TaskResourcesForm::F_TaskResourcesForm() : Form("F_TaskResources") {
    SetCaption("Task Costs");
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 9015, 4935);

    // The lists are as wide as their 45-character lines.
    Picture1.Move(120, 60, 8775, 2280);
    // The lower panels end where the top one does: 6120 + 2775 = 8895 = 120 + 8775.
    Picture2.Move(120, 2400, 5880, 2055);
    Picture3.Move(6120, 2400, 2775, 1575);

    const char* captions[] = {"Add", "Delete", "Define", "Add", "Delete"};
    for (int index = 0; index < 5; ++index) {
        CommandButton& button = Command1.AddDesignElement(index);
        button.SetCaption(captions[index]);
        // One control array serves two panels: 0 to 2 go to resources, 3 and 4 to expenditures.
        // The place restarts at zero in the second panel, so index 4 has place 1 and left 3240 +
        // 840 = 4080.
        const bool resources = index < 3;
        button.SetContainer(resources ? &Picture1 : &Picture2);
        const int place = resources ? index : index - 3;
        button.Move(3240 + place * 840, 60, 780, 315);
    }

    Heading(Label17, "Headcount Resources ;");
    Label17.SetContainer(&Picture1);
    Label17.Move(60, 90, 3000, 255);
    Label2.SetCaption("Qty");
    Label1.SetCaption("Description");
    Label4.SetCaption("Cost/Hour");
    Label2.Move(60, 390, 555, 225);
    Label1.Move(660, 390, 2055, 225);
    Label4.Move(4680, 390, 1035, 225);
    Text1.Move(60, 600, 555, 315);
    Combo1.Move(660, 600, 5100, 315);
    Combo1.SetToolTipText("Select a resource from drop-down list.");
    List1.Move(60, 960, 5700, 1260);
    // The casts give the braced list a single element type; the range-for could not deduce one
    // from differing pointer types.
    for (Control* control : {static_cast<Control*>(&Label2), static_cast<Control*>(&Label1),
                             static_cast<Control*>(&Label4), static_cast<Control*>(&Text1),
                             static_cast<Control*>(&Combo1), static_cast<Control*>(&List1)}) {
        control->SetContainer(&Picture1);
    }

    Heading(Label18, "Expenditures ;");
    Label18.SetContainer(&Picture2);
    Label18.Move(60, 90, 3000, 255);
    Label5.SetCaption("Qty");
    Label7.SetCaption("Description");
    Label6.SetCaption("Cost Each");
    Label5.Move(60, 390, 555, 225);
    Label7.Move(660, 390, 1455, 225);
    Label6.Move(4320, 390, 1095, 225);
    Text2.Move(60, 600, 555, 315);
    Combo2.Move(660, 600, 3600, 315);
    Combo2.SetToolTipText("Selecxt an Expenditure from drop-down list, or type one here.");
    Text4.Move(4320, 600, 1440, 315);
    List2.Move(60, 960, 5700, 1020);
    // At 2100 this box starts below the bottom of its panel, which is 2055 high.
    Text3.Move(60, 2100, 555, 315);
    for (Control* control : {static_cast<Control*>(&Label5), static_cast<Control*>(&Label7),
                             static_cast<Control*>(&Label6), static_cast<Control*>(&Text2),
                             static_cast<Control*>(&Combo2), static_cast<Control*>(&Text4),
                             static_cast<Control*>(&List2), static_cast<Control*>(&Text3)}) {
        control->SetContainer(&Picture2);
    }

    Label3.SetCaption("Summary ;");
    // Hides the Line control type within this constructor. The members are references, so the rows
    // act on the form's own controls, and Control& lets a value be either a label or the text box
    // Text5.
    struct Line {
        Label& caption;
        const char* text;
        Control& value;
    };
    const Line lines[] = {
        {Label9, "Headcount # :", Label13},  {Label10, "Headcount :", Label14},
        {Label11, "Expenditure :", Label15}, {Label12, "Total Task :", Label16},
        {Label8, "% Complete :", Text5},     {Label19, "Earned Value :", Label20}};
    // Rows are 210 high and 210 apart: six of them starting at 300 end at 1560, just inside the
    // panel's 1575.
    int top = 300;
    for (const Line& line : lines) {
        line.caption.SetCaption(line.text);
        line.caption.SetAlignment(Alignment::Right);
        line.caption.Move(60, top, 1215, 210);
        line.value.Move(1320, top, 1395, 210);
        line.caption.SetContainer(&Picture3);
        line.value.SetContainer(&Picture3);
        top += 210;
    }
    Label3.SetContainer(&Picture3);
    Label3.Move(60, 60, 1035, 225);
    Text5.SetToolTipText("Enter a % Complete (from 1-100, no % sign) for this task");
    for (TextBox* figure : {&Text4, &Text5}) {
        figure->SetAlignment(Alignment::Right);
    }

    for (Styled* control :
         {static_cast<Styled*>(&Text1), static_cast<Styled*>(&Combo1), static_cast<Styled*>(&List1),
          static_cast<Styled*>(&Text2), static_cast<Styled*>(&Combo2), static_cast<Styled*>(&Text4),
          static_cast<Styled*>(&List2), static_cast<Styled*>(&Text5)}) {
        UseFixedPitch(*control);
    }

    // Each element must be added before it can be fetched by index. Cancel is kept, though hidden,
    // so Done remains element 1.
    Command2.AddDesignElement(0).SetCaption("Cancel");
    Command2(0).SetVisible(false);
    Command2(0).Move(6120, 4080, 1095, 315);
    Command2.AddDesignElement(1).SetCaption("Done");
    Command2(1).Move(7800, 4080, 1095, 315);
}

}  // namespace kv
