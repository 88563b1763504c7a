#pragma once
// The hooks of one kind that a run uses, installed by the Program (or a test's run) for as long
// as it lives, so that nothing of one run reaches the next. Installing again nests: the end of
// a scope puts back the hooks that the one before it installed.

#include <utility>

#include "base/unfilled_hook.h"

namespace kv {

template <typename Hooks>
class HookScope {
  public:
    explicit HookScope(Hooks& hooks) : previous_(std::exchange(installed_, &hooks)) {}
    ~HookScope() { installed_ = previous_; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

    // The installed hooks; reached with none installed, names them and stops the run.
    static Hooks& Installed(const char* kind, const char* name) {
        if (installed_ == nullptr) {
            UnfilledHookCalled(kind, name);
        }
        return *installed_;
    }

  private:
    inline static Hooks* installed_ = nullptr;
    Hooks* previous_;
};

}  // namespace kv
