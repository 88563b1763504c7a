// What the layer tells a window backend beyond the changes of the setter rules: a window
// object that goes, and timers armed or disarmed.

#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

// Keeps the name as a string of its own, because the form passed to FormDestroyed is on its way
// out and cannot be asked again later.
class RecordingBackend : public HeadlessBackend {
  public:
    void FormDestroyed(Form& form) override { destroyed.push_back(form.Name()); }
    void TimersChanged() override { ++timerChanges; }
    std::vector<std::string> destroyed;
    int timerChanges = 0;
};

class BackendNotices : public ::testing::Test {
  protected:
    BackendNotices() {
        // The members, scope included, are already built when this body runs. The recording
        // backend and the pending events then take the place of what the window system put into
        // services.
        services = windows.Services();
        services.backend = &backend;
        services.events = &events;
    }

    FakeClock clock{DateValue(DayNumberFromDate(2024, 3, 15), 0)};
    HeadlessWindowSystem windows{clock};
    RecordingBackend backend;
    PendingEvents events{clock, backend};
    PlatformServices services;
    PlatformScope scope{services};
};

TEST_F(BackendNotices, AWindowObjectThatGoesIsReported) {
    auto form = std::make_unique<SampleForm>();
    form->Show();
    // The form is still showing and is not unloaded first, so the notice has to come from its
    // destruction.
    form.reset();
    EXPECT_EQ(backend.destroyed, std::vector<std::string>{"F_Sample"});
}

TEST_F(BackendNotices, ArmingAndDisarmingATimerIsReported) {
    SampleForm form;
    form.Timer1.SetInterval(100);
    form.Show();
    EXPECT_EQ(backend.timerChanges, 0) << "a disabled timer is never armed";
    form.Timer1.SetEnabled(true);
    EXPECT_EQ(backend.timerChanges, 1);
    // The timer's 100 ms are up, but it fires only when Run handles the pending events. Arming it
    // again is the second change.
    clock.Advance(100);
    events.Run();
    EXPECT_EQ(backend.timerChanges, 2) << "firing arms the next count";
    form.Timer1.SetEnabled(false);
    form.Timer1.SetEnabled(false);
    EXPECT_EQ(backend.timerChanges, 3) << "disarming a disarmed timer tells nothing";
}

}  // namespace
}  // namespace kv::test
