/*
 * Hands a window's file dialog settings to a service and takes the choice back. CommonDialog
 * gathers its properties into a request for Show. QueuedFileDialogs answers from a queue, oldest
 * first, and records each request, so an answer has to be queued before its dialog is shown.
 */
#include "platform/file_dialog.h"

#include <utility>

namespace kv {

void QueuedFileDialogs::QueueChoice(std::string fileName) {
    answers_.push_back(Answer{std::move(fileName), std::nullopt});
}

void QueuedFileDialogs::QueueChoice(FileChoice choice) {
    answers_.push_back(Answer{std::move(choice.fileName), choice.filterIndex});
}

void QueuedFileDialogs::QueueCancel() {
    // Show takes an answer without a file name for a cancel; an empty file name would still be a
    // choice.
    answers_.push_back(Answer{});
}

std::optional<FileChoice> QueuedFileDialogs::Show(const FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) {
        unanswered_.push_back(request);
        // The text is kept apart from the exception, so Leftovers reports it even when a caller
        // catches the throw.
        faults_.push_back(std::string("No answer was queued for the ") +
                          (request.kind == FileDialogKind::Open ? "open" : "save") +
                          " dialog (file name \"" + request.fileName + "\", filter \"" +
                          request.filter + "\")");
        throw UnansweredDialog(faults_.back());
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer.fileName) {
        return std::nullopt;
    }
    // A choice queued by name alone has no index: a request with filter 2 gets 2 back.
    return FileChoice{std::move(*answer.fileName),
                      answer.filterIndex.value_or(request.filterIndex)};
}

std::vector<std::string> QueuedFileDialogs::Leftovers() const {
    std::vector<std::string> left = faults_;
    for (const Answer& answer : answers_) {
        left.push_back((answer.fileName ? "The choice \"" + *answer.fileName + "\"" : "A cancel") +
                       " was queued for a file dialog that never came");
    }
    return left;
}

Status CommonDialog::ShowOpen() {
    return ShowDialog(FileDialogKind::Open);
}

Status CommonDialog::ShowSave() {
    return ShowDialog(FileDialogKind::Save);
}

Status CommonDialog::ShowDialog(FileDialogKind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.fileName = FileName;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.initialFolder = InitDir;
    request.overwritePrompt = kind == FileDialogKind::Save && (Flags & kOverwritePrompt) != 0;
    std::optional<FileChoice> choice = service_->Show(request);
    if (!choice) {
        // FileName and FilterIndex have not been written yet, so both ways out leave them as they
        // were.
        if (CancelError) {
            return Error{"Cancel was selected."};
        }
        return Status::Ok();
    }
    FileName = std::move(choice->fileName);
    FilterIndex = choice->filterIndex;
    return Status::Ok();
}

}  // namespace kv
