/*
 * Installs the report window's handlers first, then those of the text format dialog.
 */
#include "ui/report_generator/report_generator_handlers.h"

#include "ui/report_generator/report_window.h"
#include "ui/report_generator/text_format_dialog.h"

namespace kv {

void InstallReportGeneratorHandlers() {
    InstallReportWindowHandlers();
    InstallTextFormatHandlers();
}

}  // namespace kv
