/*
 * Asks the user where page pictures are to be filed and picks the font for a size text.
 */
#include "ui/printing/page_picture_files.h"

#include "app/file_names.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"

namespace kv {

std::optional<PageImageDestination> ChooseFileDestination() {
    SharedState& shared = Shared();
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = kOverwritePrompt;
    dialog.FileName = shared.ProjectName + ".bmp";
    dialog.Filter = "Graphic Files (.bmp)|*.BMP";
    dialog.InitDir = shared.ProjectFile.Folder;
    if (!dialog.ShowSave()) {
        return std::nullopt;
    }
    // Runs after a confirmed save, so a cancelled dialog leaves the project's folder unchanged.
    // The folder is taken from the checked name, not from the raw dialog text.
    const FilePathParts chosen = ValidateFileName(dialog.FileName);
    shared.ProjectFile.Folder = chosen.Folder;
    return ChosenDestination(chosen);
}

PictureFont PictureFontFor(std::string_view sizeText) {
    if (sizeText == "6") {
        return {"Small Fonts", 6};
    }
    if (sizeText == "10") {
        return {"Arial", 10};
    }
    return {"Arial", 8};
}

}  // namespace kv
