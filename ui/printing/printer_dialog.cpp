/*
 * Runs the print dialog of the time-line and planning views, from listing printers, papers and
 * fonts to starting the print or picture run. The lists are filled on the first opening and again
 * when another printer is chosen; ChartPrinterListed marks that the first filling is done. While
 * ControlUpdateFlag is raised, the Choose functions for printer, paper and font return at once, so
 * filling a list is not taken for a user's choice. OpenPrinterDialog disables the owner windows,
 * and PrintOrClose enables them again when the dialog closes.
 */
#include "ui/printing/printer_dialog.h"

#include <string>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "app/page_setup.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_timeline2.h"
#include "platform/date_format.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/pert/chart_paper_list.h"
#include "ui/printing/outline_page_pictures.h"
#include "ui/printing/outline_print_job.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"
#include "ui/printing/timesheet_page_pictures.h"
#include "ui/printing/timesheet_print_run.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// Indexed by the chosen row of the picture class list, so the order must match the first three
// rows of that list.
constexpr const char* kSizeClasses[] = {"A", "B", "C"};

bool PictureEntryChosen() {
    const ComboBox& printers = F_PrinterDialog().Combo1;
    // Compared by text, so it does not depend on the entry's place; with nothing selected the
    // answer is no.
    return printers.ListIndex() >= 0 && printers.List(printers.ListIndex()) == kGraphicsEntry;
}

bool PlanningView() {
    return Shared().ViewKey == ViewKeys::Entry;
}

void ShowViewDateInBoxes() {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    const std::string date =
        Platform().dateFormat->Format(static_cast<int32_t>(Shared().ViewStartDate));
    dialog.Text1(0).SetText(date);
    dialog.Text1(1).SetText(date);
}

// The timeline window when it is open; asking never loads it.
Form* ShownTimelineWindow() {
    Form* window = Forms().FindLoaded("F_Timeline2");
    return window != nullptr && window->Visible() ? window : nullptr;
}

// The owners stay inert while the dialog is open.
void EnableOwners(bool enabled) {
    if (F_MAIN1().Visible()) {
        F_MAIN1().SetEnabled(enabled);
    }
    if (Form* timeline = ShownTimelineWindow()) {
        timeline->SetEnabled(enabled);
    }
}

void ListPrinters() {
    SharedState& shared = Shared();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    shared.ControlUpdateFlag = -1;
    dialog.Combo1.Clear();
    const Printer& printer = ThePrinter();
    int current = -1;
    for (const std::string& name : printer.DeviceNames()) {
        if (name == printer.DeviceName()) {
            // The count before AddItem is the index the name is about to get.
            current = dialog.Combo1.ListCount();
        }
        dialog.Combo1.AddItem(name);
    }
    dialog.Combo1.AddItem(kGraphicsEntry);
    // Without a printer the page pictures are all there is to choose.
    if (shared.ChartPrintTarget == "file" || current < 0) {
        // The picture entry was added last, so it has the last index: 3 with three printers before
        // it.
        current = dialog.Combo1.ListCount() - 1;
    }
    // Selected while the flag is still raised; otherwise ChoosePrinter could take this for the
    // user's choice and fill the lists again.
    dialog.Combo1.SetListIndex(current);
    shared.ControlUpdateFlag = 0;
}

// Page sizes come first: FillPageSizeList raises ControlUpdateFlag and does not lower it itself,
// while FillFontList lowers it at its end.
void FillLists() {
    FillPageSizeList();
    FillFontList();
}

// A time-line view's range and orientation; the planning view prints its outline portrait.
void ArrangeForView() {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    if (PlanningView()) {
        dialog.Frame2.SetEnabled(false);
        dialog.Option2(0).SetEnabled(true);
        dialog.Option2(0).SetValue(true);
        dialog.Option2(1).SetEnabled(false);
        return;
    }
    dialog.Frame2.SetEnabled(true);
    dialog.Option2(1).SetEnabled(true);
    // The day scale prints the shown day only.
    dialog.Option1(0).SetEnabled(Shared().ViewKey != ViewKeys::TimeSheetDay);
}

// Brings the controls back to their state before a run. The range frame stays disabled in the
// planning view, which has no date range.
void EndRun() {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    Printing().TimeSheetPrintCancel = 0;
    dialog.Frame2.SetEnabled(!PlanningView());
    dialog.Frame1.SetEnabled(true);
    dialog.Frame3.SetVisible(false);
}

