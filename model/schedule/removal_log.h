#pragma once
// TASKERR.TXT, the log of the tasks whose invalid predecessors a schedule run removed, and
// the "Notice" that tells the user about it once per run.

#include <string>
#include <vector>

namespace kv {

// The twelve lines that head the log, each 49 characters long.
const std::vector<std::string>& RemovalLogHeader();

// The eight 48-character lines of the "Notice", joined by CR LF.
std::string RemovalNoticeText();

// Writes the log (replacing the file of an earlier run) and shows the "Notice"; the run's
// lines follow the header. A log that cannot be written is told after the Notice.
void ReportRemovedPredecessors(const std::vector<std::string>& removalLog);

}  // namespace kv
