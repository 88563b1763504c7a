#pragma once
// Exporting chosen subprojects to a project file of their own, and deleting chosen
// subprojects, through the check-box dialog F_Export. Both write the subprojects to keep and
// read the written file back as the open project.

namespace kv {

void ShowExportSubprojectsDialog();
void ShowDeleteSubprojectsDialog();

// Fills F_Export for the mode in ExportDialogMode (-1 export, 0 delete).
void SetUpExportDialog();
// Checks the ticked boxes and carries out the export or the deletion. Subprojects beyond the
// fifth have no box and count as unticked.
void ApplyExportDialog();

void InstallExportDialogHandlers();

}  // namespace kv
