#pragma once
// The calendar window: working-calendar editor, date picker and the default time unit.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_CalendarForm : public Form {
  public:
    F_CalendarForm() : Form("F_Calendar") {
        Label4.SetCaption("Days");
        Option1.AddDesignElement(0).SetCaption("Days");
        Option1(0).Move(300, 4620, 1200, 240);
        Option1(0).SetValue(true);
        Option1.AddDesignElement(1).SetCaption("Hours");
        Option1(1).Move(300, 4860, 1200, 240);
        Label24.SetVisible(false);
    }

    // Unit word of the work-day calculator's duration.
    Label Label4{*this, "Label4"};
    // The time-of-day label, shown once the main window offers the time fields.
    Label Label24{*this, "Label24"};
    // The default time unit: 0 "Days", 1 "Hours".
    ControlArray<OptionButton> Option1{*this, "Option1"};
};

inline F_CalendarForm& F_Calendar() {
    return Forms().Loaded<F_CalendarForm>();
}

}  // namespace kv
