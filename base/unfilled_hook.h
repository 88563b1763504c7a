#pragma once
// A function object that a higher folder fills once at start. One left empty is a wiring fault
// of the program, never a user's: called, it names itself and stops the program.

#include <functional>

namespace kv {

[[noreturn]] void UnfilledHookCalled(const char* kind, const char* name);

// Makes the hook fail loudly until it is filled; kind says whose hook it is.
template <typename Result, typename... Arguments>
void FailUntilFilled(std::function<Result(Arguments...)>& hook, const char* kind,
                     const char* name) {
    hook = [kind, name](Arguments...) -> Result { UnfilledHookCalled(kind, name); };
}

}  // namespace kv
