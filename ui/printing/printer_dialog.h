#pragma once
// The print dialog of the planning view and the time-line views: it lists the printers and the
// page-picture entry, the papers, fonts and sizes, and dispatches Print to the outline job or
// to the time-line's print or picture run.

namespace kv {

void OpenPrinterDialog();
void FillPageSizeList();
void FillFontList();
void InitPrintDialogFontSizes();
// The time-line's legend as wide as the timeline window's column of the mode makes it.
void SetLegendWidthFromTimelineGrid();

void LoadPrinterDialog();
void ChoosePrinter();
void ChoosePaper();
void ChooseFont();
void ChooseDateRange(int index);
void ChooseOrientation(int index);
void CancelTimeSheetPrinting();
void OpenTimeSheetPreview();
// index 0 prints, 1 closes.
void PrintOrClose(int index);

}  // namespace kv
