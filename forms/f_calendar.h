/*
 * Lays out one window that serves both as working-calendar editor and as date picker, and starts
 * it as the editor: the picker's buttons are made but hidden. The constructor sets the time-unit
 * choice and then has five private methods lay out the rest, mostly from small local tables walked
 * in a loop. The controls are members with initializers, so they exist before the constructor's
 * body runs and the tables may hold their addresses. No event is handled here; the controls are
 * public for the code that drives the form through F_Calendar().
 */
#pragma once
// The calendar window: working-calendar editor, date picker and the default time unit.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_CalendarForm : public Form {
  public:
    F_CalendarForm() : Form("F_Calendar") {
        // The same word as the option chosen below, so that the calculator's unit and the default
        // time unit start out alike. Its place and container come later, in DeclareCalculator.
        Label4.SetCaption("Days");
        Option1.AddDesignElement(0).SetCaption("Days");
        Option1(0).Move(300, 4620, 1200, 240);
        Option1(0).SetValue(true);
        Option1.AddDesignElement(1).SetCaption("Hours");
        Option1(1).Move(300, 4860, 1200, 240);
        // Only hidden here: DeclareScheduleArea gives it caption and place with the other headings
        // and leaves its visibility alone, so it is still hidden after construction.
        Label24.SetVisible(false);
        DeclareWindow();
        DeclareMonthArea();
        DeclareDayKinds();
        DeclareCalculator();
        DeclareScheduleArea();
    }

    // Unit word of the work-day calculator's duration.
    Label Label4{*this, "Label4"};
    // "From" over this workday's starts, shown once the main window offers the time fields.
    Label Label24{*this, "Label24"};
    // The default time unit: 0 "Days", 1 "Hours".
    ControlArray<OptionButton> Option1{*this, "Option1"};

    // 0 "Done", 3 "Cancel" of the editor; 2 "Select Date", 1 "Cancel" of the picker.
    ControlArray<CommandButton> Command2{*this, "Command2"};
    // The month area: navigation "<<", "<", ">", ">>", the month caption and the grid.
    PictureBox Picture1{*this, "Picture1"};
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Label Label1{*this, "Label1"};
    PictureBox Picture2{*this, "Picture2"};
    // "Make": standard, custom and non-working day, with the kind arrows beside them.
    Frame Frame1{*this, "Frame1"};
    ControlArray<Label> Label2{*this, "Label2"};
    ControlArray<Label> Label6{*this, "Label6"};
    // The WorkDay Calculator: start date and time + duration = end date and time.
    Frame Frame2{*this, "Frame2"};
    TextBox Text1{*this, "Text1"};
    TextBox Text5{*this, "Text5"};
    Label Label3{*this, "Label3"};
    TextBox Text2{*this, "Text2"};
    Line Line2{*this, "Line2"};
    Label Label5{*this, "Label5"};
    Label Label7{*this, "Label7"};
    Label Label8{*this, "Label8"};
    TextBox Text3{*this, "Text3"};  // no function
    TextBox Text6{*this, "Text6"};  // no function
    Line Line1{*this, "Line1"};
    Label Label12{*this, "Label12"};
    Label Label27{*this, "Label27"};
    CheckBox Check1{*this, "Check1"};  // kept unchecked and hidden
    // The schedule area: standard workday (boxes 0..5) and this workday (6..11).
    Label Label25{*this, "Label25"};
    Label Label21{*this, "Label21"};
    Label Label22{*this, "Label22"};
    Label Label26{*this, "Label26"};
    Label Label23{*this, "Label23"};
    ControlArray<TextBox> Text4{*this, "Text4"};
    ControlArray<CommandButton> Command3{*this, "Command3"};

  private:
    void DeclareWindow() {
        SetCaption("Calendar");
        Move(4620, 4005, 6840, 6090);
        SetMinButton(false);
        SetMaxButton(false);
        SetControlBox(false);
        // The rows do not follow the index: 0 and 3 stand at the right and are seen, 2 and 1 stand
        // at the left and are hidden. Code that addresses Command2(i) relies on the index, so a
        // row may move within the table but must keep its number.
        const struct {
            int index;
            const char* caption;
            int left, width;
            bool visible;
        } buttons[] = {{0, "Done", 4560, 855, true},
                       {3, "Cancel", 5520, 855, true},
                       {2, "Select Date", 180, 1755, false},
                       {1, "Cancel", 2460, 1215, false}};
        for (const auto& b : buttons) {
            CommandButton& button = Command2.AddDesignElement(b.index);
            button.SetCaption(b.caption);
            button.Move(b.left, 120, b.width, 315);
            button.SetVisible(b.visible);
        }
        // Parts the window in two: the month area ends at 540 + 2700 = 3240 and the calculator at
        // 1860 + 1692 = 3552, both above 3720, and the schedule headings begin at 3780.
        Line1.SetX1(180);
        Line1.SetY1(3720);
        Line1.SetX2(6300);
        Line1.SetY2(3720);
        Label12.SetCaption("Workdays");
        Label12.Move(180, 3840, 1800, 375);
        Label12.SetFontSize(12);
        Label12.SetFontBold(true);
        Label27.SetCaption("Default Time Units");
        Label27.Move(300, 4380, 1700, 255);
        Check1.SetCaption("Don't Show Again (Use Options Menu to Renew)");
        Check1.Move(180, 3360, 4000, 255);
        Check1.SetVisible(false);
    }

    void DeclareMonthArea() {
        Picture1.Move(180, 540, 3500, 2700);
        Picture1.SetBackColor(0x00C000C0);
        const struct {
            const char* caption;
            int left;
        } navigation[] = {{"<<", 60}, {"<", 360}, {">", 2760}, {">>", 3060}};
        for (int i = 0; i < 4; ++i) {
            CommandButton& button = Command1.AddDesignElement(i);
            button.SetCaption(navigation[i].caption);
            // Places inside the panel count from the panel's own corner: Picture1 is at 180, 540
            // on the form, and "<<" stands at 60, 60 within it.
            button.SetContainer(&Picture1);
            button.Move(navigation[i].left, 60, 315, 315);
        }
        Label1.SetContainer(&Picture1);
        Label1.SetCaption("Month/Year");
        Label1.Move(660, 60, 2115, 315);
        Label1.SetBorderStyle(BorderStyle::FixedSingle);
        Label1.SetAlignment(Alignment::Center);
        Picture2.SetContainer(&Picture1);
        Picture2.Move(60, 360, 3300, 2200);
        Picture2.SetForeColor(0x00FF0000);
    }

    void DeclareDayKinds() {
        Frame1.SetCaption("Make");
        Frame1.Move(4380, 540, 2175, 1215);
        const struct {
            const char* caption;
            Color back;
        } kinds[] = {{"Standard Work Day", 0x00FFFFFF},
                     {"Custom Work Day", 0x0000FFFF},
                     {"Non-Working Day", 0x00FFFF00}};
        for (int i = 0; i < 3; ++i) {
            Label& kind = Label2.AddDesignElement(i);
            kind.SetContainer(&Frame1);
            kind.SetCaption(kinds[i].caption);
            // One row for each kind, 300 apart: the rows start at 240, 540 and 840, and the height
            // of 255 leaves 45 between them. The arrow below uses the same top, so that arrow i
            // points at kind i; change both together.
            kind.Move(420, 240 + 300 * i, 1635, 255);
            kind.SetBorderStyle(BorderStyle::FixedSingle);
            kind.SetBackColor(kinds[i].back);
            Label& arrow = Label6.AddDesignElement(i);
            arrow.SetContainer(&Frame1);
            arrow.SetCaption("-->");
            arrow.Move(60, 240 + 300 * i, 255, 255);
            arrow.SetFontBold(true);
            arrow.SetVisible(false);
        }
    }

    void DeclareCalculator() {
        Frame2.SetCaption("WorkDay Calculator");
        Frame2.Move(4380, 1860, 2172, 1692);
        const struct {
            Control* control;
            int left, top, width, height;
        } places[] = {{&Text1, 300, 240, 915, 315},
                      {&Text5, 1200, 240, 855, 315},
                      {&Label3, 60, 660, 240, 315},
                      {&Text2, 300, 720, 915, 315},
                      {&Label4, 1320, 720, 735, 315},
                      {&Label5, 60, 1200, 240, 315},
                      {&Label7, 300, 1260, 912, 312},
                      {&Label8, 1200, 1260, 852, 312},
                      {&Text3, 300, 1740, 915, 315},
                      {&Text6, 1200, 1740, 855, 315},
                      {&Line2, 0, 0, 0, 0}};
        for (const auto& p : places) {
            p.control->SetContainer(&Frame2);
            // Line2 is in the table only to get its container. It is placed by its end points
            // further down, so its row of zeros is not passed to Move.
            if (p.control != &Line2) {
                p.control->Move(p.left, p.top, p.width, p.height);
            }
        }
        Label3.SetCaption("+");
        Label3.SetFontSize(12);
        Label4.SetAlignment(Alignment::Center);
        // The sum line: it runs between the duration, which ends at 720 + 315 = 1035, and the
        // result row, whose "=" starts at 1200.
        Line2.SetX1(240);
        Line2.SetY1(1140);
        Line2.SetX2(2040);
        Line2.SetY2(1140);
        Label5.SetCaption("=");
        for (Label* result : {&Label7, &Label8}) {
            result->SetBackColor(0x00FFFFFF);
            result->SetBorderStyle(BorderStyle::FixedSingle);
        }
        Text3.SetEnabled(false);
        Text6.SetEnabled(false);
    }

    void DeclareScheduleArea() {
        const struct {
            Label* label;
            const char* caption;
            int left, top, width;
        } headings[] = {{&Label25, "Standard Workday Schedule", 2160, 3780, 2175},
                        {&Label21, "From", 2160, 4080, 900},
                        {&Label22, "To", 3300, 4080, 900},
                        {&Label26, "This Workday's Schedule", 4620, 3780, 1935},
                        {&Label24, "From", 4680, 4080, 900},
                        {&Label23, "To", 5760, 4080, 900}};
        for (const auto& h : headings) {
            h.label->SetCaption(h.caption);
            h.label->Move(h.left, h.top, h.width, 255);
        }
        // Twelve boxes in four columns of three: 0..2 are From and 3..5 To of the standard
        // workday, 6..8 and 9..11 the same for this workday. Box i and box i + 3 therefore make
        // one span, as 08:00 AM in box 0 and 12:00 PM in box 3; the empty texts leave the third
        // span of each workday blank.
        const char* texts[12] = {"08:00 AM", "01:00 PM", "", "12:00 PM", "05:00 PM", "",
                                 "08:00AM",  "01:00 PM", "", "12:00 PM", "05:00 PM", ""};
        const int lefts[4] = {2160, 3240, 4620, 5700};
        for (int i = 0; i < 12; ++i) {
            TextBox& box = Text4.AddDesignElement(i);
            box.SetText(texts[i]);
            // For box 7, 7 / 3 = 2 takes the left 4620 and 7 % 3 = 1 gives the top 4320 + 360 =
            // 4680: the second start of this workday.
            box.Move(lefts[i / 3], 4320 + 360 * (i % 3), 912, 312);
        }
        // The position in this table is the button's index. 0 and 3 stand under the standard
        // workday, 1, 2 and 4 under this workday; the two 24-hour buttons share a caption, so
        // index and place are what tell them apart.
        const struct {
            const char* caption;
            int left, top, width, height;
        } buttons[] = {{"Reset (to 8-12,1-5)", 2160, 5460, 1995, 255},
                       {"Set to Default", 4620, 5460, 1212, 252},
                       {"Clear", 5880, 5460, 732, 252},
                       {"Set 24 Hour Workday", 2160, 5760, 1995, 255},
                       {"Set 24 Hour Workday", 4620, 5760, 1995, 255}};
        for (int i = 0; i < 5; ++i) {
            CommandButton& button = Command3.AddDesignElement(i);
            button.SetCaption(buttons[i].caption);
            button.Move(buttons[i].left, buttons[i].top, buttons[i].width, buttons[i].height);
        }
    }
};

inline F_CalendarForm& F_Calendar() {
    return Forms().Loaded<F_CalendarForm>();
}

}  // namespace kv
