/*
 * Decides which rows stand for a task by two tests: the claim in front of the row's text must
 * hold, and the description behind its outline number must equal the task's. MatchTaskRow tests
 * one row directly. TaskRowIndex reads the claims once, files the rows under their descriptions
 * and then tests only the rows filed under the task's own.
 */
#include "ui/timesheet/task_row_match.h"

#include "base/fixed_text.h"
#include "base/numbers.h"
#include "ui/planning/row_titles.h"

namespace kv {

namespace {

// Only a parenthesis among the first five characters opens a summary-outline number.
constexpr size_t kPositionSearchWidth = 5;

// For "(2)3  Pour" the parenthesis closes at 2 and the next blank is at 4, so the claim is
// position 2, task 3.
RowClaim ClaimOf(const std::string& trimmed) {
    const size_t close = trimmed.find(')');
    if (close == std::string::npos || close >= kPositionSearchWidth) {
        return {};
    }
    const size_t blank = trimmed.find(' ', close + 1);
    if (blank == std::string::npos) {
        return {RowClaim::Kind::None};
    }
    const std::string_view text(trimmed);
    // With the parenthesis at 0 there is nothing before it, and close - 1 would wrap around.
    const std::string_view position = close >= 1 ? text.substr(1, close - 1) : std::string_view();
    return {RowClaim::Kind::NamedTask, LeadingNumber(position),
            LeadingNumber(text.substr(close + 1, blank - close - 1))};
}

bool ClaimHolds(const RowClaim& claim, int16_t listPosition, const TaskRecord& task) {
    switch (claim.kind) {
        case RowClaim::Kind::AnyTask:
            return true;
        case RowClaim::Kind::NamedTask:
            return claim.listPosition == listPosition && claim.taskNumber == task.ID;
        case RowClaim::Kind::None:
            break;
    }
    return false;
}

}  // namespace

bool MatchTaskRow(std::string_view rowText, std::string_view description, int16_t listPosition,
                  const TaskRecord& task) {
    const std::string trimmed = TrimBlanks(rowText);
    return ClaimHolds(ClaimOf(trimmed), listPosition, task) &&
           TrimBlanks(StripOutlineNumber(trimmed)) == TrimBlanks(description);
}

// The index refers to the caller's texts, so that vector must outlive it and stay unchanged.
TaskRowIndex::TaskRowIndex(const std::vector<std::string>& trimmedRows) : trimmed_(trimmedRows) {
    for (size_t r = 0; r < trimmedRows.size(); ++r) {
        const RowClaim claim = ClaimOf(trimmedRows[r]);
        // A row without a claim can match no task, so it is not filed.
        if (claim.kind != RowClaim::Kind::None) {
            rowsOf_[TrimBlanks(StripOutlineNumber(trimmedRows[r]))].push_back({r, claim});
        }
    }
}

void TaskRowIndex::RowsOf(const TaskRecord& task, int16_t listPosition,
                          std::vector<size_t>& rows) const {
    const std::string description = TrimBlanks(task.Description);
    const auto found = rowsOf_.find(description);
    if (found == rowsOf_.end()) {
        return;
    }
    // The constructor filed the rows in ascending order, so they are appended in that order.
    for (const auto& [row, claim] : found->second) {
        if (trimmed_[row] != description && ClaimHolds(claim, listPosition, task)) {
            rows.push_back(row);
        }
    }
}

}  // namespace kv
