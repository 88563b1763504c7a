/*
 * Runs the print dialog for the PERT and Gantt charts. Choosing a printer sets the print target
 * and refills the paper list, and the paper and orientation choices go to the printer or the saved
 * options. PrintChart locks the dialog, settles paper, orientation and font, hands over to the
 * print job of the current view, and then unlocks and closes the dialog. The choices and the
 * cancel flag travel through the shared state.
 */
#include "ui/printing/chart_print_dialog.h"

#include <algorithm>
#include <cctype>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog2.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/gantt/gantt_print_job.h"
#include "ui/pert/chart_paper_list.h"
#include "ui/pert/pert_page_pictures.h"
#include "ui/pert/pert_print_job.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"

namespace kv {

namespace {

std::string LowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can become, hence the unsigned parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void EnableChoices(bool enabled) {
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    for (Control* control :
         std::initializer_list<Control*>{&dialog.Frame1, &dialog.Frame2, &dialog.Frame4}) {
        control->SetEnabled(enabled);
    }
}

void EnableCommands(bool enabled) {
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    dialog.Command1(0).SetEnabled(enabled);
    dialog.Command1(1).SetEnabled(enabled);
}

// The printer takes the chosen paper, or says it does not.
void ApplyChosenPaper() {
    const ComboBox& papers = F_PrinterDialog2().Combo1;
    if (papers.ListIndex() < 0) {
        return;
    }
    // The paper code is the item data of the entry, not its position in the list.
    const auto code = static_cast<int16_t>(papers.ItemData(papers.ListIndex()));
    if (!ThePrinter().SetPaperSize(code)) {
        ShowMessage("The printer does not take this paper size.", 0, "Warning");
    }
}

}  // namespace

std::string FindPreferredPrinterFont() {
    const Printer& printer = ThePrinter();
    // The printer's order of fonts decides, not the order of the names below: if it lists
    // Helvetica before Arial, Helvetica is taken. The name is returned in the printer's own
    // spelling, and the current font serves when none matches.
    for (const std::string& font : printer.Fonts()) {
        const std::string name = LowerCase(font);
        if (name == "arial" || name == "helvetica" || name == "times new roman" ||
            name == "century schoolbook") {
            return font;
        }
    }
    return printer.FontName();
}

void LoadChartPrintDialog() {
    CentreOnScreen(F_PrinterDialog2());
    Shared().ChartPrintCancel = 0;
    DoEvents();
    TranslateForm("F_PrinterDialog2");
}

void ChooseChartPrinter() {
    SharedState& shared = Shared();
    if (shared.ControlUpdateFlag == -1) {
        return;
    }
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    if (GraphicsEntryChosen()) {
        shared.ChartPrintTarget = "file";
    } else if (dialog.Combo2.ListIndex() >= 0) {
        static_cast<void>(
            ThePrinter().SelectPrinter(dialog.Combo2.List(dialog.Combo2.ListIndex())));
        shared.ChartPrintTarget = "printer";
    }
    {
        // The wait object lives only in this block, so it is destroyed before the DoEvents that
        // follows. The paper list is refilled even when no printer entry was selected.
        const PleaseWait wait(&dialog, "Printer",
                              TranslateText("Determining Printer Characteristics"));
        DoEvents();
        static_cast<void>(FillPaperSizeList());
    }
    DoEvents();
}

void ChooseChartPaper() {
    SharedState& shared = Shared();
    if (shared.ControlUpdateFlag != 0) {
        return;
    }
    if (!GraphicsEntryChosen()) {
        ApplyChosenPaper();
        return;
    }
    const char* sizes[] = {"A", "B", "C"};
    const int entry = F_PrinterDialog2().Combo1.ListIndex();
    // Entries 0 to 2 stand for A, B and C. Any other index, including -1 for no selection, leaves
    // the page size as it was.
    if (entry >= 0 && entry < 3) {
        shared.Options.PageSize = sizes[entry];
    }
}

void ChooseChartOrientation(int index) {
    Shared().Options.PageOrientation = index == 0 ? "portrait" : "landscape";
}

void PrintChart() {
    SharedState& shared = Shared();
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    // Locked before the first DoEvents, since events handled there could otherwise change the
    // choices or start a second run.
    EnableChoices(false);
    EnableCommands(false);
    DoEvents();
    const bool portrait = dialog.Option2(0).Value();
    const bool toFile = GraphicsEntryChosen();
    if (toFile) {
        shared.Options.PageOrientation = portrait ? "portrait" : "landscape";
    } else {
        Printer& printer = ThePrinter();
        ApplyChosenPaper();
        static_cast<void>(printer.SetOrientation(portrait ? kPortrait : kLandscape));
        DoEvents();
        // Read back from the printer rather than taken from the request, because the result of
        // SetOrientation is ignored and the printer may have kept its old setting.
        shared.ChartPrintOrientation = printer.Orientation();
        shared.ChartPrintFontName = FindPreferredPrinterFont();
        shared.ChartPrintFontSize = 8;
        printer.SetFontName(shared.ChartPrintFontName);
        printer.SetFontSize(shared.ChartPrintFontSize);
        DoEvents();
    }
    dialog.Frame3.SetVisible(true);
    // Clears a cancel left from an earlier run before the job starts.
    shared.ChartPrintCancel = 0;
    // Any view key other than Pert goes to the Gantt job, for printer and file alike. Only the
    // PERT chart is split by target here.
    if (shared.ViewKey != ViewKeys::Pert) {
        PrintGanttChart();
    } else if (toFile) {
        FileChartAsBitmaps(1, kPageFileMode);
    } else {
        PrintPertChart();
    }
    EnableCommands(true);
    DoEvents();
    dialog.Frame1.SetEnabled(true);
    dialog.Frame2.SetEnabled(true);
    dialog.Frame3.SetVisible(false);
    dialog.Frame4.SetEnabled(true);
    CloseChartPrintDialog();
}

void CloseChartPrintDialog() {
    EnableCommands(true);
    DoEvents();
    F_MAIN1Form& main = F_MAIN1();
    // The main window is enabled and shown before the dialog hides, so there is a window ready to
    // take the focus.
    main.SetEnabled(true);
    main.SetVisible(true);
    F_PrinterDialog2().Hide();
    DoEvents();
    // Asked again because handlers run by DoEvents may have disabled the window in the meantime,
    // and a disabled window cannot take the focus.
    if (main.Enabled()) {
        main.SetFocus();
    }
}

void OpenChartPreview() {
    // The dialog stays on the screen behind the preview but takes no input.
    F_PrinterDialog2().SetEnabled(false);
    F_Preview().Show();
}

void CancelChartPrinting() {
    // Only raises the flag and stops nothing by itself. LoadChartPrintDialog and PrintChart both
    // set it back to 0.
    Shared().ChartPrintCancel = -1;
}

}  // namespace kv
