#pragma once
// The largest project of the text-report benchmarks: 100 subprojects of 200 tasks, each with a
// note of several lines, five links of which one in ten an interlock, three resource
// assignments and three expenditures. Subproject 1 is loaded.

namespace kv::bench {

inline constexpr int kNotedSubprojects = 100;
inline constexpr int kNotedTasks = 200;

// Into the running program's work files.
void MakeNotedProject();

}  // namespace kv::bench
