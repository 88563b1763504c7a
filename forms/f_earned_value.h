/*
 * Sets out the report dialog: a title, the choice between one and all subprojects and three
 * buttons, over a row of headings and one large text box. The constructor builds the look and the
 * starting choices; the report text is not made here, and the controls are public for the code
 * that reaches them through F_EarnedValue(). With the control box off, the dialog offers Done in
 * place of a close box.
 */
#pragma once
// The Earned Value dialog: cost, percent complete and earned value of each task in a
// fixed-width box.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_EarnedValueForm : public Form {
  public:
    F_EarnedValueForm() : Form("F_EarnedValue") {
        SetCaption("Project Earned Value Report");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 7920, 4020);
        Label7.Move(300, 120, 2895, 375);
        Label7.SetBorderStyle(BorderStyle::FixedSingle);
        Label7.SetCaption("Label7");
        Label7.SetVisible(false);
        struct Command {
            int index;
            const char* caption;
            double left, width;
        };
        // Listed from left to right, while the index keeps its own order: Save as Text is element
        // 2 though it stands first. Code that tells the buttons apart by index needs these numbers
        // kept.
        const Command commands[] = {
            {2, "Save as Text", 3780, 1395}, {0, "Print", 5340, 915}, {1, "Done", 6360, 915}};
        for (const Command& command : commands) {
            CommandButton& button = Command1.AddDesignElement(command.index);
            button.SetCaption(command.caption);
            button.Move(command.left, 120, command.width, 375);
        }
        Label1.Move(120, 660, 975, 315);
        Label1.SetCaption("Report Title :");
        Text2.Move(1140, 600, 2055, 375);
        Text2.SetText("Earned Value Report");
        const char* scopes[] = {"Current SubProject", "All SubProjects"};
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = Option1.AddDesignElement(i);
            option.Move(3720 + i * 1800, 600, 1692, 252);
            option.SetCaption(scopes[i]);
        }
        Option1(0).SetValue(true);
        struct Heading {
            Label* label;
            const char* caption;
            double left, top, width, height;
        };
        // Earned Value gets a narrower, taller label: 1020 + 375 = 1395 is also where the others
        // end (1140 + 255), so all five share a bottom line just above the box at 1440.
        const Heading headings[] = {{&Label2, "Outline", 120, 1140, 975, 255},
                                    {&Label3, "Description", 1380, 1140, 1035, 255},
                                    {&Label4, "Cost", 4200, 1140, 855, 255},
                                    {&Label5, "% Complete", 5340, 1140, 1035, 255},
                                    {&Label6, "Earned Value", 6660, 1020, 735, 375}};
        for (const Heading& heading : headings) {
            heading.label->Move(heading.left, heading.top, heading.width, heading.height);
            heading.label->SetCaption(heading.caption);
            heading.label->SetAlignment(Alignment::Center);
        }
        Text1.Move(0, 1440, 7812, 2412);
        Text1.SetMultiLine(true);
        Text1.SetLongLines(true);
        // A fixed-width font lets columns padded with spaces line up beneath the headings.
        Text1.SetFontName("Courier");
        Text1.SetFontSize(9.75);
    }

    Label Label7{*this, "Label7"};
    // 0 Print, 1 Done, 2 Save as Text.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label1{*this, "Label1"};
    TextBox Text2{*this, "Text2"};
    // 0 the current subproject, 1 every subproject.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    Label Label5{*this, "Label5"};
    Label Label6{*this, "Label6"};
    TextBox Text1{*this, "Text1"};
};

inline F_EarnedValueForm& F_EarnedValue() {
    return Forms().Loaded<F_EarnedValueForm>();
}

}  // namespace kv
