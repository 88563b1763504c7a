#include "files/replace_question.h"

#include <string>
#include <system_error>

#include "app/message_box.h"
#include "base/cp1252.h"
#include "files/files_state.h"
#include "platform/message_box.h"

namespace kv {

namespace {

// A path that cannot be looked at is taken for a file: it is asked about, not replaced unasked.
bool SomethingAt(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error;
}

bool AskToReplace(const std::filesystem::path& file) {
    return ShowMessage(PathText(file) + " already exists.\r\nDo you want to replace it?",
                       buttons::kYesNo, "Save") == answer::kYes;
}

}  // namespace

bool MayWriteOver(const std::filesystem::path& file) {
    return !SomethingAt(file) || AskToReplace(file);
}

bool MayReplaceAfterImport(std::initializer_list<std::filesystem::path> files) {
    if (Files().ProjectFileImported != -1) {
        return true;
    }
    for (const std::filesystem::path& file : files) {
        if (SomethingAt(file)) {
            return AskToReplace(file);
        }
    }
    return true;
}

}  // namespace kv
