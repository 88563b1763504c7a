#pragma once
// The summary window: one row per subproject.

#include "forms/registry.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"

namespace kv {

class F_SummaryForm : public Form {
  public:
    F_SummaryForm();

    ToolBar Toolbar1{*this, "Toolbar1"};
    // Panel 1 is the window's hint bar.
    StatusBar StatusBar1{*this, "StatusBar1"};

    // The selected subproject's schedule.
    Frame Frame3{*this, "Frame3"};
    Label Label5{*this, "Label5"};
    // Start date, start time, duration, end date and end time; the pickers copy the dates and
    // times into the main window's task field bar.
    TextBox Text6{*this, "Text6"};
    TextBox Text9{*this, "Text9"};
    Label Label11{*this, "Label11"};
    TextBox Text7{*this, "Text7"};
    // "Days" or "Hours".
    Label Label12{*this, "Label12"};
    Label Label6{*this, "Label6"};
    TextBox Text8{*this, "Text8"};
    TextBox Text10{*this, "Text10"};
    ComboBox Combo1{*this, "Combo1"};
    TextBox Text11{*this, "Text11"};
    // The Important mark: its back colour shows the state.
    Label Label3{*this, "Label3"};

    // The four named fields and the comments.
    Frame Frame2{*this, "Frame2"};
    ControlArray<Label> Label9{*this, "Label9"};
    // The field names' editors, shown only while a name is edited.
    ControlArray<TextBox> Text4{*this, "Text4"};
    ControlArray<TextBox> Text3{*this, "Text3"};
    Line Line2{*this, "Line2"};
    Label Label2{*this, "Label2"};
    TextBox Text2{*this, "Text2"};

    // The list of subprojects with its buttons and the title editor laid over the selected row.
    Frame Frame1{*this, "Frame1"};
    ControlArray<CommandButton> Command2{*this, "Command2"};
    Line Line1{*this, "Line1"};
    Line Line3{*this, "Line3"};
    Line Line4{*this, "Line4"};
    Line Line5{*this, "Line5"};
    FlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
    TextBox Text5{*this, "Text5"};
    // The selected subproject's title as of the last refresh.
    TextBox Text1{*this, "Text1"};

    CommonDialog CommonDialog1{*Platform().fileDialogs};

    MenuItem m2_File{*this, "m2_File"};
    MenuItem m2_New{m2_File, "m2_New"};
    MenuItem m2_Open{m2_File, "m2_Open"};
    MenuItem m2_Save{m2_File, "m2_Save"};
    MenuItem m2_SaveAs{m2_File, "m2_SaveAs"};
    MenuItem m2_Export{m2_File, "m2_Export"};
    MenuItem m2_Spreadsheet{m2_Export, "m2_Spreadsheet"};
    MenuItem m2_ExportToMPX{m2_Export, "m2_ExportToMPX"};
    MenuItem m2_ExportToSpreadsheet{m2_Export, "m2_ExportToSpreadsheet"};
    MenuItem m2_ExportToLPI{m2_Export, "m2_ExportToLPI"};
    // The recent-project list, filled with the main window's.
    MenuItem m2_history1{m2_File, "m2_history1"};
    MenuItem m2_history2{m2_File, "m2_history2"};
    MenuItem m2_History3{m2_File, "m2_History3"};
    MenuItem m2_History4{m2_File, "m2_History4"};
    MenuItem m2_Exit{m2_File, "m2_Exit"};

    MenuItem m2_view{*this, "m2_view"};
    // Never shown.
    MenuItem m2_outline{m2_view, "m2_outline"};
    MenuItem m2_TimelineOverall{m2_view, "m2_TimelineOverall"};
    MenuItem m2_Timeline{m2_TimelineOverall, "m2_Timeline"};
    MenuItem m2_TimelineResources{m2_TimelineOverall, "m2_TimelineResources"};
    MenuItem m2_TimelineResourcesByTask{m2_TimelineOverall, "m2_TimelineResourcesByTask"};

    // Copies of the main window's options, kept in step with them.
    MenuItem m2_Options{*this, "m2_Options"};
    MenuItem m2_OptionsOverall{m2_Options, "m2_OptionsOverall"};
    MenuItem m2_Calendar{m2_OptionsOverall, "m2_Calendar"};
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

    MenuItem m2_reports{*this, "m2_reports"};
    MenuItem m2_reportgenerator{m2_reports, "m2_reportgenerator"};

    MenuItem m2_OrderTop{*this, "m2_OrderTop"};
    MenuItem m1_SetOrder{m2_OrderTop, "m1_SetOrder"};

    MenuItem m2_Help{*this, "m2_Help"};
    MenuItem m2_Contents{m2_Help, "m2_Contents"};
    MenuItem m2_VideoTutorials{m2_Help, "m2_VideoTutorials"};
    MenuItem m2_QuickStart{m2_Help, "m2_QuickStart"};
    MenuItem m2_faq{m2_Help, "m2_faq"};
    MenuItem m2_DataRecovery{m2_Help, "m2_DataRecovery"};
    MenuItem m2_About{m2_Help, "m2_About"};

    // -1 while the field names' editors are shown.
    int16_t EditingFieldNames = 0;

  private:
    void DesignScheduleFrame();
    void DesignInformationFrame();
    void DesignListFrame();
    void DesignMenus();
};

inline F_SummaryForm& F_Summary() {
    return Forms().Loaded<F_SummaryForm>();
}

}  // namespace kv
