/*
 * Stacks three panels on a fixed dialog: the current task, its links with a Delete button, and the
 * lists for adding a link. The constructor puts each control into its panel; the labels and
 * buttons go through Place, which gives them one look, while the lists and the task line are set
 * by hand. The lists get no entries here, and the clicks are not handled here either.
 * F_LinkManager() returns the form from the registry.
 */
#pragma once
// The link manager: the current task, its predecessors and successors, and the projects and
// tasks to link it to. It has no close box: Done or a link change closes it.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_LinkManagerForm : public Form {
  public:
    F_LinkManagerForm() : Form("F_LinkManager") {
        SetCaption("Link Manager");
        Move(0, 0, 8745, 6765);
        SetBorderStyle(BorderStyle::FixedDialog);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);

        // The panels follow one another down the form: this one ends at 600 + 1095 = 1695, the
        // next runs from 1740 to 3795 and the third from 3900 to 6615.
        Picture2.Move(120, 600, 8475, 1095);
        Place(Label2, Picture2, "Current Task :", 300, 60, 2235, 315, 13.5);
        // Not sent through Place, which would set a caption and the bold font; the white ground
        // sets the task line off instead.
        Label1.SetContainer(&Picture2);
        Label1.Move(300, 420, 7995, 555);
        Label1.SetBackColor(Rgb(255, 255, 255));
        Place(Command2, Picture2, "Done", 7020, 60, 1215, 315);

        Picture1.Move(120, 1740, 8475, 2055);
        Place(Label3, Picture1, "Current Links:", 240, 60, 2295, 315, 13.5);
        Place(Label4, Picture1, "To Remove a Link - Select It and Click  --->", 2520, 120, 4395,
              315);
        Place(Command1, Picture1, "Delete", 7080, 120, 1155, 315);
        Place(Label5, Picture1, "Predecessors", 300, 540, 3495, 315);
        Label5.SetToolTipText(
            "\"Link From\" - Completion of Predecessor task gates start of Current Task.");
        List1.SetContainer(&Picture1);
        List1.Move(240, 840, 3555, 1035);
        Place(Label8, Picture1, "Successors", 4020, 480, 2955, 315);
        Label8.SetToolTipText(
            "\"Link To\" - Completion of  Current task gates start of Successor task.");
        List2.SetContainer(&Picture1);
        List2.Move(4020, 840, 4215, 1035);

        Picture3.Move(120, 3900, 8475, 2715);
        Place(Label6, Picture3, "Add Links :", 240, 60, 1515, 435, 13.5);
        Place(Label7, Picture3,
              "To Add a Link to/from CURRENT TASK - Select Project and Task and Click one of --->",
              1380, 360, 4695, 555);
        // AddDesignElement returns the new element by reference, so it can be made and placed in
        // one call. Element 0 is Make Successor and 1 is Make Predecessor; code that handles the
        // clicks by index depends on this order.
        Place(Command3.AddDesignElement(0), Picture3, "Make Successor", 6120, 60, 2235, 375);
        Place(Command3.AddDesignElement(1), Picture3, "Make Predecessor", 6120, 480, 2235, 375);
        Place(Label9, Picture3, "Projects", 300, 900, 2055, 255);
        List3.SetContainer(&Picture3);
        List3.Move(240, 1200, 2715, 1035);
        Place(Label10, Picture3, "Tasks", 3060, 900, 2055, 255);
        List4.SetContainer(&Picture3);
        List4.Move(3060, 1200, 5235, 1035);
    }

    // The current task.
    PictureBox Picture2{*this, "Picture2"};
    Label Label2{*this, "Label2"};
    Label Label1{*this, "Label1"};
    CommandButton Command2{*this, "Command2"};
    // The current links.
    PictureBox Picture1{*this, "Picture1"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    CommandButton Command1{*this, "Command1"};
    Label Label5{*this, "Label5"};
    ListBox List1{*this, "List1"};
    Label Label8{*this, "Label8"};
    ListBox List2{*this, "List2"};
    // Adding links.
    PictureBox Picture3{*this, "Picture3"};
    Label Label6{*this, "Label6"};
    Label Label7{*this, "Label7"};
    ControlArray<CommandButton> Command3{*this, "Command3"};
    Label Label9{*this, "Label9"};
    ListBox List3{*this, "List3"};
    Label Label10{*this, "Label10"};
    ListBox List4{*this, "List4"};

    // The list position (from 1) of the subproject chosen in the Projects list.
    int16_t SelectedProjectPosition = 0;

  private:
    // Buttons and labels but the current-task line are bold MS Sans Serif.
    template <class C>
    static void Place(C& control, PictureBox& panel, const char* caption, int left, int top,
                      int width, int height, double points = 9.75) {
        // The container is set first, since left and top are meant within the panel. C is deduced
        // from the argument, so labels and buttons both fit. The size falls back to 9.75 points;
        // the three panel headings pass 13.5.
        control.SetContainer(&panel);
        control.Move(left, top, width, height);
        control.SetCaption(caption);
        control.SetFontName("MS Sans Serif");
        control.SetFontSize(points);
        control.SetFontBold(true);
    }
};

inline F_LinkManagerForm& F_LinkManager() {
    return Forms().Loaded<F_LinkManagerForm>();
}

}  // namespace kv
