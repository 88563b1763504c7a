#pragma once
// Printing the planning outline of the current subproject: blocks of 10 rows by 20 columns,
// down the rows, then across the column bands, each with its title line, headers, grid and
// task list, as one printer document.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The whole job: the print layout set, the pages printed, the planning view's layout put back.
void PrintOutlinePages();

// Keep the planning view's layout and switch to the print layout; put it back.
void SetOutlinePrintLayout();
void RestoreOutlineViewLayout();

// The planning column after the rightmost that holds a task, at least the page's width.
int16_t OutlineMaxColumn();
// The print dialog's font-size text as it stands; it sets the outline's page layout and font.
std::string PrintDialogFontSizeText();
// Whether the page loop goes on below this block, or right of this band.
bool OutlineRowsRemain();
bool OutlineColumnsRemain(int16_t maxColumn);

void PrintOutlinePageLoop();
void PrintOutlineTitle();
void PrintOutlinePageNumber(int16_t page);
void PrintOutlineHeaders();
void PrintOutlineGrid();
void PrintOutlineTaskList();
std::string FitTextToPrinterWidth(std::string_view text, int32_t width);

// The outline print's writer of the current task: the task current before the print, put back.
void MakePrintedTaskCurrent(int16_t task);

}  // namespace kv
