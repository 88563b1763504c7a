#pragma once
// Printing the stored report: page after page inside the margins, each with its title row
// and date, header and footer boxes as the window asks, and a framed body that repeats the
// column heading lines. All pages go out as one document; the printer's settings are put
// back afterwards, whether or not the printer took it.

namespace kv {

void PrintReport();

}  // namespace kv
