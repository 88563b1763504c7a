#pragma once
// The names that two or more assignments share, collected for the grouped reports: every
// subproject, or the current one alone while "One Project Only" (Check5(0)) is ticked.

#include <cstdint>

namespace kv {

// kind -1: expenditures; any other value: resources.
void CollectResourceNames(int16_t kind);

}  // namespace kv
