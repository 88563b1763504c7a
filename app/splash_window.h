#pragma once
// The splash window: its texts when it loads, and the progress bar that start-up runs while
// the window shows.

namespace kv {

// Installs the load step on the window; once per run.
void InstallSplashWindow();

// Fills the bar in four steps, one at each change of the whole second of the monotonic clock,
// letting window events run all the while; returns when the fourth change has come.
void RunSplashProgress();

}  // namespace kv
