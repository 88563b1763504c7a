#pragma once
// How charts are cut into page images: the picture scale of a page size letter, the page
// grid the last filing left for the preview, the numbers its pages get, and where page
// images go.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_names.h"
#include "base/atomic_write.h"

namespace kv {

// The sheets of each page of the page grid, by page row and page column from 1. It grows to
// any page written, so a long chart needs no limit; a page never written counts one sheet.
class PageSheetTable {
  public:
    int16_t Sheets(int row, int column) const;
    // Rows or columns below 1 are no page: nothing is written.
    void SetSheets(int row, int column, int16_t sheets);

  private:
    std::vector<std::vector<int16_t>> sheets_;
};

// 1 for "A", 17 / 11.5 for "B", 22 / 11.5 for "C", else 1.
float PictureScale(std::string_view pageSize);

// Page numbers from 1 of page row r, page column c (and sheet s of an outline page) in a grid
// of `rows` by `columns` pages: a PERT chart by rows, a time-line by columns, an outline by
// column bands with each page's sheets following it.
int PertPageNumber(int row, int column, int columns);
int TimeSheetPageNumber(int row, int column, int rows);
int OutlinePageNumber(const PageSheetTable& sheets, int row, int column, int sheet, int rows);

// Where a filing writes its pages: page n is folder / (name + n + "." + extension), without
// the dot when the extension is empty.
struct PageImageDestination {
    std::filesystem::path Folder;
    std::string Name;  // a path text, as the program's texts are
    std::string Extension;
    // The preview's pages are the program folder's own files.
    OtherWriters Others = OtherWriters::kMayRun;
};
std::filesystem::path PageImageFile(const PageImageDestination& destination, int page);

// The program folder's "graphics" folder made ready for a preview filing with this base
// name: the time-line's preview pages removed (whatever the chart) and the folder made.
PageImageDestination PreparePreviewDestination(std::string_view baseName);
// The destination of a path the user chose, split by ValidateFileName.
PageImageDestination ChosenDestination(const FilePathParts& chosen);
// The main window's save dialog asks for the pages' file, offering the project's name with
// ".bmp" in the project's folder; the chosen folder becomes the project's folder. Nothing on
// cancel.
std::optional<PageImageDestination> ChoosePageImageFile();

}  // namespace kv
