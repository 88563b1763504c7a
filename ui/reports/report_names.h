#pragma once
// The names that two or more assignments share, which the grouped expenditure and staffing
// reports list as groups: ReportNameList, entries 1 to ReportNameCount.

#include <cstdint>
#include <functional>
#include <string_view>

namespace kv {

// True when the text equals one of the listed names exactly (letter case counts).
bool IsNameInList(std::string_view text);

// Which items of the tasks' resource records a collection reads.
inline constexpr int16_t kExpenditureItems = -1;

// Fills the list with the trimmed names of the items of the kind (kExpenditureItems, or
// any other value for resources) that two or more assignments of the subprojects in scope
// bear, in the order their first assignment is met (subproject, task, item), at most
// ReportNameCapacity of them. The current subproject is stored first, so its latest
// assignments count; the scope is asked once for each subproject.
void CollectRepeatedNames(int16_t kind, const std::function<bool(int16_t subproject)>& inScope);

}  // namespace kv
