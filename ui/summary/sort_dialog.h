#pragma once
// The sort dialog F_Sort over the disabled summary window: a key and a direction, "Sort Now"
// as often as wanted, "Done" (or the close box) back to the summary.

namespace kv {

// Set Order of Projects In List: the summary disabled, the dialog shown with fresh sort data.
void OpenSortDialog();
// Sort Now: the key of the list's index and the direction of the options.
void SortByDialogChoice();
void CloseSortDialog();

void InstallSortDialogHandlers();

}  // namespace kv
