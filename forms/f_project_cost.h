/*
 * Lays out the cost report window in its constructor: buttons and title at the top, the choice of
 * scope beside the title, a row of column headings, and the multi-line box for the report text.
 * The headings are separate labels, so they line up with the report only as long as its column
 * widths suit their positions. The window starts with a default title and the current subproject
 * chosen.
 */
#pragma once
// The Cost Summary dialog: labour, expenses and total cost of each task in a fixed-width box.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_ProjectCostForm : public Form {
  public:
    F_ProjectCostForm() : Form("F_ProjectCost") {
        SetCaption("Cost Summary");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 8115, 4215);
        Label7.Move(360, 120, 3315, 435);
        Label7.SetBorderStyle(BorderStyle::FixedSingle);
        Label7.SetCaption("Label7");
        Label7.SetVisible(false);
        struct Command {
            int index;
            const char* caption;
            double left, width;
        };
        // Listed in screen order, left to right, while the first number is the index: Save As Text
        // is 2 although it stands first. Each button starts 105 after the one before it ends, as
        // in 3960 + 1395 + 105 = 5460.
        const Command commands[] = {
            {2, "Save As Text", 3960, 1395}, {0, "Print", 5460, 915}, {1, "Done", 6480, 915}};
        for (const Command& command : commands) {
            CommandButton& button = Command1.AddDesignElement(command.index);
            button.SetCaption(command.caption);
            button.Move(command.left, 120, command.width, 375);
        }
        Label1.Move(180, 660, 975, 315);
        Label1.SetCaption("Report Title :");
        Text2.Move(1320, 600, 2355, 375);
        Text2.SetText("Cost Summary Report");
        const char* scopes[] = {"Current SubProject", "All SubProjects"};
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = Option1.AddDesignElement(i);
            option.Move(3960 + i * 1800, 600, 1635, 255);
            option.SetCaption(scopes[i]);
        }
        Option1(0).SetValue(true);
        Label2.Move(180, 1020, 615, 255);
        Label2.SetCaption("Outline");
        Label3.Move(1260, 1020, 1035, 255);
        Label3.SetCaption("Description");
        Label4.Move(4320, 1020, 915, 255);
        Label4.SetCaption("Labor");
        Label5.Move(5400, 1020, 975, 255);
        Label5.SetCaption("Expenses");
        // Taller than the other headings and set higher, so that their bottoms meet: 900 + 375 and
        // 1020 + 255 are both 1275.
        Label6.Move(6720, 900, 615, 375);
        Label6.SetCaption("Total Cost");
        Label6.SetAlignment(Alignment::Center);
        Text1.Move(120, 1320, 7875, 2775);
        Text1.SetMultiLine(true);
        Text1.SetLongLines(true);
        // A fixed-pitch face gives characters the same width, which keeps space-padded columns
        // straight; a proportional one would shift them.
        Text1.SetFontName("Courier");
        Text1.SetFontSize(9.75);
    }

    Label Label7{*this, "Label7"};
    // 0 Print, 1 Done, 2 Save As Text.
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

inline F_ProjectCostForm& F_ProjectCost() {
    return Forms().Loaded<F_ProjectCostForm>();
}

}  // namespace kv
