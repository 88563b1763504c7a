/*
 * Connects the controls of the preview and of the two print dialogs to the functions that do the
 * work. InstallPrintingHandlers gives the printer its file folder first and then fills the event
 * slots of each form; the work itself waits until a form raises an event. Controls that come in
 * numbered groups are wired in loops, and each handler keeps its own copy of its index, move or
 * direction, since the loop variable is gone by the time it runs.
 */
#include "ui/printing/printing_handlers.h"

#include "files/project_paths.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/printing/chart_print_dialog.h"
#include "ui/printing/print_preview.h"
#include "ui/printing/printer_dialog.h"

namespace kv {

namespace {

void InstallPreviewEvents() {
    F_PreviewForm& preview = Forms().Instance<F_PreviewForm>();
    preview.onLoad = LoadPreview;
    preview.onResize = ArrangePreview;
    preview.onUnload = [](int&) { UnloadPreview(); };
    // The order pairs with the control numbers: index 2 is Up and goes to Picture4(6) and
    // Command1(2). Reordering the list changes what the buttons do.
    const PreviewMove moves[] = {PreviewMove::Left, PreviewMove::Right, PreviewMove::Up,
                                 PreviewMove::Down};
    for (int index = 0; index < 4; ++index) {
        const PreviewMove move = moves[index];
        preview.Picture4(4 + index).onClick = [move] {
            MovePreviewPage(move);
            SetPreviewArrows();
        };
        // The buttons leave the arrows of the page before.
        preview.Command1(index).onClick = [move] { MovePreviewPage(move); };
    }
    preview.Command1(4).onClick = [] { F_Preview().Unload(); };
    // Picture5(0) brings up Picture5(1), and a click on that one puts it away again. Both handlers
    // switch the picture before BuildPrintPreview, so the rebuild meets the new state.
    preview.Picture5(0).onClick = [] {
        PictureBox& fullSize = F_Preview().Picture5(1);
        fullSize.SetVisible(true);
        fullSize.SetEnabled(true);
        BuildPrintPreview();
    };
    preview.Picture5(1).onClick = [] {
        PictureBox& fullSize = F_Preview().Picture5(1);
        fullSize.SetVisible(false);
        fullSize.SetEnabled(false);
        BuildPrintPreview();
    };
    preview.Picture15(0).onClick = [] { ScrollPreviewVertically(-1); };
    preview.Picture15(1).onClick = [] { ScrollPreviewVertically(1); };
    preview.Picture17(0).onMouseUp = [](int, int, double, double) {
        ScrollPreviewHorizontally(-1);
    };
    preview.Picture17(1).onMouseUp = [](int, int, double, double) { ScrollPreviewHorizontally(1); };
    // The vertical thumb follows y and the horizontal one x; the other coordinate is dropped. The
    // press hands over the point where the thumb was grabbed, the moves follow it and the release
    // ends the drag.
    for (bool vertical : {true, false}) {
        CommandButton& thumb = vertical ? preview.Command3(2) : preview.Command10(2);
        thumb.onMouseDown = [vertical](int, int, double x, double y) {
            BeginPreviewThumbDrag(vertical, vertical ? y : x);
        };
        thumb.onMouseMove = [vertical](int, int, double x, double y) {
            DragPreviewThumb(vertical, vertical ? y : x);
        };
        thumb.onMouseUp = [vertical](int, int, double, double) { EndPreviewThumbDrag(vertical); };
    }
}

void InstallChartPrintDialogEvents() {
    F_PrinterDialog2Form& dialog = Forms().Instance<F_PrinterDialog2Form>();
    dialog.onLoad = LoadChartPrintDialog;
    dialog.Combo2.onClick = ChooseChartPrinter;
    dialog.Combo1.onClick = ChooseChartPaper;
    for (int index = 0; index < 2; ++index) {
        dialog.Option2(index).onClick = [index] { ChooseChartOrientation(index); };
    }
    dialog.Command1(0).onClick = PrintChart;
    dialog.Command1(1).onClick = CloseChartPrintDialog;
    dialog.Command3.onClick = OpenChartPreview;
    dialog.Command2.onClick = CancelChartPrinting;
}

void InstallPrinterDialogEvents() {
    F_PrinterDialogForm& dialog = Forms().Instance<F_PrinterDialogForm>();
    dialog.onLoad = LoadPrinterDialog;
    dialog.Combo1.onClick = ChoosePrinter;
    dialog.Combo2.onClick = ChoosePaper;
    dialog.Combo3.onClick = ChooseFont;
    // The index is the range's meaning for CountTimeSheetPages: 1 keeps the run to one column
    // page, and 2 takes the dates from the two text boxes.
    for (int index = 0; index < 3; ++index) {
        dialog.Option1(index).onClick = [index] { ChooseDateRange(index); };
    }
    // For Option2, 0 is portrait and 1 landscape, which is how RowsPerPage and SizePagePicture
    // read the same buttons.
    for (int index = 0; index < 2; ++index) {
        dialog.Option2(index).onClick = [index] { ChooseOrientation(index); };
        dialog.Command1(index).onClick = [index] { PrintOrClose(index); };
    }
    dialog.Command2.onClick = CancelTimeSheetPrinting;
    dialog.Command3.onClick = OpenTimeSheetPreview;
}

}  // namespace

void InstallPrintingHandlers() {
    // A document printed to a file is saved where the user keeps projects, not among the
    // program's own files where the last dialog may have been left.
    if (Printer* printer = Platform().printer) {
        printer->SetFileFolder(ProjectDialogFolder);
    }
    // The events are installed even when the platform has no printer.
    InstallPreviewEvents();
    InstallChartPrintDialogEvents();
    InstallPrinterDialogEvents();
}

}  // namespace kv
