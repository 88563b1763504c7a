/*
 * Takes a snapshot of the window's title, header, footer and grid settings, so that the pages of a
 * job are laid out from the same values.
 */
#include "ui/report_generator/report_page_frame.h"

#include "base/fixed_text.h"
#include "forms/f_report_generator.h"
#include "ui/report_generator/report_fields.h"

namespace kv {

std::string ReportPageFrame::HeaderLine(int l) const {
    return TrimBlanks(lines[static_cast<size_t>(l - 1)]);
}

std::string ReportPageFrame::FooterLine(int l) const {
    return TrimBlanks(lines[static_cast<size_t>(9 + l)]);
}

ReportPageFrame PageFrameOfWindow() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    ReportPageFrame frame;
    frame.title = TrimBlanks(window.Text2.Text());
    frame.titleOnEachPage = Ticked(window.Check7(0));
    frame.headerOnEachPage = Ticked(window.Check7(1));
    frame.footerOnEachPage = Ticked(window.Check7(2));
    frame.gridLines = Ticked(window.Check8);
    SplitHeaderFooterLines(frame.lines, frame.headerCount, frame.footerCount);
    return frame;
}

}  // namespace kv
