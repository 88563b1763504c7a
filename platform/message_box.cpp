/*
 * Answers message boxes from a queue instead of showing them. Show records the box, takes the next
 * answer and checks it against the buttons the style offers; with no usable answer it notes a
 * fault and throws. Leftovers later reports those faults, followed by the answers still queued.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <initializer_list>

namespace kv {

namespace {

std::string Describe(std::string_view prompt, int style, std::string_view title) {
    return "message box \"" + std::string(prompt) + "\" (title \"" + std::string(title) +
           "\", style " + std::to_string(style) + ")";
}

// The button codes a box of this style can return.
bool BoxHasButton(int style, int buttonCode) {
    auto among = [buttonCode](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), buttonCode) != codes.end();
    };
    // The low three bits hold the button set, the rest is ignored here: 36 (question icon 32 plus
    // yes/no 4) gives 4. A set not listed below accepts any answer.
    switch (style & 0x7) {
        case buttons::kOkOnly:
            return among({answer::kOk});
        case buttons::kOkCancel:
            return among({answer::kOk, answer::kCancel});
        case buttons::kYesNoCancel:
            return among({answer::kYes, answer::kNo, answer::kCancel});
        case buttons::kYesNo:
            return among({answer::kYes, answer::kNo});
        case buttons::kRetryCancel:
            return among({answer::kRetry, answer::kCancel});
        default:
            return true;
    }
}

}  // namespace

int QueuedMessageBoxes::Show(std::string_view prompt, int style, std::string_view title) {
    ShownMessage shown{std::string(prompt), style, std::string(title)};
    // Recorded before the answer is looked at, so Shown() includes the boxes that throw.
    shown_.push_back(shown);
    if (answers_.empty()) {
        unanswered_.push_back(std::move(shown));
        faults_.push_back("No answer was queued for the " + Describe(prompt, style, title));
        throw UnansweredDialog(faults_.back());
    }
    const int answer = answers_.front();
    // Removed before the check, so an unfit answer is used up and the next box gets the one after
    // it.
    answers_.pop_front();
    if (!BoxHasButton(style, answer)) {
        unanswered_.push_back(std::move(shown));
        faults_.push_back("The queued answer " + std::to_string(answer) + " is no button of the " +
                          Describe(prompt, style, title));
        throw UnansweredDialog(faults_.back());
    }
    return answer;
}

std::vector<std::string> QueuedMessageBoxes::Leftovers() const {
    std::vector<std::string> left = faults_;
    for (int answer : answers_) {
        left.push_back("The answer " + std::to_string(answer) +
                       " was queued for a message box that never came");
    }
    return left;
}

}  // namespace kv
