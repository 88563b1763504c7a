#include "tests/support/board_redraw.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "forms/f_main1.h"
#include "platform/pending_events.h"
#include "platform/platform.h"

namespace kv::test {

void AtNextBoardRedraw(std::function<void()> during) {
    const uint64_t before = F_MAIN1().Picture3.DrawingVersion();
    // Shared, because each run calls a copy of the hook.
    auto done = std::make_shared<bool>(false);
    Platform().events->EveryRun([before, during = std::move(during), done](int) {
        if (!*done && F_MAIN1().Picture3.DrawingVersion() > before) {
            *done = true;
            during();
        }
    });
}

}  // namespace kv::test
