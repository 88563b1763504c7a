/*
 * Builds a report dialog with two separate choices, what to list and for which subprojects, above
 * headings and a large text box. Each pair of option buttons lives in a borderless picture box of
 * its own and starts with element 0 chosen. The second scope is made but disabled and hidden,
 * which leaves the current subproject as the one on offer. The rows of the report are not made
 * here; the public controls are reached through F_Expenditures().
 */
#pragma once
// The Expenditures/Headcount Summary dialog: the tasks' expenditures or resource assignments
// grouped by name in a fixed-width box.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_ExpendituresForm : public Form {
  public:
    F_ExpendituresForm() : Form("F_Expenditures") {
        SetCaption("Expenditures/Headcount Summary");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 8685, 4335);
        Label7.Move(300, 120, 3615, 375);
        Label7.SetBorderStyle(BorderStyle::FixedSingle);
        Label7.SetCaption("Label7");
        Label7.SetVisible(false);
        struct Command {
            int index;
            const char* caption;
            double left, width;
        };
        // The buttons run from left to right without overlap: 5160 + 1395 = 6555, then 6600 + 915
        // = 7515, then 7560. The first number of a row is the element's index, not its place on
        // the screen.
        const Command commands[] = {
            {2, "Save as Text", 5160, 1395}, {0, "Print", 6600, 915}, {1, "Done", 7560, 915}};
        for (const Command& command : commands) {
            CommandButton& button = Command1.AddDesignElement(command.index);
            button.SetCaption(command.caption);
            button.Move(command.left, 120, command.width, 375);
        }
        Label8.Move(240, 600, 975, 315);
        Label8.SetCaption("Report Title :");
        Text2.Move(1260, 540, 2655, 315);
        Text2.SetText("Expenditures/Headcount Summary");
        // Carries the kind options, whose places count from its corner: they stand at 0 and 240,
        // and 240 + 255 = 495 fits its height of 555.
        Picture2.Move(4440, 600, 1695, 555);
        Picture2.SetHasBorder(false);
        const char* kinds[] = {"Expenditures", "Headcount"};
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = Option1.AddDesignElement(i);
            option.SetContainer(&Picture2);
            option.Move(60, i * 240, 1215, 255);
            option.SetCaption(kinds[i]);
        }
        Option1(0).SetValue(true);
        Picture1.Move(6300, 600, 2175, 555);
        Picture1.SetHasBorder(false);
        const char* scopes[] = {"Current Subproject", "All Subprojects"};
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = Option2.AddDesignElement(i);
            option.SetContainer(&Picture1);
            option.Move(90, 30 + i * 240, 1755, 195);
            option.SetCaption(scopes[i]);
        }
        Option2(0).SetValue(true);
        // The element still exists, so code may read Option2(1); the user cannot choose it, and
        // Option2(0) above stays the choice unless code changes it.
        Option2(1).SetEnabled(false);
        Option2(1).SetVisible(false);
        struct Heading {
            Label* label;
            const char* caption;
            double left, width;
        };
        const Heading headings[] = {{&Label2, "Outline", 180, 975},
                                    {&Label3, "Description", 1380, 1035},
                                    {&Label4, "Qty", 4860, 495},
                                    {&Label5, "Cost Each", 5580, 855},
                                    {&Label6, "Net Cost", 6600, 855}};
        for (const Heading& heading : headings) {
            // Description is picked out by its address and stands at 1380, 60 lower than the rest.
            // This 1380 is a top; the same number in its table row is its left.
            heading.label->Move(heading.left, heading.label == &Label3 ? 1380 : 1320, heading.width,
                                255);
            heading.label->SetCaption(heading.caption);
        }
        Label6.SetAlignment(Alignment::Center);
        Text1.Move(60, 1620, 8535, 2655);
        Text1.SetMultiLine(true);
        Text1.SetLongLines(true);
        Text1.SetFontName("Courier");
        Text1.SetFontSize(9.75);
    }

    Label Label7{*this, "Label7"};
    // 0 Print, 1 Done, 2 Save as Text.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label8{*this, "Label8"};
    TextBox Text2{*this, "Text2"};
    PictureBox Picture2{*this, "Picture2"};
    // 0 expenditures, 1 headcount.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    PictureBox Picture1{*this, "Picture1"};
    // 0 the current subproject, 1 every subproject (offered to no one).
    ControlArray<OptionButton> Option2{*this, "Option2"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    Label Label5{*this, "Label5"};
    Label Label6{*this, "Label6"};
    TextBox Text1{*this, "Text1"};
};

inline F_ExpendituresForm& F_Expenditures() {
    return Forms().Loaded<F_ExpendituresForm>();
}

}  // namespace kv
