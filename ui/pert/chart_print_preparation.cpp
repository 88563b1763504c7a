#include "ui/pert/chart_print_preparation.h"

#include <string>

#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog2.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/pert/chart_paper_list.h"

namespace kv {

namespace {

// What sets the PERT dialog's preparation apart from the Gantt dialog's.
struct ChartDialogKind {
    bool pert;
};

void OpenDialog() {
    Shared().ChartPrintCancel = 0;
    F_MAIN1().SetEnabled(false);
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    dialog.Show();
    dialog.Label5(0).SetCaption("");
    dialog.Label5(1).SetCaption("");
    DoEvents();
}

// False when the printer took no paper size: the dialog is gone again.
bool RefillPaperList(ChartDialogKind kind) {
    SharedState& shared = Shared();
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    bool accessible = true;
    shared.LastPrinterName = Platform().printer->DeviceName();
    if (FillPaperSizeList() < 0) {
        ShowMessage("Printer Not Accessible", 0, "");
        F_MAIN1().SetEnabled(true);
        dialog.Hide();
        shared.LastPrinterName.clear();
        accessible = false;
    }
    // The flag is down again, so the choice reaches the printer or the page set-up.
    if (kind.pert && dialog.Combo1.ListCount() > 0) {
        dialog.Combo1.SetListIndex(0);
    }
    return accessible;
}

// False when the printer took no paper size.
bool ListPrintersAndPapers(ChartDialogKind kind) {
    SharedState& shared = Shared();
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    const PleaseWait wait(kind.pert ? nullptr : &dialog, "Printer",
                          TranslateText("Determining Printer Characteristics"));
    DoEvents();
    shared.ControlUpdateFlag = -1;
    ComboBox& printers = dialog.Combo2;
    const int current = ListChartPrinters(kind.pert);
    DoEvents();
    const bool toFile = kind.pert && shared.ChartPrintTarget == "file";
    printers.SetListIndex(toFile ? printers.ListCount() - 1 : current);
    bool accessible = true;
    // An empty paper list is filled whatever the printer: the graphics entry alone, with no
    // printer installed, still needs its classes.
    if (Platform().printer->DeviceName() != shared.LastPrinterName ||
        dialog.Combo1.ListCount() == 0) {
        accessible = RefillPaperList(kind);
    }
    shared.ControlUpdateFlag = 0;
    return accessible;
}

}  // namespace

void PreparePertPrinting() {
    SharedState& shared = Shared();
    OpenDialog();
    if (shared.PertPrinterListed == -1) {
        return;
    }
    const bool accessible = ListPrintersAndPapers({true});
    DoEvents();
    // A printer that could not be reached is tried again by the next request.
    if (accessible) {
        shared.PertPrinterListed = -1;
    }
}

void PrepareGanttPrinting() {
    OpenDialog();
    static_cast<void>(ListPrintersAndPapers({false}));
    DoEvents();
}

}  // namespace kv
