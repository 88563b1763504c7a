#pragma once
// Each window's menus are installed as one command a menu item.

#include <functional>
#include <utility>

#include "platform/menu.h"

namespace kv {

inline void Bind(MenuItem& item, std::function<void()> command) {
    item.onClick = std::move(command);
}

}  // namespace kv
