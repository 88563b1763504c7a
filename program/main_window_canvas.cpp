#include "program/main_window_canvas.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "base/scoped_value.h"
#include "forms/f_main1.h"
#include "ui/gantt/gantt_canvas_input.h"
#include "ui/pert/pert_canvas_input.h"
#include "ui/planning/hint_bar.h"

namespace kv {

namespace {

bool ShowsPert() {
    return ToLowerAscii(Shared().ViewKey) == ViewKeys::Pert;
}

bool ShowsGantt() {
    return ToLowerAscii(Shared().ViewKey) == ViewKeys::Gantt;
}

// A quick click's release can arrive while its own press is still being handled (the press
// redraws and lets pending events run): it is kept and applied once the press is done, or the
// drag it ends would go on without a button held.
struct HeldRelease {
    int button;
    double x, y;
};
struct CanvasPress {
    bool running = false;
    std::optional<HeldRelease> releaseDuringPress;
};

void ReleaseOnCanvas(int button, double x, double y) {
    RunUnlessBusy([&] {
        if (ShowsPert()) {
            ReleasePertCanvas(button, x, y);
        }
    });
}

}  // namespace

void InstallMainCanvasHandlers() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    const auto press = std::make_shared<CanvasPress>();
    form.Picture1.onKeyUp = [](int& keyCode, int) {
        RunUnlessBusy([&] {
            if (ShowsPert()) {
                PressPertKey(keyCode);
            } else if (ShowsGantt()) {
                PressGanttKey(keyCode);
            }
        });
    };
    form.Picture1.onMouseDown = [press](int button, int, double x, double y) {
        RunUnlessBusy([&] {
            const ScopedValue running(press->running, true);
            if (ShowsPert()) {
                PressPertCanvas(button, x, y);
            } else if (ShowsGantt()) {
                PressGanttCanvas(y);
            }
        });
        if (const std::optional<HeldRelease> held = std::exchange(press->releaseDuringPress, {})) {
            ReleaseOnCanvas(held->button, held->x, held->y);
        }
    };
    form.Picture1.onMouseMove = [](int buttons, int, double x, double y) {
        HideTooltip();
        RunUnlessBusy([&] {
            if (ShowsPert()) {
                MovePertCanvas(buttons, x, y);
            }
        });
    };
    form.Picture1.onMouseUp = [press](int button, int, double x, double y) {
        if (press->running) {
            press->releaseDuringPress = HeldRelease{button, x, y};
        } else {
            ReleaseOnCanvas(button, x, y);
        }
        // A release marks the project changed in every view, even one dropped while busy.
        Shared().ProjectChanged = -1;
    };
}

}  // namespace kv
