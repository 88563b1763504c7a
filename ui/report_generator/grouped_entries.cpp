/*
 * Indexes one group per listed name for lookup, and replays held lines into the store in the order
 * they were added.
 */
#include "ui/report_generator/grouped_entries.h"

#include "app/shared_state.h"

namespace kv {

// Group 0 is an empty filler, so a group's index equals its name's; emplace keeps a repeated
// name's first index.
NameGroups::NameGroups() : groups_(1) {
    const SharedState& shared = Shared();
    for (int16_t i = 1; i <= shared.ReportNameCount; ++i) {
        groups_.emplace_back();
        indexOfName_.emplace(shared.ReportNameList[i], static_cast<size_t>(i));
    }
}

NameGroup* NameGroups::Find(const std::string& name) {
    const auto found = indexOfName_.find(name);
    return found == indexOfName_.end() ? nullptr : &groups_[found->second];
}

void WriteHeldLines(ReportLineStore& store, const std::vector<HeldReportLine>& lines) {
    for (const HeldReportLine& line : lines) {
        if (line.stop == 0) {
            store.WriteLine(line.text);
        } else {
            store.WriteCodedLine(line.text, line.stop);
        }
    }
}

}  // namespace kv
