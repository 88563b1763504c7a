#pragma once
// A lower folder's hook that the folder above it fills at start: one used unfilled is a wiring
// fault of the program, never a user's, so it stops the run with the hook's name.

namespace kv {

[[noreturn]] void UnfilledHook(const char* name);

}  // namespace kv