void FitLegendToTimelineWindow() {
    // Tested first, so F_Timeline2() is used just while its window is shown; otherwise the legend
    // keeps its present width.
    if (ShownTimelineWindow() != nullptr) {
        SetTimeSheetMetrics();
        SetLegendWidthFromTimelineGrid();
    }
}

// False when the time-line run refused the date range.
bool RunPrint() {
    if (PlanningView()) {
        if (PictureEntryChosen()) {
            FileOutlinePages(1, kPageFileMode);
        } else {
            PrintOutlinePages();
        }
        // The outline has no date range to refuse, so its run counts as accepted.
        return true;
    }
    FitLegendToTimelineWindow();
    if (PictureEntryChosen()) {
        return SaveTimeSheetPagePictures(PictureScale(Shared().Options.PageSize), kPageFileMode);
    }
    return PrintTimeSheet();
}

}  // namespace

void OpenPrinterDialog() {
    SharedState& shared = Shared();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    EnableOwners(false);
    dialog.Show();
    // The lists are kept from the first opening, but the view may have changed since, so its
    // controls are arranged again.
    if (shared.ChartPrinterListed == -1) {
        ArrangeForView();
        return;
    }
    {
        const PleaseWait wait(&dialog, "Printer",
                              TranslateText("Determining Printer Characteristics"));
        // DoEvents lets clicks through, so the dialog is disabled to keep the user out of
        // half-filled lists.
        dialog.SetEnabled(false);
        DoEvents();
        ListPrinters();
        FillLists();
    }
    dialog.SetEnabled(true);
    dialog.Frame1.SetEnabled(true);
    dialog.Frame3.SetVisible(false);
    // Only the first opening sets the date boxes; later ones keep the range the user chose.
    if (PlanningView()) {
        dialog.Text1(0).SetText("");
        dialog.Text1(1).SetText("");
    } else {
        ShowViewDateInBoxes();
        Printing().TimeSheetPrintCancel = 0;
    }
    ArrangeForView();
    shared.ChartPrinterListed = -1;
}

void FillPageSizeList() {
    Shared().ControlUpdateFlag = -1;
    ComboBox& papers = F_PrinterDialog().Combo2;
    papers.Clear();
    if (PictureEntryChosen()) {
        ListPictureClasses(papers);
    } else {
        ListPrinterPapers(papers, 0);
    }
}

void FillFontList() {
    SharedState& shared = Shared();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    ComboBox& fonts = dialog.Combo3;
    shared.ControlUpdateFlag = -1;
    fonts.Clear();
    if (PictureEntryChosen()) {
        fonts.AddItem("Arial");
        // The picture entry's index is not written to the settings, so the font stored for the
        // printer survives.
        fonts.SetListIndex(0);
    } else {
        const Printer& printer = ThePrinter();
        int current = 0;
        for (const std::string& font : printer.Fonts()) {
            if (font == printer.FontName()) {
                current = fonts.ListCount();
            }
            fonts.AddItem(font);
        }
        int16_t& index = shared.Options.PrintDialogFontIndex;
        // A stored index of 0 counts as not set, and one past the end no longer fits this
        // printer's list: with 40 fonts, 45 is replaced by the printer's current font. The
        // replacement is saved at once.
        if (index <= 0 || index >= fonts.ListCount()) {
            index = static_cast<int16_t>(current);
            SaveSettings();
        }
        fonts.SetListIndex(fonts.ListCount() > 0 ? index : -1);
    }
    shared.ControlUpdateFlag = 0;
    dialog.Label9.SetFontName(fonts.Text());
}

void InitPrintDialogFontSizes() {
    ComboBox& sizes = F_PrinterDialog().Combo4;
    sizes.Clear();
    for (const char* size : {"6", "8", "10"}) {
        sizes.AddItem(size);
    }
    // Index 1 is "8", the size offered first.
    sizes.SetListIndex(1);
}

void SetLegendWidthFromTimelineGrid() {
    const SharedState& shared = Shared();
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    // The grid column holding the row names depends on the row mode. A mode not listed, or a grid
    // with too few columns, leaves the legend width unchanged.
    int column = -1;
    if (shared.Rows == RowMode::Tasks && grid.Cols() >= 2) {
        column = 1;
    } else if (shared.Rows == RowMode::Resources) {
        column = 0;
    } else if (shared.Rows == RowMode::ResourcesByTask && grid.Cols() >= 3) {
        column = 2;
    }
    if (column < 0) {
        return;
    }
    // A column width of 1500 stands for the base width: a base of 20 and a column of 2250 give 20
    // * 2250 / 1500 = 30.
    Shared().TimeSheetLegendWidth = static_cast<float>(
        RoundHalfEven(TimeSheet().LegendBaseWidth * grid.ColWidth(column) / 1500));
}

