#pragma once
// The modal message box: one service shows every message and returns the button pressed.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unanswered_dialog.h"

namespace kv {

// Button sets (the style code may also carry other bits, which are handed on unchanged).
namespace buttons {
constexpr int kOkOnly = 0;
constexpr int kOkCancel = 1;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kRetryCancel = 5;
}  // namespace buttons

// Icons, added to the button set.
namespace icons {
constexpr int kCritical = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
}  // namespace icons

// Codes of the pressed button.
namespace answer {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kRetry = 4;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace answer

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual int Show(std::string_view prompt, int style, std::string_view title) = 0;
};

struct ShownMessage {
    std::string prompt;
    int style;
    std::string title;
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// Headless boxes: a test queues the answers and reads back every box shown. A box without a
// queued answer, or whose answer is none of its buttons, is recorded in Unanswered() and
// throws UnansweredDialog; a fixture that checks Leftovers() at its end fails the test even
// when the code under test swallowed the exception.
class QueuedMessageBoxes : public MessageBoxService {
  public:
    void QueueAnswer(int buttonCode) { answers_.push_back(buttonCode); }
    int Show(std::string_view prompt, int style, std::string_view title) override;

    const std::vector<ShownMessage>& Shown() const { return shown_; }
    const std::vector<ShownMessage>& Unanswered() const { return unanswered_; }
    size_t QueuedAnswersLeft() const { return answers_.size(); }
    // For a test whose last step may or may not show the message it queued an answer for.
    void DiscardQueuedAnswers() { answers_.clear(); }
    // What a test left undone, one line each: every dialog that found no usable answer and
    // every queued answer that was never used. A fixture fails the test when it is not empty.
    std::vector<std::string> Leftovers() const;

  private:
    std::deque<int> answers_;
    std::vector<ShownMessage> shown_;
    std::vector<ShownMessage> unanswered_;
    std::vector<std::string> faults_;
};

}  // namespace kv
