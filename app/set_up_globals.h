#pragma once
// The start-up values of the shared variables. Options that live in menu check marks and the
// values of the settings file are not touched, so running it again keeps the user's options.

namespace kv {

void SetUpGlobals();

}  // namespace kv
