#pragma once
// The outline printing and preview state: the print layout borrowed from the planning view and
// kept to be put back, the page counters of a job, the page the preview shows, and the drag of
// the preview's thumbs. Reached through Printing() once installed.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/page_setup.h"

namespace kv {

struct PrintingState {
    // The print layout, in planning cells.
    int16_t OutlineHeaderWidth = 0;
    int16_t OutlineLabelWidth = 0;
    int16_t TaskListTop = 0;
    int16_t TaskListDepth = 0;
    int16_t LastPrintRow = 0;
    int16_t OutlinePageNumber = 0;

    // The planning view's layout while a job borrows it.
    int16_t SavedVisibleColumns = 0;
    int16_t SavedVisibleRows = 0;
    int16_t SavedFirstVisibleColumn = 0;
    int16_t SavedFirstVisibleRow = 0;
    int16_t SavedCurrentTask = 0;
    float SavedPrinterFontSize = 0;
    int16_t SavedPrinterOrientation = 0;

    // The page a picture filing draws, in the page grid from 1, and where its files go.
    int16_t PageGridRow = 1;
    int16_t PageGridColumn = 1;
    PageImageDestination Destination;
    // 0 while the user's files are written, -1 for the preview's; the file of a page that
    // could not be written in file mode, where the run stops.
    int16_t FilingMode = -1;
    std::optional<std::filesystem::path> FailedPageFile;

    // -1 asks the running time-line print or picture run to stop.
    int16_t TimeSheetPrintCancel = 0;

    // The page the preview shows.
    int16_t PreviewPageRow = 1;
    int16_t PreviewPageColumn = 1;
    int16_t PreviewSheet = 1;
    // A preview thumb held (-1) and where it was grabbed, in twips from its top or left.
    int16_t VerticalDragActive = 0;
    int16_t HorizontalDragActive = 0;
    int32_t VerticalDragOffset = 0;
    int32_t HorizontalDragOffset = 0;
};

// The filing mode of a page picture run that writes the user's files; any other mode fills
// the preview.
inline constexpr int16_t kPageFileMode = 0;

PrintingState& Printing();

// Installs a state for as long as it lives and puts the previous one back at its end.
class PrintingScope {
  public:
    explicit PrintingScope(PrintingState& state);
    ~PrintingScope();
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

  private:
    PrintingState* previous_;
};

}  // namespace kv
