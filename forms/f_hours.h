/*
 * Pairs each of three drop-down lists with a label below it and adds two buttons, one to take the
 * time and one to cancel. The lists are only styled and placed here and get no entries from the
 * constructor. F_Hours() returns the form through the registry.
 */
#pragma once
// The time picker: hour, quarter-hour minute and AM/PM lists, filled when it loads.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_HoursForm : public Form {
  public:
    F_HoursForm() : Form("F_Hours") {
        SetCaption("Time Picker");
        Move(7590, 855, 3540, 2010);
        SetControlBox(false);
        // A list and its label share left and width, so one row moves both. The list ends at 780 +
        // 315 = 1095 and the label starts at 1140.
        const struct {
            ComboBox* list;
            Label* label;
            const char* caption;
            int left, width;
        } lists[] = {{&Combo1, &Hours, "Hour", 600, 735},
                     {&Combo2, &Label1, "Minute", 1380, 675},
                     {&Combo3, &Label2, "AM/PM", 2160, 615}};
        for (const auto& l : lists) {
            // The user picks an entry and cannot type one, so the choice is one of those filled
            // in.
            l.list->SetStyle(ComboStyle::DropdownList);
            l.list->Move(l.left, 780, l.width, 315);
            l.label->SetCaption(l.caption);
            l.label->Move(l.left, 1140, l.width, 255);
        }
        Command1.AddDesignElement(0).SetCaption("Set As Start Time");
        Command1(0).Move(300, 300, 1755, 315);
        Command1.AddDesignElement(1).SetCaption("Cancel");
        Command1(1).Move(2280, 300, 975, 315);
        Check1.SetCaption("Don't show again                        (Use Options Menu to Renew)");
        Check1.Move(360, 1560, 2900, 375);
        Check1.SetVisible(false);
    }

    ComboBox Combo1{*this, "Combo1"};  // " 1" .. " 12"
    Label Hours{*this, "Hours"};
    ComboBox Combo2{*this, "Combo2"};  // ":00" .. ":45"
    Label Label1{*this, "Label1"};
    ComboBox Combo3{*this, "Combo3"};  // "AM", "PM"
    Label Label2{*this, "Label2"};
    // 0 sets the picked time, 1 cancels.
    ControlArray<CommandButton> Command1{*this, "Command1"};
    CheckBox Check1{*this, "Check1"};  // never shown; stays clear
};

inline F_HoursForm& F_Hours() {
    return Forms().Loaded<F_HoursForm>();
}

}  // namespace kv
