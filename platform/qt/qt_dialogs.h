#pragma once
// The real message box and file dialogs.

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace kv {

class QtBackend;

// A dialog comes over the window it belongs to, once the windows were given.
class QtMessageBoxes : public MessageBoxService {
  public:
    void SetWindows(QtBackend& windows) { windows_ = &windows; }
    // Closing the box without a button answers Cancel where the box has it, else the last
    // answer of its set (OK, No).
    int Show(std::string_view prompt, int style, std::string_view title) override;

  private:
    QtBackend* windows_ = nullptr;
};

class QtFileDialogs : public FileDialogService {
  public:
    void SetWindows(QtBackend& windows) { windows_ = &windows; }
    std::optional<FileChoice> Show(const FileDialogRequest& request) override;

  private:
    QtBackend* windows_ = nullptr;
};

// A filter of "description|pattern|..." pairs as Qt's name filters. A pattern also matches
// names in small or capital letters ("*.BMP" matches "page.bmp"), as the window system's
// dialogs do; the descriptions are what the dialog shows.
QStringList NameFilters(std::string_view filter);

}  // namespace kv