void LoadPrinterDialog() {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    CentreOnScreen(dialog);
    ShowViewDateInBoxes();
    const bool portrait = Shared().Options.PageOrientation == "portrait";
    // Any stored text other than "portrait" selects landscape; the indexes are those
    // ChooseOrientation takes.
    dialog.Option2(portrait ? 0 : 1).SetValue(true);
    InitPrintDialogFontSizes();
    Printing().TimeSheetPrintCancel = 0;
    DoEvents();
    TranslateForm("F_PrinterDialog");
}

void ChoosePrinter() {
    SharedState& shared = Shared();
    if (shared.ControlUpdateFlag == -1) {
        return;
    }
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    if (PictureEntryChosen()) {
        shared.ChartPrintTarget = "file";
    } else if (dialog.Combo1.ListIndex() >= 0) {
        // Selected before FillLists runs, because papers and fonts are read from the current
        // printer.
        static_cast<void>(ThePrinter().SelectPrinter(dialog.Combo1.Text()));
        shared.ChartPrintTarget = "printer";
    }
    {
        const PleaseWait wait(&dialog, "Printer",
                              TranslateText("Determining Printer Characteristics"));
        dialog.SetEnabled(false);
        DoEvents();
        FillLists();
    }
    dialog.SetEnabled(true);
}

void ChoosePaper() {
    SharedState& shared = Shared();
    const ComboBox& papers = F_PrinterDialog().Combo2;
    if (shared.ControlUpdateFlag != 0 || papers.ListIndex() < 0) {
        return;
    }
    if (PictureEntryChosen()) {
        // Rows after the third have no class and leave the page size as it is.
        if (papers.ListIndex() < 3) {
            shared.Options.PageSize = kSizeClasses[papers.ListIndex()];
        }
        return;
    }
    // The printer's own paper number is carried in the item data; the row index would not do.
    static_cast<void>(
        ThePrinter().SetPaperSize(static_cast<int16_t>(papers.ItemData(papers.ListIndex()))));
}

void ChooseFont() {
    SharedState& shared = Shared();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    if (shared.ControlUpdateFlag != 0 || dialog.Combo3.ListIndex() < 0) {
        return;
    }
    dialog.Label9.SetFontName(dialog.Combo3.Text());
    shared.Options.PrintDialogFontIndex = static_cast<int16_t>(dialog.Combo3.ListIndex());
    SaveSettings();
}

void ChooseDateRange(int index) {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    // Index 2 is the choice of a date range; any other choice makes the boxes and their captions
    // inert.
    const bool select = index == 2;
    for (Control* control : std::initializer_list<Control*>{&dialog.Text1(0), &dialog.Text1(1),
                                                            &dialog.Label1, &dialog.Label2}) {
        control->SetEnabled(select);
    }
}

void ChooseOrientation(int index) {
    Shared().Options.PageOrientation = index == 0 ? "portrait" : "landscape";
}

void CancelTimeSheetPrinting() {
    // Raises a flag and stops nothing itself.
    Printing().TimeSheetPrintCancel = -1;
}

void OpenTimeSheetPreview() {
    // The legend width is set before the preview opens, because the preview files its pages while
    // opening. The dialog then stays disabled until UnloadPreview enables it.
    FitLegendToTimelineWindow();
    F_PrinterDialog().SetEnabled(false);
    F_Preview().Show();
}

// Index 0 prints and then closes; any other index just closes. A refused date range shows the
// message and returns early, so the dialog stays open for a correction and its owners stay
// disabled.
void PrintOrClose(int index) {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    if (index == 0) {
        dialog.Frame2.SetEnabled(false);
        dialog.Frame1.SetEnabled(false);
        dialog.Frame3.SetVisible(true);
        // Cleared before DoEvents, so an old cancel cannot stop this run while one clicked from
        // now on is kept.
        Printing().TimeSheetPrintCancel = 0;
        DoEvents();
        if (!RunPrint()) {
            ShowMessage("Invaid Date Entry", 1, "Error");
            EndRun();
            return;
        }
    }
    if (PlanningView()) {
        // Shown before EnableOwners, which skips a main window that is not visible.
        F_MAIN1().SetVisible(true);
    }
    // Enabled before the dialog hides; Windows could otherwise activate another program's window,
    // since a disabled owner cannot take the focus.
    EnableOwners(true);
    dialog.Hide();
    EndRun();
}

}  // namespace kv
