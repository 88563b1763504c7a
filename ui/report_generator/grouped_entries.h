#pragma once
// The entries of the grouped reports (expenditures, staffing) gathered in one walk over the
// subprojects and written group by group afterwards, in place of a walk per shared name: a
// group's entries keep the walk's order, which is the order each per-name walk meets them in.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/report_generator/report_line_store.h"

namespace kv {

// A line bound for the store: a plain or column-stop line (stop 0) or a coded line.
struct HeldReportLine {
    std::string text;
    int16_t stop = 0;
};

// The lines and sums of one shared name, index 1 to ReportNameCount.
struct NameGroup {
    std::vector<HeldReportLine> lines;
    float amountTotal = 0;
    double costTotal = 0;
};

class NameGroups {
  public:
    // One empty group for every listed name.
    NameGroups();
    // The group of a listed name; nullptr for a name that is not listed.
    NameGroup* Find(const std::string& name);
    const NameGroup& Group(int16_t index) const { return groups_[static_cast<size_t>(index)]; }

  private:
    std::vector<NameGroup> groups_;
    std::unordered_map<std::string, size_t> indexOfName_;
};

void WriteHeldLines(ReportLineStore& store, const std::vector<HeldReportLine>& lines);

}  // namespace kv
