#pragma once
// What the task field bar's boxes keep between their events. Reached through FieldBar() once
// installed.

#include <cstdint>
#include <string>

namespace kv {

// The task the start date box took the focus for, and the text it showed then or since its
// last store.
struct StartBoxEdit {
    int16_t subproject = 0;
    int16_t task = 0;
    std::string shownText;
};

struct FieldBarState {
    StartBoxEdit StartBox;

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
