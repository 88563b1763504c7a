#include "platform/backend.h"

#include "platform/control.h"

namespace kv {

void HeadlessBackend::StandardEditMenu(Control& control) {
    std::string name = control.Name();
    if (control.Index() >= 0) {
        name += "(" + std::to_string(control.Index()) + ")";
    }
    editMenusShown_.push_back(std::move(name));
}

}  // namespace kv
