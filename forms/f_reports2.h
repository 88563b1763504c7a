/*
 * Builds the expense report dialog entirely in its constructor: buttons along the top, an option
 * panel in Picture1 and a text box for the report below. The controls are members that exist
 * before the constructor body runs, so the body only places them, fills in captions and sets
 * starting values. Option controls pass through InPicture1 to join the panel. Other code reaches
 * the form through F_Reports2(), which asks the form registry for it.
 */
#pragma once
// The Customized Expense Report dialog: the report's options above, the report in a
// fixed-width box.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_Reports2Form : public Form {
  public:
    F_Reports2Form() : Form("F_Reports2") {
        SetCaption("Customized Expense Report");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 8460, 5850);
        Label2.Move(180, 240, 2595, 375);
        Label2.SetBorderStyle(BorderStyle::FixedSingle);
        Label2.SetCaption("Label2");
        Label2.SetVisible(false);
        struct Command {
            int index;
            const char* caption;
            double left, width;
        };
        // Rows run from left to right on screen, while the index is the button's identity in
        // Command2. Each gap is 45: Save As Text ends at 4740 + 1215 = 5955 and Print starts at
        // 6000.
        const Command commands[] = {
            {2, "Save As Text", 4740, 1215}, {0, "Print", 6000, 1035}, {1, "Done", 7080, 1035}};
        for (const Command& command : commands) {
            CommandButton& button = Command2.AddDesignElement(command.index);
            button.SetCaption(command.caption);
            button.Move(command.left, 180, command.width, 435);
        }
        Picture1.Move(180, 840, 7935, 1455);
        Picture1.SetHasBorder(false);
        InPicture1(Label5).Move(60, 60, 1035, 195);
        Label5.SetCaption("Report Title ;");
        InPicture1(Text2).Move(1080, 60, 2055, 315);
        Text2.SetText("Expenses Report");
        InPicture1(Label1).Move(60, 360, 1035, 255);
        Label1.SetCaption("Include ;");
        struct Include {
            int index;
            const char* caption;
            double left, top, width;
        };
        // Rows follow the screen, not the index: Notes is element 0 yet sits third in the left
        // column, at 1080. Changing an index here changes which choice a box stands for.
        const Include includes[] = {{1, "HeadCount Info", 120, 600, 1515},
                                    {2, "Expenses", 120, 840, 1455},
                                    {0, "Notes", 120, 1080, 1455},
                                    {3, "Show Hours", 1860, 540, 1515}};
        for (const Include& include : includes) {
            CheckBox& box = Check1.AddDesignElement(include.index);
            InPicture1(box).Move(include.left, include.top, include.width, 195);
            box.SetCaption(include.caption);
            box.SetValue(CheckState::Checked);
        }
        InPicture1(Label4).Move(5100, 60, 1155, 195);
        Label4.SetCaption("Report On ;");
        const char* scopes[] = {"Current SubProject", "All SubProjects"};
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = Option1.AddDesignElement(i);
            // The top comes from the index: option 0 lands at 300, option 1 at 300 + 240 = 540.
            InPicture1(option).Move(5280, 300 + i * 240, 1692, 252);
            option.SetCaption(scopes[i]);
        }
        // Fetching by index relies on the loop above having added both elements.
        Option1(0).SetValue(true);
        Option1(1).SetEnabled(false);
        Option1(1).SetVisible(false);
        InPicture1(Label3.AddDesignElement(0)).Move(5100, 780, 855, 255);
        Label3(0).SetCaption("Options ;");
        InPicture1(Check3).Move(5280, 1020, 2535, 255);
        Check3.SetCaption("Page Break Between Entries");
        Text1.Move(120, 2640, 7995, 3075);
        Text1.SetMultiLine(true);
        Text1.SetLongLines(true);
        // Courier gives all characters one width, so columns padded with spaces line up.
        Text1.SetFontName("Courier");
        Text1.SetFontSize(9.75);
    }

    Label Label2{*this, "Label2"};
    // 0 Print, 1 Done, 2 Save As Text.
    ControlArray<CommandButton> Command2{*this, "Command2"};
    PictureBox Picture1{*this, "Picture1"};
    Label Label5{*this, "Label5"};
    TextBox Text2{*this, "Text2"};
    Label Label1{*this, "Label1"};
    // 0 Notes, 1 HeadCount Info, 2 Expenses, 3 Show Hours.
    ControlArray<CheckBox> Check1{*this, "Check1"};
    Label Label4{*this, "Label4"};
    // 0 the current subproject, 1 every subproject (offered to no one).
    ControlArray<OptionButton> Option1{*this, "Option1"};
    ControlArray<Label> Label3{*this, "Label3"};
    CheckBox Check3{*this, "Check3"};
    TextBox Text1{*this, "Text1"};

  private:
    // Returns the control so that Move can be chained. The result is the Control base, so members
    // of the concrete type must be called on the control itself.
    Control& InPicture1(Control& control) {
        control.SetContainer(&Picture1);
        return control;
    }
};

inline F_Reports2Form& F_Reports2() {
    return Forms().Loaded<F_Reports2Form>();
}

}  // namespace kv
