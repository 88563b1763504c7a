#pragma once
// The report generator window: a strip with the report list, the format, file, print and
// Done buttons over three tabs: "Data" with the title, header, preview and footer, "Filters"
// with the reminder range and the project, task and data boxes, "Layout" with the margins.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_ReportGeneratorForm : public Form {
  public:
    F_ReportGeneratorForm();

    // The strip: file (1) and print (2) icons on their buttons, the report list, "Format
    // Text" and "Done" (3).
    PictureBox Picture8{*this, "Picture8"};
    ControlArray<CommandButton> PB1{*this, "PB1"};
    ControlArray<PictureBox> Picture10{*this, "Picture10"};
    Label Label5{*this, "Label5"};
    ComboBox Combo1{*this, "Combo1"};
    CommandButton Command2{*this, "Command2"};
    ControlArray<CommandButton> Command6{*this, "Command6"};

    TabControl SSTab1{*this, "SSTab1"};

    // "Data": title, header, the Reminders note, preview and scroll bar, footer; Text1 is the
    // hidden box that carries the body's font.
    PictureBox Picture5{*this, "Picture5"};
    TextBox Text2{*this, "Text2"};
    ControlArray<CheckBox> Check7{*this, "Check7"};
    Line Line3{*this, "Line3"};
    TextBox Text3{*this, "Text3"};
    PictureBox Picture3{*this, "Picture3"};
    Label Label21{*this, "Label21"};
    Line Line4{*this, "Line4"};
    PictureBox Picture4{*this, "Picture4"};
    VScrollBar VScroll1{*this, "VScroll1"};
    CommandButton Command1{*this, "Command1"};
    Line Line5{*this, "Line5"};
    TextBox Text4{*this, "Text4"};
    TextBox Text1{*this, "Text1"};

    // "Filters": the reminder options (Reminders only), then the project, task and data boxes.
    PictureBox Picture6{*this, "Picture6"};
    Label Label16{*this, "Label16"};
    Label Label17{*this, "Label17"};
    ControlArray<CheckBox> Check9{*this, "Check9"};
    Label Label18{*this, "Label18"};
    // 0 the preset range of Combo2, 1 the From and To pickers.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    ComboBox Combo2{*this, "Combo2"};
    Label Label19{*this, "Label19"};
    DatePicker DTPicker1{*this, "DTPicker1"};
    Label Label20{*this, "Label20"};
    DatePicker DTPicker2{*this, "DTPicker2"};
    Line Line6{*this, "Line6"};

    PictureBox Picture1{*this, "Picture1"};
    Label Label4{*this, "Label4"};
    // 0 "One Project Only", 1 "All Projects".
    ControlArray<CheckBox> Check5{*this, "Check5"};
    CheckBox Check6{*this, "Check6"};
    Label Label8{*this, "Label8"};
    // 0 "All Tasks", 1 "Selected From List Below".
    ControlArray<CheckBox> Check4{*this, "Check4"};
    Label Label9{*this, "Label9"};
    // "Critical Path", "Important", "Milestone", "Has Headcount", "Has Expenditures", "Not
    // Started", "In Progress", "Complete", "Late".
    ControlArray<CheckBox> Check2{*this, "Check2"};
    Label Label10{*this, "Label10"};
    Label Label11{*this, "Label11"};
    Label Label12{*this, "Label12"};
    Label Label13{*this, "Label13"};
    Line Line1{*this, "Line1"};
    Label Label1{*this, "Label1"};
    // "Headcount", "Notes", "Predecessors", "Expenditures", "Summary Line", "Show Hours",
    // "Data Fields" and two hidden boxes.
    ControlArray<CheckBox> Check1{*this, "Check1"};
    Line Line2{*this, "Line2"};

    // "Layout": the margins, each an up-down on a hidden buddy box in hundredths of an inch
    // and a box that shows inches; grid lines.
    PictureBox Picture2{*this, "Picture2"};
    Label Label3{*this, "Label3"};
    Label Label2{*this, "Label2"};
    TextBox Text6{*this, "Text6"};
    UpDown UpDown1{*this, "UpDown1"};
    Label Label6{*this, "Label6"};
    TextBox Text8{*this, "Text8"};
    UpDown UpDown2{*this, "UpDown2"};
    Label Label7{*this, "Label7"};
    TextBox Text10{*this, "Text10"};
    UpDown UpDown3{*this, "UpDown3"};
    Label Label14{*this, "Label14"};
    TextBox Text12{*this, "Text12"};
    UpDown UpDown4{*this, "UpDown4"};
    TextBox Text5{*this, "Text5"};
    TextBox Text7{*this, "Text7"};
    TextBox Text9{*this, "Text9"};
    TextBox Text11{*this, "Text11"};
    Label Label15{*this, "Label15"};
    CheckBox Check8{*this, "Check8"};

  private:
    void DesignStrip();
    void DesignDataTab();
    void DesignReminderOptions();
    void DesignFilters();
    void DesignLayoutTab();
};

inline F_ReportGeneratorForm& F_ReportGenerator() {
    return Forms().Loaded<F_ReportGeneratorForm>();
}

}  // namespace kv
