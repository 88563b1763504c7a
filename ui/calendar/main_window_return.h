#pragma once
// The calendar and hours windows keep the main window disabled while they are open and give
// it back, enabled and shown, as they close.

#include "forms/f_main1.h"

namespace kv {

inline void GiveMainWindowBack() {
    F_MAIN1Form& main = F_MAIN1();
    main.SetEnabled(true);
    main.Show();
}

}  // namespace kv
