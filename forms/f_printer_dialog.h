/*
 * Lays out the print dialog in three frames, for printer settings, date range and print progress,
 * with the command buttons beside them. The constructor sets positions, captions and the starting
 * choices: portrait, the current range, disabled date boxes and a hidden progress frame. It puts
 * no entries in the lists, so they have to be filled before a choice can be read from them.
 * Similar controls are set up through small tables, and positions inside a frame count from that
 * frame's corner.
 */
#pragma once
// The print dialog of the planning view and the time-line views: printer (or page pictures),
// paper, orientation, font and size, the time-line's date range, Print, Done and Preview, and
// the "Now Printing" frame a run fills.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_PrinterDialogForm : public Form {
  public:
    F_PrinterDialogForm() : Form("F_PrinterDialog") {
        SetCaption("Print");
        // Tall enough under the title bar for the bottom frames' date boxes.
        Move(0, 0, 6150, 4815);
        // The title bar carries no close button, so closing the dialog is left to Done.
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Frame1.SetCaption("Printer");
        Frame1.Move(180, 180, 4155, 2475);
        Frame2.SetCaption("Date Range");
        Frame2.Move(240, 2760, 3495, 1515);
        Frame3.SetCaption("Now Printing");
        Frame3.Move(4320, 2760, 1575, 1515);
        // Hiding the frame also hides the counters and the Cancel button, which lie inside it,
        // until a run needs them.
        Frame3.SetVisible(false);

        const struct {
            ComboBox* list;
            int left, top, width;
        } lists[] = {{&Combo1, 540, 240, 2955},
                     {&Combo2, 1140, 780, 2355},
                     {&Combo3, 660, 1560, 1695},
                     {&Combo4, 2940, 1560, 615}};
        // The table holds pointers to the members, so each pass changes the real list.
        // DropdownList keeps the user to the listed entries, with no free typing.
        for (const auto& l : lists) {
            l.list->SetContainer(&Frame1);
            l.list->SetStyle(ComboStyle::DropdownList);
            l.list->Move(l.left, l.top, l.width, 315);
        }
        const struct {
            Label* label;
            const char* caption;
            int left, top, width;
        } labels[] = {{&Label7, "Page Size", 120, 780, 975},
                      {&Label6, "Orientation", 120, 1140, 975},
                      {&Label8, "Font", 120, 1560, 495},
                      {&Label10, "Size", 3600, 1620, 435}};
        for (const auto& l : labels) {
            l.label->SetContainer(&Frame1);
            l.label->SetCaption(l.caption);
            l.label->Move(l.left, l.top, l.width, 255);
        }
        Label9.SetContainer(&Frame1);
        Label9.SetCaption("Aa");
        Label9.Move(2400, 1560, 435, 315);
        Label9.SetBorderStyle(BorderStyle::FixedSingle);
        Label9.SetAlignment(Alignment::Center);
        Label9.SetFontSize(9.75);
        const char* orientations[] = {"Portrait", "Landscape"};
        for (int index = 0; index < 2; ++index) {
            OptionButton& option = Option2.AddDesignElement(index);
            option.SetContainer(&Frame1);
            option.SetCaption(orientations[index]);
            // The first button spans 1140 to 2025 and the second starts at 2040, so the wider
            // Landscape does not overlap Portrait.
            option.Move(1140 + 900 * index, 1140, index == 0 ? 885 : 1215, 255);
        }
        // Portrait is the starting orientation. These buttons lie in Frame1 and the range buttons
        // in Frame2, which keeps the two choices apart.
        Option2(0).SetValue(true);
        const struct {
            Line* line;
            int y;
            bool grey;
        } lines[] = {{&Line1, 1440, true}, {&Line2, 660, true}, {&Line3, 1980, false}};
        for (const auto& l : lines) {
            l.line->SetContainer(&Frame1);
            // Equal Y values make the line horizontal. Each lies in a gap between rows: 660 falls
            // between the first list, which ends at 555, and the second, which starts at 780.
            l.line->SetX1(120);
            l.line->SetX2(4035);
            l.line->SetY1(l.y);
            l.line->SetY2(l.y);
            if (l.grey) {
                l.line->SetBorderColor(Rgb(128, 128, 128));
            }
        }

        const char* ranges[] = {"All", "Current", "Select"};
        for (int index = 0; index < 3; ++index) {
            OptionButton& option = Option1.AddDesignElement(index);
            option.SetContainer(&Frame2);
            option.SetCaption(ranges[index]);
            option.Move(240, 300 + 240 * index, 1215, 255);
        }
        Option1(1).SetValue(true);
        const struct {
            Label* label;
            const char* caption;
            int left;
            int boxLeft;
            int boxWidth;
        } dates[] = {{&Label1, "From", 240, 720, 915}, {&Label2, "To", 1740, 2040, 975}};
        for (int index = 0; index < 2; ++index) {
            const auto& d = dates[index];
            d.label->SetContainer(&Frame2);
            d.label->SetCaption(d.caption);
            d.label->Move(d.left, 1080, 435, 255);
            TextBox& box = Text1.AddDesignElement(index);
            box.SetContainer(&Frame2);
            box.Move(d.boxLeft, 1080, d.boxWidth, 285);
            // Both boxes start closed to typing, in keeping with Current as the starting range,
            // which asks for no dates.
            box.SetEnabled(false);
        }

        const struct {
            Label* label;
            const char* caption;
            int top;
        } counters[] = {{&Label3, "Page", 360}, {&Label4, "Of", 660}};
        for (const auto& c : counters) {
            c.label->SetContainer(&Frame3);
            c.label->SetCaption(c.caption);
            c.label->Move(240, c.top, 435, 255);
        }
        for (int index = 0; index < 2; ++index) {
            Label& counter = Label5.AddDesignElement(index);
            counter.SetContainer(&Frame3);
            counter.SetCaption("1");
            counter.SetBackColor(Rgb(255, 255, 255));
            counter.SetBorderStyle(BorderStyle::FixedSingle);
            // Tops 360 and 660 match those of the captions, so before a run fills it the frame
            // reads Page 1 Of 1.
            counter.Move(720, 360 + 300 * index, 615, 255);
        }
        Command2.SetContainer(&Frame3);
        Command2.SetCaption("Cancel");
        Command2.Move(300, 1080, 975, 315);

        const char* commands[] = {"Print", "Done"};
        // Tops go by element number, not by screen order: Print, element 0, stands at 900, below
        // Done, element 1, at 480.
        const int tops[] = {900, 480};
        for (int index = 0; index < 2; ++index) {
            CommandButton& command = Command1.AddDesignElement(index);
            command.SetCaption(commands[index]);
            command.Move(4680, tops[index], 1215, 375);
        }
        Command3.SetCaption("Preview");
        // Narrower than the two buttons above it but centred on the same line: 4740 plus half of
        // 1095 is 5287.5, as is 4680 plus half of 1215.
        Command3.Move(4740, 1380, 1095, 375);
    }

    Frame Frame1{*this, "Frame1"};  // "Printer"
    // The printers, then the page-picture entry.
    ComboBox Combo1{*this, "Combo1"};
    Label Label7{*this, "Label7"};
    // The paper sizes, their codes as item data.
    ComboBox Combo2{*this, "Combo2"};
    Label Label6{*this, "Label6"};
    // 0 portrait, 1 landscape.
    ControlArray<OptionButton> Option2{*this, "Option2"};
    Label Label8{*this, "Label8"};
    ComboBox Combo3{*this, "Combo3"};  // the fonts
    Label Label9{*this, "Label9"};     // "Aa" in the chosen font
    Label Label10{*this, "Label10"};
    ComboBox Combo4{*this, "Combo4"};  // "6", "8", "10"
    // From top to bottom the order is Line2, Line1, Line3, by their Y values 660, 1440 and 1980.
    Line Line1{*this, "Line1"};
    Line Line2{*this, "Line2"};
    Line Line3{*this, "Line3"};
    Frame Frame2{*this, "Frame2"};  // "Date Range"
    // 0 all, 1 current, 2 select.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    // 0 from, 1 to.
    ControlArray<TextBox> Text1{*this, "Text1"};
    Frame Frame3{*this, "Frame3"};  // "Now Printing"
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    // 0 the page printing, 1 the number of pages.
    ControlArray<Label> Label5{*this, "Label5"};
    // Lies inside Frame3, so it can be clicked only while that frame is shown.
    CommandButton Command2{*this, "Command2"};
    // 0 prints, 1 closes.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    CommandButton Command3{*this, "Command3"};
};

// Finds the dialog in the registry by its type, so callers need no pointer of their own to it.
inline F_PrinterDialogForm& F_PrinterDialog() {
    return Forms().Loaded<F_PrinterDialogForm>();
}

}  // namespace kv
