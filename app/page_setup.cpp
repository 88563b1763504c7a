/*
 * Keeps the sheet counts of a page grid, turns grid positions into running page numbers and builds
 * the path of each page image. Rows, columns and page numbers count from 1, while the vectors
 * behind the table count from 0. A destination comes from the preview folder or from the save
 * dialog, and PageImageFile joins it with a page number.
 */
#include "app/page_setup.h"

#include <system_error>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "forms/f_main1.h"
#include "platform/file_dialog.h"

namespace kv {

int16_t PageSheetTable::Sheets(int row, int column) const {
    if (row < 1 || column < 1 || static_cast<size_t>(row) > sheets_.size()) {
        return 1;
    }
    const std::vector<int16_t>& line = sheets_[static_cast<size_t>(row) - 1];
    if (static_cast<size_t>(column) > line.size()) {
        return 1;
    }
    const int16_t sheets = line[static_cast<size_t>(column) - 1];
    // A stored count below 1 reads as one sheet, so it cannot pull the numbers of later pages
    // back.
    return sheets < 1 ? int16_t{1} : sheets;
}

void PageSheetTable::SetSheets(int row, int column, int16_t sheets) {
    if (row < 1 || column < 1) {
        return;
    }
    if (static_cast<size_t>(row) > sheets_.size()) {
        // New rows start empty, which reads as one sheet a page; each row then grows by itself to
        // the highest column written in it.
        sheets_.resize(static_cast<size_t>(row));
    }
    std::vector<int16_t>& line = sheets_[static_cast<size_t>(row) - 1];
    if (static_cast<size_t>(column) > line.size()) {
        line.resize(static_cast<size_t>(column), 1);
    }
    line[static_cast<size_t>(column) - 1] = sheets;
}

float PictureScale(std::string_view pageSize) {
    if (pageSize == "B") {
        return static_cast<float>(17.0 / 11.5);
    }
    if (pageSize == "C") {
        return static_cast<float>(22.0 / 11.5);
    }
    return 1;
}

int PertPageNumber(int row, int column, int columns) {
    // With 4 columns, row 2, column 3 is page (2 - 1) * 4 + 3 = 7.
    return (row - 1) * columns + column;
}

int TimeSheetPageNumber(int row, int column, int rows) {
    // With 3 rows, row 2 of column 3 is page (3 - 1) * 3 + 2 = 8.
    return (column - 1) * rows + row;
}

int OutlinePageNumber(const PageSheetTable& sheets, int row, int column, int sheet, int rows) {
    // Counts the sheets of the whole columns to the left, then of the rows above in the same
    // column. If column 1 has two rows of 1 and 3 sheets, sheet 2 of row 1, column 2 is page 4 + 2
    // = 6.
    int before = 0;
    for (int c = 1; c < column; ++c) {
        for (int r = 1; r <= rows; ++r) {
            before += sheets.Sheets(r, c);
        }
    }
    for (int r = 1; r < row; ++r) {
        before += sheets.Sheets(r, column);
    }
    return before + sheet;
}

std::filesystem::path PageImageFile(const PageImageDestination& destination, int page) {
    std::string name = destination.Name + std::to_string(page);
    if (!destination.Extension.empty()) {
        name += "." + destination.Extension;
    }
    return destination.Folder / Utf8FromCp1252(name);
}

PageImageDestination PreparePreviewDestination(std::string_view baseName) {
    const std::filesystem::path folder = Shared().ProgramFolder / "graphics";
    std::error_code ignored;
    // A folder that does not exist yet gives no entries, and a file that cannot be removed is
    // passed over.
    for (std::filesystem::directory_iterator entry(folder, ignored), end; !ignored && entry != end;
         entry.increment(ignored)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with("time") && name.ends_with(".bmp")) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
    std::filesystem::create_directories(folder, ignored);
    return {folder, std::string(baseName), "bmp", OtherWriters::kNone};
}

PageImageDestination ChosenDestination(const FilePathParts& chosen) {
    return {Utf8FromCp1252(chosen.Folder), chosen.Name, chosen.Extension};
}

std::optional<PageImageDestination> ChoosePageImageFile() {
    SharedState& shared = Shared();
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = kOverwritePrompt;
    dialog.FileName = shared.ProjectName + ".bmp";
    dialog.Filter = "Graphic Files (.bmp)|*.BMP";
    dialog.InitDir = shared.ProjectFile.Folder;
    // A cancel returns here, before the project's folder is changed.
    if (!dialog.ShowSave()) {
        return std::nullopt;
    }
    const FilePathParts chosen = ValidateFileName(dialog.FileName);
    shared.ProjectFile.Folder = chosen.Folder;
    return ChosenDestination(chosen);
}

}  // namespace kv
