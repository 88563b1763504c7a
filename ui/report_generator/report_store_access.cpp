/*
 * Opens, flushes and closes the shared report line store in the program folder, and turns a failed
 * status into a warning with the store's path and the status's own error text.
 */
#include "ui/report_generator/report_store_access.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/result.h"
#include "ui/report_generator/report_state.h"

namespace kv {

namespace {

void NameTheStore(const char* what, const Status& status) {
    const std::string path = (Shared().ProgramFolder / kReportStoreFileName).string();
    ShowMessage(std::string(what) + " " + path + "\r\n" + status.error(), 0, "Warning");
}

}  // namespace

bool OpenReportStore() {
    const Status opened = ReportGenerator().Store.Open(Shared().ProgramFolder);
    if (!opened) {
        NameTheStore("The report store cannot be opened:", opened);
        return false;
    }
    return true;
}

bool FlushReportStore() {
    const Status written = ReportGenerator().Store.Flush();
    if (!written) {
        NameTheStore("The report store cannot be written:", written);
        return false;
    }
    return true;
}

void CloseReportStore() {
    const Status closed = ReportGenerator().Store.Close();
    if (!closed) {
        // The failure is shown but not returned, so a caller cannot tell from this call whether
        // the last lines reached the disk.
        NameTheStore("The report store cannot be written:", closed);
    }
}

}  // namespace kv
