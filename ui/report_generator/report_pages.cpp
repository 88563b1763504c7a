#include "ui/report_generator/report_pages.h"

namespace kv {

ReportHeading ReadReportHeading(const ReportLineStore& store, int32_t count) {
    ReportHeading heading;
    for (int32_t n = 1; n <= count && heading.lines.size() < 3; ++n) {
        heading.lastLine = n;
        const std::string line = store.Line(n);
        switch (KindOfReportLine(line)) {
            case ReportLineKind::ColumnStops:
                heading.stops = ReadColumnStops(line);
                break;
            case ReportLineKind::Plain:
                heading.lines.push_back({heading.stops, line});
                break;
            // Callers resume after lastLine, so a coded line among the heading lines is dropped
            // here.
            case ReportLineKind::Coded:
                break;
        }
    }
    if (heading.lines.size() < 3) {
        heading.lastLine = count;
    }
    return heading;
}

}  // namespace kv
