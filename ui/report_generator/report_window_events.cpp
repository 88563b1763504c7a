/*
 * Connects the report window's controls to the handlers that keep related boxes consistent, store
 * options and rebuild the report. Handlers for what goes into the report end in UpdateReport;
 * those for reminders, grid lines and margins only write to Shared().Options, and most of them
 * save the settings too. Setting a control from code can run its handler as well, so the handlers
 * are written to be entered again from within themselves. The tabs and the focus also choose which
 * text style the format dialog edits.
 */
#include "ui/report_generator/report_window_events.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/save_settings.h"
#include "forms/f_report_generator.h"
#include "ui/report_generator/date_range_presets.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_printing.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/report_text_file.h"
#include "ui/report_generator/report_text_styles.h"
#include "ui/report_generator/report_update.h"
#include "ui/report_generator/report_window_layout.h"
#include "ui/report_generator/text_format_dialog.h"

namespace kv {

namespace {

// Options hold -1 for on and 0 for off, and readers compare with -1, so a plain bool converted to
// 1 would not count as on.
int16_t Flag(bool on) {
    return on ? -1 : 0;
}

void ChangePage() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    LayoutReportWindow();
    switch (window.SSTab1.Tab()) {
        case 0:
            SelectTextStyleTarget("datascreen");
            UpdateReport();
            window.Picture1.SetVisible(false);
            window.Picture2.SetVisible(false);
            window.Picture5.SetVisible(true);
            // Named a second time because UpdateReport lets events run, and a focus change among
            // them can select another target.
            SelectTextStyleTarget("datascreen");
            window.Picture4.SetFocus();
            break;
        case 1:
            ReportGenerator().TextStyleTarget = "filter_tab";
            window.Picture1.SetFocus();
            window.Picture1.SetVisible(true);
            window.Picture2.SetVisible(false);
            window.Picture5.SetVisible(false);
            break;
        default:
            ReportGenerator().TextStyleTarget = "title";
            window.Picture1.SetVisible(false);
            window.Picture2.SetVisible(true);
            window.Picture5.SetVisible(false);
            break;
    }
}

void ChooseReport() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    window.Text2.SetText(window.Combo1.Text() + " Report");
    // The title has just been made from the list entry, so this recognizes the report by its name,
    // whatever its case. Boxes 1 and 5 are cleared before the rebuild reads them.
    if (ToLowerCp1252(TrimBlanks(window.Text2.Text())) == "cost by task report") {
        SetTicked(window.Check1(1), false);
        SetTicked(window.Check1(5), false);
    }
    UpdateReport();
}

// One ticked box among 5 to 8 is enough to stay silent. The warning stops nothing: the caller
// rebuilds the report afterwards, even if it comes out empty.
void WarnOfEmptyStatus() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    for (int index = 5; index <= 8; ++index) {
        if (Ticked(window.Check2(index))) {
            return;
        }
    }
    ShowMessage(
        "Please select at least one of 'Not Started' or 'In Progress' or\r\n'Complete' or 'Late' "
        "all tasks will be excluded and the Report\r\nwill be empty",
        0, "Warning");
}

// Boxes 0 and 1 exclude each other, and the status boxes can be used only when box 0 is off.
// Ticking box 1 unticks box 0, whose own handler may run inside this call; it finds box 0
// unticked, enables the status boxes and returns. This call then enables them too, so both agree
// and the nesting ends there.
void ChooseTaskScope(int clicked) {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    const bool ticked = Ticked(window.Check4(clicked));
    const auto enableStatus = [&window](bool enabled) {
        for (int index = 0; index < 9; ++index) {
            window.Check2(index).SetEnabled(enabled);
        }
    };
    if (clicked == 0) {
        if (ticked) {
            SetTicked(window.Check4(1), false);
        }
        enableStatus(!ticked);
    } else {
        if (ticked) {
            SetTicked(window.Check4(0), false);
        }
        enableStatus(ticked);
    }
    UpdateReport();
}

void ChooseProjectScope(int clicked) {
    int16_t& guard = Shared().ReportScopeGuard;
    if (guard == -1) {
        return;
    }
    // Unticking the other box can run this handler again. The guard makes that inner call return,
    // so one click gives one rebuild; it stays up through UpdateReport, which lets further events
    // run.
    guard = -1;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    if (Ticked(window.Check5(clicked))) {
        // The pair has indexes 0 and 1, so 1 - clicked is the other box.
        SetTicked(window.Check5(1 - clicked), false);
    }
    UpdateReport();
    guard = 0;
}

void ChooseReminderEvents() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    // At least one kind of event stays chosen: clearing the last tick puts the first box back on
    // before the options are written.
    if (!Ticked(window.Check9(0)) && !Ticked(window.Check9(1)) && !Ticked(window.Check9(2))) {
        SetTicked(window.Check9(0), true);
    }
    Shared().Options.ReminderEventStarts = Flag(Ticked(window.Check9(0)));
    Shared().Options.ReminderEventEnds = Flag(Ticked(window.Check9(1)));
    Shared().Options.ReminderEventInProgress = Flag(Ticked(window.Check9(2)));
    SaveSettings();
}

