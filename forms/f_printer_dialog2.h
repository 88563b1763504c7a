/*
 * Builds a print dialog in its constructor: three stacked frames on the left hold the choices, a
 * column of buttons stands on the right, and a progress frame waits hidden beneath the buttons.
 * The controls are public members, so the code that fills the lists and runs a job can work on
 * them directly. F_PrinterDialog2() hands out the form by reference through the shared registry.
 */
#pragma once
// The chart print dialog of the PERT and Gantt views: printer, paper size and orientation,
// Print, Done and Preview, and the "Now Printing" frame a job fills.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_PrinterDialog2Form : public Form {
  public:
    // The controls are declared below the constructor but are already built when its body runs,
    // because member initialisers come first; that is why their addresses can go into the tables
    // here.
    F_PrinterDialog2Form() : Form("F_PrinterDialog2") {
        SetCaption("Print");
        Move(0, 0, 5790, 3480);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        const struct {
            Frame* frame;
            const char* caption;
            int top;
        } frames[] = {{&Frame4, "Printer", 120},
                      {&Frame1, "Paper Size", 960},
                      {&Frame2, "Printer Options", 1800}};
        for (const auto& f : frames) {
            f.frame->SetCaption(f.caption);
            f.frame->Move(120, f.top, 3615, 735);
        }
        // Both lists can take the same position because it counts from their own frame, not from
        // the window: 120 + 3375 leaves 120 free in a frame 3615 wide.
        for (auto [list, frame] : {std::pair{&Combo2, &Frame4}, std::pair{&Combo1, &Frame1}}) {
            list->SetContainer(frame);
            list->SetStyle(ComboStyle::DropdownList);
            list->Move(120, 300, 3375, 315);
        }
        const char* orientations[] = {"Portrait", "Landscape"};
        for (int index = 0; index < 2; ++index) {
            OptionButton& option = Option2.AddDesignElement(index);
            option.SetContainer(&Frame2);
            option.SetCaption(orientations[index]);
            // Portrait spans 240 to 1695 and Landscape 1800 to 3255, so both fit the frame's 3615.
            option.Move(240 + 1560 * index, 300, 1455, 255);
        }
        // Set after the loop, since element 0 must exist first; the dialog starts on portrait.
        Option2(0).SetValue(true);
        const char* commands[] = {"Print", "Done"};
        for (int index = 0; index < 2; ++index) {
            CommandButton& command = Command1.AddDesignElement(index);
            command.SetCaption(commands[index]);
            command.Move(3960, 180 + 480 * index, 1575, 375);
        }
        Command3.SetCaption("Preview");
        Command3.Move(3960, 1140, 1575, 375);

        Frame3.SetCaption("Now Printing");
        Frame3.Move(3840, 1680, 1815, 1215);
        Frame3.SetVisible(false);
        Label3.SetCaption("Page");
        Label4.SetCaption("Of");
        for (int index = 0; index < 2; ++index) {
            Label5.AddDesignElement(index).SetContainer(&Frame3);
            // The two values stand at 300 and 570, the same heights as the Page and Of captions
            // placed below.
            Label5(index).Move(660, 300 + 270 * index, 975, 255);
        }
        for (auto [label, top] : {std::pair{&Label3, 300}, std::pair{&Label4, 570}}) {
            label->SetContainer(&Frame3);
            label->Move(120, top, 495, 255);
        }
        Command2.SetContainer(&Frame3);
        Command2.SetCaption("Cancel");
        Command2.Move(360, 840, 1095, 315);
    }

    Frame Frame4{*this, "Frame4"};
    ComboBox Combo2{*this, "Combo2"};  // the printers, then in the PERT view the graphics entry
    Frame Frame1{*this, "Frame1"};
    ComboBox Combo1{*this, "Combo1"};  // the paper sizes, their codes as item data
    Frame Frame2{*this, "Frame2"};
    // 0 portrait, 1 landscape.
    ControlArray<OptionButton> Option2{*this, "Option2"};
    // 0 prints, 1 closes.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    CommandButton Command3{*this, "Command3"};
    Frame Frame3{*this, "Frame3"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    // 0 the page printing, 1 the number of pages.
    ControlArray<Label> Label5{*this, "Label5"};
    CommandButton Command2{*this, "Command2"};
};

inline F_PrinterDialog2Form& F_PrinterDialog2() {
    return Forms().Loaded<F_PrinterDialog2Form>();
}

}  // namespace kv
