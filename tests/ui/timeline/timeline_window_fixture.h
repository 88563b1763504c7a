#pragma once
// The timeline window of a fresh program as start-up leaves it: loaded with its grid shaped,
// its layout switched on; a project of three tasks under three outline rows open.

#include <algorithm>
#include <string>

#include "platform/pending_events.h"
#include "platform/platform.h"
#include "tests/ui/timeline/timeline_fixture.h"

namespace kv::test {

class TimelineWindowTest : public TimelineTest {
  protected:
    TimelineWindowTest() {
        MakeProject("Plan", {{"Phase",
                              {Task("Dig"), Task("Pour", 1, 0), Task("Set", 2, 0)},
                              {"Ground", "Walls", "Roof"}}});
        Shared().Options.TimelineLayoutEnabled = -1;
    }

    static PendingEvents& Events() { return *Platform().events; }
    long Calls(const std::string& name) const { return std::ranges::count(calls, name); }

    // Every control's place, size and visibility, one line each.
    static std::string Geometry() {
        std::string text;
        for (const Control* control : Window().Controls()) {
            if (control->Kind() != ControlKind::Menu) {
                text += control->Name() + "(" + std::to_string(control->Index()) + ") " +
                        std::to_string(control->Left()) + "," + std::to_string(control->Top()) +
                        " " + std::to_string(control->Width()) + "x" +
                        std::to_string(control->Height()) + (control->Visible() ? "" : " hidden") +
                        "\n";
            }
        }
        return text;
    }
};

}  // namespace kv::test
