#pragma once
// The main window's size class at start-up, from the screen height while it is maximized.

namespace kv {

// 1 up to 8800 twips, 2 below 11400, 3 below 15000, 4 from 15000 on: a height on a band's
// edge takes the larger class.
int SizeClassOfScreenHeight(double twips);

// Nothing while the window is minimized or start-up has not passed InitializeProgram. A
// maximized window takes the class of the screen height; a normal one becomes 9600 x 7200
// twips with class 1. Then the current view is laid out again for it.
void ApplyWindowSizeClass();

}  // namespace kv
