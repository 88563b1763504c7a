#pragma once
// "Let pending events run": DoEvents. Each run moves the injected clock by its step, lets
// the window backend deliver its queued input, runs the hooks a test registered for this run
// (a hand pressing Cancel at the third run, say) and fires the timers that are due.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

class Clock;
class Timer;
class WindowBackend;

class PendingEvents {
  public:
    PendingEvents(Clock& clock, WindowBackend& backend) : clock_(&clock), backend_(&backend) {}
    PendingEvents(const PendingEvents&) = delete;
    PendingEvents& operator=(const PendingEvents&) = delete;

    void Run();
    // Runs them once the window system has an event, a timer falls due or maxWaitMs of the
    // clock's time have passed, whichever comes first; in between the processor is free.
    void RunAfterWaiting(int64_t maxWaitMs);
    // Runs so far.
    int RunCount() const { return runs_; }

    // Runs the action during the n-th run from now (1 = the next one).
    void AtRun(int n, std::function<void()> action);
    // Runs the action during every run, with the run's number counted from 1.
    void EveryRun(std::function<void(int run)> action);

    // Timers: a timer is armed while it is enabled, has an interval and its window is
    // loaded. It fires at most once a run however late the run comes, and not while its
    // own handler still runs.
    void Arm(Timer& timer, int64_t dueMs);
    void Disarm(Timer& timer);
    bool IsArmed(const Timer& timer) const;
    // When the next armed timer falls due, for a backend with its own event loop.
    std::optional<int64_t> NextDueMs() const;
    void FireDueTimers();

    Clock& GetClock() const { return *clock_; }

  private:
    struct Once {
        int run;
        std::function<void()> action;
    };
    struct Armed {
        Timer* timer;
        int64_t dueMs;
    };

    Clock* clock_;
    WindowBackend* backend_;
    int runs_ = 0;
    std::vector<Once> once_;
    std::vector<std::function<void(int)>> every_;
    std::vector<Armed> armed_;
    std::vector<const Timer*> firing_;
};

}  // namespace kv
