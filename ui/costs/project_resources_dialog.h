#pragma once
// The Project Resources dialog F_ProjResources: the project resource list and the common
// expenditure list, kept in memory at once and carried into every task of every subproject.

#include <cstdint>
#include <functional>

#include "base/hook_scope.h"

namespace kv {

// What the window that opens the dialog leaves to it: its own window given back and refreshed
// as Done ends, after the rates were applied and before the lists are saved. The dialog is
// modeless, so the opener lasts until it opens again; a run installs the one it keeps.
struct ProjectResourcesOpener {
    std::function<void()> done;
};

using ProjectResourcesOpenerScope = HookScope<ProjectResourcesOpener>;

// Fills both lists and shows the dialog without making it modal; the opener has disabled its
// own window.
void ShowProjectResourcesDialog(const ProjectResourcesOpener& opener);
void FillProjectResourceList();
void RefreshCommonExpenditureList();
void AddProjectResource();
void AddCommonExpenditure();
// `position` is the 1-based entry; an update is refused as an add would be.
void UpdateProjectResource(int16_t position);
void UpdateCommonExpenditure(int16_t position);
void DeleteSelectedResource();
void DeleteSelectedExpenditure();
void AddResourceListFromFile();

void InstallProjectResourcesDialogHandlers();

}  // namespace kv
