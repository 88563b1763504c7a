#pragma once
// The largest subproject of the redraw benchmarks: 200 tasks on 20 rows of 10 columns, each
// with up to five predecessors in earlier columns, a quarter of them in other rows, so routes
// detour and some are forced; every seventh task critical.

namespace kv::bench {

inline constexpr int kLinkedRows = 20;
inline constexpr int kLinkedColumns = 10;

// Into the current subproject, with its used rows and columns counted.
void MakeLinkedSubproject();

}  // namespace kv::bench
