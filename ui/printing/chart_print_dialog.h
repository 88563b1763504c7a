#pragma once
// The chart print dialog of the PERT and Gantt views: the printer or the graphics entry, paper
// size or page size class, orientation, and the print job of the view's chart.

#include <string>

namespace kv {

// The first of Arial, Helvetica, Times New Roman and Century Schoolbook in the printer's font
// list, in the list's order; else the printer's current font.
std::string FindPreferredPrinterFont();

// The dialog's events.
void LoadChartPrintDialog();
void ChooseChartPrinter();
void ChooseChartPaper();
void ChooseChartOrientation(int index);
void PrintChart();
void CloseChartPrintDialog();
void OpenChartPreview();
void CancelChartPrinting();

}  // namespace kv
