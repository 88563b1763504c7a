#pragma once
// The Project Resources dialog F_ProjResources: the project resource list and the common
// expenditure list, kept in memory at once and carried into every task of every subproject.

#include <cstdint>

namespace kv {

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
