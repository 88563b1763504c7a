#pragma once
// The cost panel's Export and Import of the resource list file, through the main window's
// file dialog (F_MAIN1's CommonDialog1, passed in by the button's handler).

#include "base/result.h"
#include "platform/file_dialog.h"

namespace kv {

// Writes both lists to a file the user chooses (always with ".rsc"). Cancelling writes
// nothing and tells nothing; a failed write is told as SaveResourceList tells it.
void ExportResourceList(CommonDialog& dialog);

// Replaces or adds to both lists from a file the user chooses; asks which only for a project of
// at most one subproject and one task with entries in a list. A cancel or a failure is told
// ("Did Not Read Resource List") and puts both lists back. On success the caller refills the
// list grid the cost panel shows.
[[nodiscard]] Status ImportResourceList(CommonDialog& dialog);

}  // namespace kv
