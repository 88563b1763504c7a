/*
 * Decides whether a write may go ahead over what already exists on disk, with at most one question
 * to the user per call. Both entry points narrow the given paths to those where something is found
 * and return true at once when none is left. The import variant also leaves out paths the user has
 * agreed to before, and adds newly agreed ones to the shared files state for later calls.
 */
#include "files/replace_question.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "app/message_box.h"
#include "base/cp1252.h"
#include "files/files_state.h"
#include "platform/message_box.h"

namespace kv {

namespace {

// A path that cannot be looked at is taken for a file: it is asked about, not replaced unasked.
bool SomethingAt(const std::filesystem::path& file) {
    std::error_code error;
    // A path that is merely absent leaves the error clear; a failed lookup sets it.
    return std::filesystem::exists(file, error) || error;
}

bool AskToReplace(const std::vector<std::filesystem::path>& files) {
    std::string names;
    for (size_t i = 0; i < files.size(); ++i) {
        // Three files read "a, b and c"; a single file takes the first case, so no " and " comes
        // before it.
        names += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + PathText(files[i]);
    }
    const std::string question = files.size() == 1
                                     ? names + " already exists.\r\nDo you want to replace it?"
                                     : names + " already exist.\r\nDo you want to replace them?";
    return ShowMessage(question, buttons::kYesNo, "Save") == answer::kYes;
}

}  // namespace

bool MayWriteOver(std::initializer_list<std::filesystem::path> files) {
    std::vector<std::filesystem::path> there;
    std::ranges::copy_if(files, std::back_inserter(there), SomethingAt);
    return there.empty() || AskToReplace(there);
}

bool MayReplaceAfterImport(std::initializer_list<std::filesystem::path> files) {
    FilesState& state = Files();
    if (!state.ProjectFileImported) {
        return true;
    }
    std::vector<std::filesystem::path> asked;
    for (const std::filesystem::path& file : files) {
        // Paths compare as written, so another spelling of an agreed file is asked about again.
        if (SomethingAt(file) &&
            std::ranges::find(state.ReplacingAgreed, file) == state.ReplacingAgreed.end()) {
            asked.push_back(file);
        }
    }
    if (asked.empty()) {
        return true;
    }
    if (!AskToReplace(asked)) {
        return false;
    }
    // Reached only on Yes; after a No the next call asks again.
    state.ReplacingAgreed.insert(state.ReplacingAgreed.end(), asked.begin(), asked.end());
    return true;
}

}  // namespace kv
