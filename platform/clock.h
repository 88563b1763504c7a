#pragma once
// The clock every timed rule reads: today, now and a monotonic count. Tests inject a fake
// clock that moves only when told, or by a set step each time pending events run.

#include <cstdint>

namespace kv {

class Clock {
  public:
    virtual ~Clock() = default;
    // Local date and time, to the whole second, as a day number since 1899-12-30 with the
    // time as fraction.
    virtual double Now() const = 0;
    // Milliseconds from an arbitrary start; never goes back.
    virtual int64_t MonotonicMs() const = 0;
    // Called each time pending events run.
    virtual void EventsRan() {}
    // Up to ms of this clock's time is to pass while the window system waits for events: the
    // real milliseconds to wait for them.
    virtual int64_t LetTimePass(int64_t ms) { return ms; }

    // The whole day of Now().
    double Today() const;
};

class SystemClock : public Clock {
  public:
    double Now() const override;
    int64_t MonotonicMs() const override;
};

class FakeClock : public Clock {
  public:
    explicit FakeClock(double now) : start_(now) {}

    double Now() const override;
    int64_t MonotonicMs() const override { return monotonicMs_; }
    void EventsRan() override { Advance(stepMs_); }
    // The time passes at once, so nobody waits for it.
    int64_t LetTimePass(int64_t ms) override {
        Advance(ms);
        return 0;
    }

    // Both Now and the monotonic count move on by the same time.
    void Advance(int64_t milliseconds);
    void AdvanceSeconds(double seconds);
    // Sets Now without moving the monotonic count (a change of the system's date).
    void Set(double now);
    // How far each run of pending events moves the clock; 0 keeps it still.
    void SetStepPerEvents(int64_t milliseconds) { stepMs_ = milliseconds; }

  private:
    // Now is start_ plus sinceStartMs_, so that many small steps add up exactly.
    double start_;
    int64_t sinceStartMs_ = 0;
    int64_t monotonicMs_ = 0;
    int64_t stepMs_ = 0;
};

}  // namespace kv
