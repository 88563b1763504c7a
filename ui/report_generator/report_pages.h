#pragma once
// What the printer and the text filer share of the report line store: the three column
// heading lines that every page repeats, and the body read on from where the last page left
// it, with the column stops that store order puts in force there.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/report_generator/report_line_store.h"
#include "ui/report_generator/report_lines.h"

namespace kv {

struct ReportHeadingLine {
    ColumnStops stops;
    std::string text;
};

struct ReportHeading {
    // At most three plain lines with the stops in force for each.
    std::vector<ReportHeadingLine> lines;
    // The store line the heading ended on (the third plain line, or the count when the store
    // ran out first): the body starts after it, under `stops`.
    int32_t lastLine = 0;
    ColumnStops stops;
};

ReportHeading ReadReportHeading(const ReportLineStore& store, int32_t count);

}  // namespace kv
