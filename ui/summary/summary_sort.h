#pragma once
// Sorting the summary list: the sort data (one task per subproject in the spare slot after the
// last one, with the rolled-up start, end and duration and task 1's costs), the comparison of
// two subprojects by a key, and the new list order. Only the list order changes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv {

// The keys by their index in the sort dialog's list; 5 to 8 are the four named fields. Any
// other index (nothing chosen) compares two empty number texts.
enum SortKey : int {
    kSortByTitle = 0,
    kSortByStart = 1,
    kSortByEnd = 2,
    kSortByDuration = 3,
    kSortByPercent = 4,
    kSortByFirstField = 5,
};

// What the keys compare of one subproject.
struct SubprojectSortValues {
    double start = 0;
    double end = 0;
    // The duration as its text in the current unit reads.
    double duration = 0;
    int16_t percent = 0;
    std::string title;
    std::array<std::string, 4> fields;
};

// The values of subproject s from its task of the sort data, the costs copied with it and its
// summary record.
SubprojectSortValues SortValuesOf(int16_t subproject, const TaskRecord& sortTask,
                                  const TaskResourceRecord& costs);

// Whether x is listed after y by the key in the direction.
bool SortsAfter(const SubprojectSortValues& x, const SubprojectSortValues& y, int key,
                bool ascending);

// Subprojects 1 .. n put in order by insertion, starting from subproject order; entry p
// (from 1) of the result is the subproject at position p.
std::vector<int16_t> InsertionOrder(int16_t count,
                                    const std::function<bool(int16_t x, int16_t y)>& after);

// Builds the sort data behind the please-wait box; the current subproject stays current.
void PrepareProjectSortData();

// Rewrites the list order by the key and direction and refreshes the list.
void SortProjectList(int key, bool ascending);

// -1 for a number text: an optional "$" first, then only digits, commas and points, no comma
// after a point and at most one point; the empty text is one. Else 0.
int16_t IsNumericText(std::string_view text);
std::string KeepDigitsAndPoint(std::string_view text);

}  // namespace kv
