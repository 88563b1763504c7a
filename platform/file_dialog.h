#pragma once
// The common file dialogs (open, and save with an optional overwrite prompt) through one
// service, and `CommonDialog`, the dialog object a window holds and sets up as the callers
// expect: properties, then ShowOpen or ShowSave, then FileName read back.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/unanswered_dialog.h"

namespace kv {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string fileName;  // proposed name or pattern, such as "*.prm"
    std::string filter;    // "description|pattern|description|pattern..."
    int filterIndex = 1;   // from 1
    std::string initialFolder;
    bool overwritePrompt = false;
    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

struct FileChoice {
    std::string fileName;  // the full path
    int filterIndex = 1;
    friend bool operator==(const FileChoice&, const FileChoice&) = default;
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // Nothing when the user cancels.
    virtual std::optional<FileChoice> Show(const FileDialogRequest& request) = 0;
};

// Headless dialogs: a test queues the choices (or cancels) and reads back every request. A
// request without a queued answer is recorded in Unanswered() and Leftovers() and throws
// UnansweredDialog, as the message boxes do.
class QueuedFileDialogs : public FileDialogService {
  public:
    // The filter index stays the one the request had.
    void QueueChoice(std::string fileName);
    void QueueChoice(FileChoice choice);
    void QueueCancel();
    std::optional<FileChoice> Show(const FileDialogRequest& request) override;

    const std::vector<FileDialogRequest>& Requests() const { return requests_; }
    const std::vector<FileDialogRequest>& Unanswered() const { return unanswered_; }
    size_t QueuedAnswersLeft() const { return answers_.size(); }
    // What a test left undone, one line each: every dialog that found no usable answer and
    // every queued answer that was never used. A fixture fails the test when it is not empty.
    std::vector<std::string> Leftovers() const;

  private:
    struct Answer {
        std::optional<std::string> fileName;
        std::optional<int> filterIndex;
    };
    std::deque<Answer> answers_;
    std::vector<FileDialogRequest> requests_;
    std::vector<FileDialogRequest> unanswered_;
    std::vector<std::string> faults_;
};

// Flags bit that asks before an existing file is overwritten.
constexpr int kOverwritePrompt = 2;

class CommonDialog {
  public:
    explicit CommonDialog(FileDialogService& service) : service_(&service) {}

    std::string FileName;
    std::string Filter;
    int FilterIndex = 1;
    std::string InitDir;
    int Flags = 0;
    // With CancelError on, cancelling is a failure the caller handles; otherwise it leaves
    // FileName as it was and reports success.
    bool CancelError = false;

    Status ShowOpen();
    Status ShowSave();

  private:
    Status ShowDialog(FileDialogKind kind);

    FileDialogService* service_;
};

}  // namespace kv
