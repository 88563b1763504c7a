#include "app/window_placement.h"

#include <algorithm>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace kv {

void CentreOnScreen(Form& form) {
    const Screen& screen = *Platform().screen;
    form.SetLeft(ToInt32Clamped((screen.Width() - form.Width()) * 0.5));
    form.SetTop(ToInt32Clamped((screen.Height() - form.Height()) * 0.5));
}

void KeepInWorkArea(Form& form) {
    const ScreenArea area = Platform().screen->WorkArea();
    const int width = std::min(form.NormalWidth(), ToInt32Clamped(area.width));
    const int height = std::min(form.NormalHeight(), ToInt32Clamped(area.height));
    const int left = std::clamp(form.Left(), ToInt32Clamped(area.left),
                                ToInt32Clamped(area.left + area.width) - width);
    const int top = std::clamp(form.Top(), ToInt32Clamped(area.top),
                               ToInt32Clamped(area.top + area.height) - height);
    if (left != form.Left() || top != form.Top() || width != form.NormalWidth() ||
        height != form.NormalHeight()) {
        form.Move(left, top, width, height);
    }
}

void PlaceMainWindowAtSavedPlace() {
    const SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    main.SetTop(ToInt32Clamped(shared.MainWindowTop));
    main.SetLeft(shared.MainWindowLeft);
    KeepInWorkArea(main);
}

}  // namespace kv
