#pragma once
// The guard that keeps the timeline grid's events quiet while code moves the grid.

namespace kv {

// Nests: the grid reacts again once every Begin has its End; an extra End is harmless.
void BeginTimelineUpdate();
void EndTimelineUpdate();

// Holds the guard for one scope: the update ends on every way out of it.
class TimelineUpdateScope {
  public:
    TimelineUpdateScope() { BeginTimelineUpdate(); }
    ~TimelineUpdateScope() {
        if (held_) {
            EndTimelineUpdate();
        }
    }
    TimelineUpdateScope(const TimelineUpdateScope&) = delete;
    TimelineUpdateScope& operator=(const TimelineUpdateScope&) = delete;

    // Leaves the update running past the scope, for a window that ends it when it closes.
    void HandOver() { held_ = false; }

  private:
    bool held_ = true;
};

}  // namespace kv
