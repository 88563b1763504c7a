#pragma once
// The summary window: one row per subproject.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_SummaryForm : public Form {
  public:
    F_SummaryForm() : Form("F_Summary") {
        SetCaption("Project Summary");
        Move(0, 0, 9600, 7200);
        SetMainWindow(true);
        StatusBar1.Move(0, 6465, 9480, 375);

        m2_view.SetCaption("View");
        m2_TimelineOverall.SetCaption("Timeline");
        m2_Timeline.SetCaption("Tasks");
        m2_Timeline.SetChecked(true);
        m2_TimelineResources.SetCaption("Resources Summary");
        m2_TimelineResourcesByTask.SetCaption("Resources By Task");

        m2_Options.SetCaption("Options");
        m2_OptionsOverall.SetCaption("Overall");
        m2_ResourceLevelingEnabled.SetCaption("Resource Leveling");
        m2_CurrencySymbol.SetCaption("Currency Symbol");
        m2_DollarSign.SetCaption("Dollars");
        m2_DollarSign.SetChecked(true);
        m2_Euro.SetCaption("Euro");
        m2_Pounds.SetCaption("Pounds");
        m2_CurrencySymbolCharacter.SetCaption("Select A Character");
        m2_NoCurrency.SetCaption("None");
        m2_CurrencySymbolBefore.SetCaption("Currency Symbol Before Value");
        m2_CurrencySymbolBefore.SetChecked(true);
        m2_CurrencySymbolAfterValue.SetCaption("Currency Symbol After Value");
        m2_ShowHintBar.SetCaption("Show Hint Bar");
        m2_ShowHintBar.SetChecked(true);
        m2_AutomaticDataBackup.SetCaption("Automatic Data Backup (Every 5 Minutes)");
        m2_AutomaticDataBackup.SetChecked(true);
        m2_AutomaticDataBackup.SetVisible(false);
        m2_AutomaticDataBackup.SetEnabled(false);
        m2_IndicateFileInUse.SetCaption("Indicate File In Use");
    }

    // Panel 1 is the window's hint bar.
    StatusBar StatusBar1{*this, "StatusBar1"};

    MenuItem m2_view{*this, "m2_view"};
    MenuItem m2_TimelineOverall{m2_view, "m2_TimelineOverall"};
    MenuItem m2_Timeline{m2_TimelineOverall, "m2_Timeline"};
    MenuItem m2_TimelineResources{m2_TimelineOverall, "m2_TimelineResources"};
    MenuItem m2_TimelineResourcesByTask{m2_TimelineOverall, "m2_TimelineResourcesByTask"};

    // Copies of the main window's options, kept in step with them.
    MenuItem m2_Options{*this, "m2_Options"};
    MenuItem m2_OptionsOverall{m2_Options, "m2_OptionsOverall"};
    MenuItem m2_ResourceLevelingEnabled{m2_OptionsOverall, "m2_ResourceLevelingEnabled"};
    MenuItem m2_CurrencySymbol{m2_OptionsOverall, "m2_CurrencySymbol"};
    MenuItem m2_DollarSign{m2_CurrencySymbol, "m2_DollarSign"};
    MenuItem m2_Euro{m2_CurrencySymbol, "m2_Euro"};
    MenuItem m2_Pounds{m2_CurrencySymbol, "m2_Pounds"};
    MenuItem m2_CurrencySymbolCharacter{m2_CurrencySymbol, "m2_CurrencySymbolCharacter"};
    MenuItem m2_NoCurrency{m2_CurrencySymbol, "m2_NoCurrency"};
    MenuItem m2_CurrencySymbolBefore{m2_CurrencySymbol, "m2_CurrencySymbolBefore"};
    MenuItem m2_CurrencySymbolAfterValue{m2_CurrencySymbol, "m2_CurrencySymbolAfterValue"};
    MenuItem m2_ShowHintBar{m2_OptionsOverall, "m2_ShowHintBar"};
    // Never shown: the settings file keeps its check mark.
    MenuItem m2_AutomaticDataBackup{m2_OptionsOverall, "m2_AutomaticDataBackup"};
    MenuItem m2_IndicateFileInUse{m2_OptionsOverall, "m2_IndicateFileInUse"};

    // The selected subproject's start date, end date, start time and end time; the pickers
    // copy them into the main window's task field bar.
    TextBox Text6{*this, "Text6"};
    TextBox Text8{*this, "Text8"};
    TextBox Text9{*this, "Text9"};
    TextBox Text10{*this, "Text10"};
};

inline F_SummaryForm& F_Summary() {
    return Forms().Loaded<F_SummaryForm>();
}

}  // namespace kv
