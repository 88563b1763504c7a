#include "app/window_placement.h"

#include "base/numbers.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace kv {

void CentreOnScreen(Form& form) {
    const Screen& screen = *Platform().screen;
    form.SetLeft(ToInt32Clamped((screen.Width() - form.Width()) * 0.5));
    form.SetTop(ToInt32Clamped((screen.Height() - form.Height()) * 0.5));
}

}  // namespace kv
