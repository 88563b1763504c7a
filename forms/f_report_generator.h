#pragma once
// The report generator window.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_ReportGeneratorForm : public Form {
  public:
    F_ReportGeneratorForm() : Form("F_ReportGenerator") {
        SetCaption("Report Generator");
        Move(0, 0, 11400, 8100);
        Combo2.Move(120, 600, 1800, 315);
        Combo2.SetStyle(ComboStyle::DropdownList);
        for (const char* period : {"Today", "Yesterday", "Tomorrow", "This Week", "This Month"}) {
            Combo2.AddItem(period);
        }
        Combo2.SetListIndex(0);
        Check6.Move(120, 1020, 2400, 255);
        Check6.SetCaption("Show Full Task Name");
        Check6.SetValue(CheckState::Checked);
    }

    // The reminder period, indexes 0 to 4.
    ComboBox Combo2{*this, "Combo2"};
    CheckBox Check6{*this, "Check6"};
};

inline F_ReportGeneratorForm& F_ReportGenerator() {
    return Forms().Loaded<F_ReportGeneratorForm>();
}

}  // namespace kv
