#pragma once
// The text-report dialogs' events, and the commands that open them from the main window.

namespace kv {

void InstallReportsHandlers();

void OpenProjectDataReport();
void OpenExpenseReport();
void OpenCostSummary();
void OpenEarnedValueReport();
void OpenExpendituresSummary();

}  // namespace kv
