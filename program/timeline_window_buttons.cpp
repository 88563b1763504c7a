#include "program/timeline_window_buttons.h"

#include <cstdint>

#include "forms/f_timeline2.h"
#include "ui/timeline/timeline_navigation.h"

namespace kv {

void InstallTimelineWindowButtons() {
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    for (int16_t index = 0; index < 12; ++index) {
        timeline.Command1(index).onClick = [index] { StepTimelineView(index); };
    }
}

}  // namespace kv
