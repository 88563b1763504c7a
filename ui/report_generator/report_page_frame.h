#pragma once
// What every page of a printed or filed report carries besides the body, read from the report
// window once per job: the title, the header and footer lines and which of them repeat.

#include <cstdint>
#include <string>

#include "ui/report_generator/report_text_styles.h"

namespace kv {

struct ReportPageFrame {
    std::string title;  // trimmed; empty: no title block
    bool titleOnEachPage = true;
    bool headerOnEachPage = true;
    bool footerOnEachPage = true;
    bool gridLines = true;
    HeaderFooterLines lines{};
    int32_t headerCount = 0;
    int32_t footerCount = 0;

    bool ShowsTitle(int page) const { return !title.empty() && (page == 0 || titleOnEachPage); }
    bool ShowsHeader(int page) const { return headerCount > 0 && (page == 0 || headerOnEachPage); }
    bool ShowsFooter(int page) const { return footerCount > 0 && (page == 0 || footerOnEachPage); }
    // Header line l (1 to the header count) and footer line l, trimmed.
    std::string HeaderLine(int l) const;
    std::string FooterLine(int l) const;
};

ReportPageFrame PageFrameOfWindow();

}  // namespace kv
