#include "platform/qt/system_date_format.h"

#include <QLocale>
#include <algorithm>
#include <cctype>

namespace kv {

std::string SystemShortDatePattern() {
    return ShortDatePatternOf(QLocale::system().dateFormat(QLocale::ShortFormat));
}

std::string ShortDatePatternOf(const QString& qtFormat) {
    const std::string format = qtFormat.toStdString();
    std::string pattern;
    bool quoted = false;
    // A month written by name ("14 Dec 2026") has no numeric form of its own: its fields keep
    // their order, parted by "/".
    const bool namedMonth = format.find("MMM") != std::string::npos;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        if (c == '\'') {
            // '' is a quote character; a single one opens or closes quoted text, left out.
            quoted = run % 2 == 1 ? !quoted : quoted;
        } else if (!quoted && c == 'd') {
            // A weekday's name has no place in a short date.
            if (run <= 2) {
                pattern.append(run, 'd');
            }
        } else if (!quoted && c == 'M') {
            pattern.append(run > 2 ? 1 : run, 'M');
        } else if (!quoted && c == 'y') {
            pattern.append("yyyy");
        } else if (!quoted && !std::isalpha(static_cast<unsigned char>(c)) && !pattern.empty()) {
            // A separator; none before the first field.
            if (!namedMonth) {
                pattern.append(run, c);
            } else if (pattern.back() != '/') {
                pattern.push_back('/');
            }
        }
        i += run;
    }
    while (!pattern.empty() && !std::isalpha(static_cast<unsigned char>(pattern.back()))) {
        pattern.pop_back();
    }
    const bool complete = pattern.find('d') != std::string::npos &&
                          pattern.find('M') != std::string::npos &&
                          pattern.find('y') != std::string::npos;
    return complete ? pattern : "M/d/yyyy";
}

}  // namespace kv
