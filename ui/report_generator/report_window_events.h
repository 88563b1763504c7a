#pragma once
// What the report generator's tabs, lists, boxes, pickers, margin boxes and preview do when
// the user (or code, as the setter rules fire them) changes them.

namespace kv {

class F_ReportGeneratorForm;

void InstallReportWindowEvents(F_ReportGeneratorForm& window);

}  // namespace kv