void ChooseRangeMode() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    window.Combo2.SetSelLength(0);
    const bool preset = window.Option1(0).Value();
    Shared().Options.ReminderCustomRange = Flag(!preset);
    // Only a preset moves the dates. Going over to a custom range keeps the dates that the pickers
    // show as the starting point.
    if (preset) {
        ApplyDateRangePreset();
    }
    window.Combo2.SetEnabled(preset);
    window.DTPicker1.SetEnabled(!preset);
    window.DTPicker2.SetEnabled(!preset);
}

void KeepReminderRange() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    Shared().Options.ReminderStart = window.DTPicker1.Value();
    Shared().Options.ReminderEnd = window.DTPicker2.Value();
    SaveSettings();
}

// "100" shows 1.00", "75" 0.75".
void ShowMargin(const TextBox& buddy, TextBox& shown, int32_t& margin) {
    std::string digits = TrimBlanks(buddy.Text());
    // Padding gives the text a digit for the whole part: "75" becomes "075", which is cut into "0"
    // and "75". A text of "125" needs none and shows 1.25".
    if (digits.size() == 2) {
        digits.insert(0, "0");
    }
    if (digits.size() >= 3) {
        shown.SetText(digits.substr(0, 1) + "." + digits.substr(1, 2) + "\"");
    }
    // Taken from the text as typed, without the padding, so "75" is stored as 75; the clamp keeps
    // a very large number within the range of int32_t.
    margin = ToInt32Clamped(LeadingNumber(buddy.Text()));
}

void OpenTextFormat() {
    ShowTextFormatDialog();
}

}  // namespace

// The handlers hold references to the window and its controls, so these have to outlive them.
void InstallReportWindowEvents(F_ReportGeneratorForm& window) {
    window.SSTab1.onClick = [](int) { ChangePage(); };
    window.Combo1.onClick = ChooseReport;
    window.Check1.Wire([](CheckBox& box) { box.onClick = UpdateReport; });
    window.Check2.Wire([](CheckBox& box) {
        box.onClick = [] {
            WarnOfEmptyStatus();
            UpdateReport();
        };
    });
    window.Check4.Wire(
        [](CheckBox& box) { box.onClick = [&box] { ChooseTaskScope(box.Index()); }; });
    window.Check5.Wire(
        [](CheckBox& box) { box.onClick = [&box] { ChooseProjectScope(box.Index()); }; });
    window.Check6.onClick = [&window] {
        Shared().Options.ShowFullTaskName = Flag(Ticked(window.Check6));
        SaveSettings();
        UpdateReport();
    };
    // Unlike the full task name box above, this one stores its option without rebuilding the
    // report.
    window.Check8.onClick = [&window] {
        Shared().Options.ReportGridLines = Flag(Ticked(window.Check8));
        SaveSettings();
    };
    window.Check9.Wire([](CheckBox& box) { box.onClick = ChooseReminderEvents; });
    window.Option1.Wire([](OptionButton& option) { option.onClick = ChooseRangeMode; });
    window.Combo2.onClick = [&window] {
        // While the window is not loaded a click is ignored; ShowReminderOptions applies the
        // preset itself during Load.
        if (!window.IsLoaded()) {
            return;
        }
        ApplyDateRangePreset();
        window.Combo2.SetSelLength(0);
    };
    // A new start date pulls the end to the same day, which leaves a range of one day until the
    // end is moved.
    window.DTPicker1.onChange = [&window](ChangeSource) {
        window.DTPicker2.SetValue(window.DTPicker1.Value());
        KeepReminderRange();
    };
    window.DTPicker2.onChange = [&window](ChangeSource) {
        // Keeps the end from lying before the start. Setting the end may run this handler again,
        // but the dates are equal by then, so it goes no deeper.
        if (window.DTPicker1.Value() > window.DTPicker2.Value()) {
            window.DTPicker2.SetValue(window.DTPicker1.Value());
        }
        KeepReminderRange();
    };
    window.Text5.onChange = [&window] {
        ShowMargin(window.Text5, window.Text6, Shared().Options.ReportMarginTop);
    };
    window.Text7.onChange = [&window] {
        ShowMargin(window.Text7, window.Text8, Shared().Options.ReportMarginBottom);
    };
    window.Text9.onChange = [&window] {
        ShowMargin(window.Text9, window.Text10, Shared().Options.ReportMarginLeft);
    };
    window.Text11.onChange = [&window] {
        ShowMargin(window.Text11, window.Text12, Shared().Options.ReportMarginRight);
    };
    window.VScroll1.onChange = ScrollReportPreview;
    window.Picture4.onGotFocus = [] { SelectTextStyleTarget("datascreen"); };
    window.Text2.onGotFocus = [] { SelectTextStyleTarget("title"); };
    window.Text3.onGotFocus = [] { SelectTextStyleTarget("header"); };
    window.Text4.onGotFocus = [] { SelectTextStyleTarget("footer"); };
    window.Picture10.Wire([](PictureBox& icon) {
        icon.onClick = [&icon] {
            // The icon with index 1 writes the text file; the others in the array print.
            if (icon.Index() == 1) {
                FileReportAsText();
            } else {
                PrintReport();
            }
        };
    });
    window.Command2.onClick = OpenTextFormat;
}

}  // namespace kv
