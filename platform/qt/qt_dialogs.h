#pragma once
// The real message box and file dialogs.

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace kv {

class QtMessageBoxes : public MessageBoxService {
  public:
    // Closing the box without a button answers Cancel where the box has it, else the last
    // answer of its set (OK, No).
    int Show(std::string_view prompt, int style, std::string_view title) override;
};

class QtFileDialogs : public FileDialogService {
  public:
    std::optional<FileChoice> Show(const FileDialogRequest& request) override;
};

// A filter of "description|pattern|..." pairs as Qt's name filters. A pattern also matches
// names in small or capital letters ("*.BMP" matches "page.bmp"), as the window system's
// dialogs do; the descriptions are what the dialog shows.
QStringList NameFilters(std::string_view filter);

}  // namespace kv
