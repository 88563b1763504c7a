/*
 * Lays out a report window in its constructor: a row of buttons, a borderless panel of options,
 * and a large text box for the report below. Picture1 is the container of the title, the include
 * boxes and the scope choice, so their positions count from its corner. The form starts with the
 * include boxes ticked, the current subproject chosen and a default title.
 */
#pragma once
// The Project Data Report dialog: the report's options above, the report in a fixed-width box.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_Reports1Form : public Form {
  public:
    F_Reports1Form() : Form("F_Reports1") {
        SetCaption("Project Data Report");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 8580, 5820);
        const char* commands[] = {"Save As Text", "Print", "Done"};
        for (int i = 0; i < 3; ++i) {
            CommandButton& command = Command1.AddDesignElement(i);
            command.SetCaption(commands[i]);
            // The buttons start at 3960, 5400 and 6840; the last ends at 8055, level with the
            // right edge of Picture1 and Text1.
            command.Move(3960 + i * 1440, 240, 1215, 375);
        }
        Label2.Move(300, 240, 2655, 375);
        Label2.SetBorderStyle(BorderStyle::FixedSingle);
        Label2.SetVisible(false);
        Picture1.Move(300, 780, 7755, 1455);
        Picture1.SetHasBorder(false);
        PlaceInPicture1(Label5, "Report Title ;", 240, 60, 1035);
        Text2.SetContainer(&Picture1);
        Text2.Move(1320, 60, 2955, 315);
        Text2.SetText("Project Data Report");
        PlaceInPicture1(Label1, "Include ;", 240, 360, 1035);
        struct Include {
            int index;
            const char* caption;
            double left, top;
        };
        // The index, not the row, ties a box to its meaning: the rows run down the left column and
        // then the right. Indices 0 to 5 carry the same captions as in the report generator's
        // Check1.
        const Include includes[] = {{4, "Summary Line", 480, 600}, {2, "Predecessors", 480, 840},
                                    {0, "Headcount", 480, 1080},   {3, "Expenditures", 2100, 600},
                                    {1, "Notes", 2100, 840},       {5, "Show Hours", 2100, 1080}};
        for (const Include& include : includes) {
            CheckBox& box = Check1.AddDesignElement(include.index);
            box.SetContainer(&Picture1);
            box.SetCaption(include.caption);
            box.Move(include.left, include.top, 1575, 240);
            box.SetValue(CheckState::Checked);
        }
        PlaceInPicture1(Label4, "Report On ;", 4740, 60, 1035);
        const char* scopes[] = {"Current SubProject Only", "All SubProjects"};
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = Option1.AddDesignElement(i);
            option.SetContainer(&Picture1);
            option.SetCaption(scopes[i]);
            // The two options fill 300 to 540 and 540 to 780, so the "Options ;" caption starts
            // right below them and a third option would land on it.
            option.Move(4860, 300 + i * 240, 2535, 240);
        }
        Option1(0).SetValue(true);
        PlaceInPicture1(Label3, "Options ;", 4740, 780, 1035);
        // Check3 gets no value here and keeps the control's own default, unlike the include boxes.
        Check3.SetContainer(&Picture1);
        Check3.SetCaption("Page Break Between Entries");
        Check3.Move(4860, 960, 2535, 240);
        Label6.Move(300, 2340, 3255, 240);
        Label6.SetCaption("* - Denotes Critical Path Task");
        Label6.SetFontBold(true);
        Text1.Move(300, 2580, 7755, 3135);
        Text1.SetMultiLine(true);
        Text1.SetLongLines(true);
        Text1.SetFontName("Courier");
        Text1.SetFontSize(9.75);
    }

    // 0 Save As Text, 1 Print, 2 Done. The Cost Summary dialog numbers the same captions
    // differently, so an index cannot be carried over from one to the other.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label2{*this, "Label2"};
    PictureBox Picture1{*this, "Picture1"};
    Label Label5{*this, "Label5"};
    TextBox Text2{*this, "Text2"};
    Label Label1{*this, "Label1"};
    // 0 Headcount, 1 Notes, 2 Predecessors, 3 Expenditures, 4 Summary Line, 5 Show Hours.
    ControlArray<CheckBox> Check1{*this, "Check1"};
    Label Label4{*this, "Label4"};
    // 0 the current subproject, 1 every subproject.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    Label Label3{*this, "Label3"};
    CheckBox Check3{*this, "Check3"};
    Label Label6{*this, "Label6"};
    TextBox Text1{*this, "Text1"};

  private:
    // Puts a caption into the options panel. The height of 240 equals one row of its check boxes
    // and options, so captions and rows can be stacked without gaps.
    void PlaceInPicture1(Label& label, const char* caption, double left, double top, double width) {
        label.SetContainer(&Picture1);
        label.SetCaption(caption);
        label.Move(left, top, width, 240);
    }
};

inline F_Reports1Form& F_Reports1() {
    return Forms().Loaded<F_Reports1Form>();
}

}  // namespace kv
