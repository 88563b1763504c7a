#pragma once
// What the task field bar's boxes keep between their events. Reached through FieldBar() once
// installed.

#include <cstdint>
#include <string>

namespace kv {

// The task a box of the bar took the focus for, the only one it stores into: a switch of
// subproject refills the bar for another task before the box loses the focus.
struct TaskOfBox {
    int16_t subproject = 0;
    int16_t task = 0;

    static TaskOfBox Current();
    // A task, and still the current one.
    bool IsCurrent() const;
    bool operator==(const TaskOfBox&) const = default;
};

// The start date box's task, and the text it showed then or since its last store.
struct StartBoxEdit {
    TaskOfBox entered;
    std::string shownText;
};

struct FieldBarState {
    StartBoxEdit StartBox;
    TaskOfBox PercentBox;

    void reset() { *this = FieldBarState{}; }
};

FieldBarState& FieldBar();

// Installs a state for as long as it lives and puts the previous one back at its end.
class FieldBarScope {
  public:
    explicit FieldBarScope(FieldBarState& state);
    ~FieldBarScope();
    FieldBarScope(const FieldBarScope&) = delete;
    FieldBarScope& operator=(const FieldBarScope&) = delete;

  private:
    FieldBarState* previous_;
};

}  // namespace kv
