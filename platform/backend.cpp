/*
 * Turns edit menu requests and refused letters into text entries, kept in call order for reading
 * back after a run without windows.
 */
#include "platform/backend.h"

#include "platform/control.h"

namespace kv {

namespace {

// "Text1", "Text3(2)".
std::string ShownControlName(const Control& control) {
    std::string name = control.Name();
    // Index 0 is an array element too, shown as "Text1(0)"; a negative index adds nothing.
    if (control.Index() >= 0) {
        name += "(" + std::to_string(control.Index()) + ")";
    }
    return name;
}

}  // namespace

void HeadlessBackend::StandardEditMenu(Control& control) {
    editMenusShown_.push_back(ShownControlName(control));
}

void HeadlessBackend::LetterRefused(Control& control, std::string_view word) {
    refusalsShown_.push_back(ShownControlName(control) + ": " + std::string(word));
}

}  // namespace kv
