#pragma once
// The templates dialog of the summary window: a project file imported as a subproject and
// moved to a new start or end date, or the selected subproject exported as a template.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_TemplateMenuForm : public Form {
  public:
    F_TemplateMenuForm() : Form("F_TemplateMenu") {
        SetCaption("f_");
        SetBorderStyle(BorderStyle::FixedDialog);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 8325, 6210);
        Option1.AddDesignElement(0).SetCaption("Import a Project Template");
        Option1(0).Move(480, 360, 4200, 375);
        Option1(0).SetValue(true);
        Command2.SetCaption("Import File");
        Command2.Move(840, 960, 1935, 435);
        Label1.AddDesignElement(0).SetCaption("Start Date :");
        Label1(0).Move(840, 1740, 1335, 315);
        DTPicker1.Move(2280, 1680, 1935, 375);
        Label1.AddDesignElement(1).SetCaption("End Date:");
        Label1(1).Move(4560, 1740, 1095, 315);
        DTPicker2.Move(5760, 1680, 1935, 375);
        Command3.SetCaption("Done With Import");
        Command3.Move(840, 2520, 1935, 435);
        Option1.AddDesignElement(1).SetCaption("Export Selected Project as a Project Template");
        Option1(1).Move(480, 3600, 5400, 375);
        Command4.SetCaption("Export Current Project");
        Command4.Move(840, 4200, 2415, 435);
    }

    // 0 the import mode, 1 the export mode.
    ControlArray<OptionButton> Option1{*this, "Option1"};
    CommandButton Command2{*this, "Command2"};
    ControlArray<Label> Label1{*this, "Label1"};
    // The imported subproject's new start and end dates.
    DatePicker DTPicker1{*this, "DTPicker1"};
    DatePicker DTPicker2{*this, "DTPicker2"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command4{*this, "Command4"};
};

inline F_TemplateMenuForm& F_TemplateMenu() {
    return Forms().Loaded<F_TemplateMenuForm>();
}

}  // namespace kv
