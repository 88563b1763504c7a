#include "files/mpx_task_fields.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "model/calendar/default_time_unit.h"

namespace kv {

std::optional<std::pair<double, double>> ReadDuration(std::string_view input,
                                                      const MpxSettings& settings) {
    const std::string text = ToLowerAscii(TrimBlanks(input));
    size_t unitAt = text.size();
    while (unitAt > 0 && ((text[unitAt - 1] >= 'a' && text[unitAt - 1] <= 'z') ||
                          text[unitAt - 1] == ' ' || text[unitAt - 1] == '?')) {
        --unitAt;
    }
    std::string unit = TrimBlanks(std::string_view(text).substr(unitAt));
    unit.erase(std::remove(unit.begin(), unit.end(), '?'), unit.end());
    if (unit.size() > 1 && unit[0] == 'e') {
        unit.erase(0, 1);
    }
    const std::string number = TrimBlanks(std::string_view(text).substr(0, unitAt));
    const bool plain = !number.empty() && std::all_of(number.begin(), number.end(), [&](char c) {
        return (c >= '0' && c <= '9') || c == settings.decimal || c == settings.thousands;
    });
    if (!plain) {
        return std::nullopt;
    }
    const std::optional<double> value = ReadMpxNumber(number, settings);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    if (unit.empty()) {
        unit = DefaultTimeUnitIsHours() ? "h" : "d";
    }
    const double perDay = Shared().UnitsPerStandardDay;
    if (unit == "d" || unit == "w" || unit == "mo") {
        const double days = *value * (unit == "w" ? 5 : unit == "mo" ? 20 : 1);
        const double whole = std::floor(days);
        return std::pair{whole, std::floor((days - whole) * perDay + 0.5)};
    }
    if (unit == "h" || unit == "m") {
        const double hours = unit == "h" ? *value : *value / 60;
        return std::pair{0.0, std::floor(hours * 4)};
    }
    return std::nullopt;
}

std::optional<LinkPiece> ReadLinkPiece(std::string_view input, const MpxSettings& settings) {
    const std::string piece = ToUpperAscii(TrimBlanks(input));
    size_t digits = 0;
    while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') {
        ++digits;
    }
    if (digits == 0 || digits > 5) {
        return std::nullopt;
    }
    LinkPiece link;
    link.id = std::stoi(piece.substr(0, digits));
    std::string rest = TrimBlanks(std::string_view(piece).substr(digits));
    for (const char* type : {"FS", "SS", "FF", "SF"}) {
        if (rest.starts_with(type)) {
            link.dropped = rest.substr(0, 2) != "FS";
            rest = TrimBlanks(std::string_view(rest).substr(2));
            break;
        }
    }
    if (rest.empty()) {
        return link;
    }
    if (rest[0] != '+' && rest[0] != '-') {
        return std::nullopt;
    }
    const std::optional<std::pair<double, double>> lag =
        ReadDuration(std::string_view(rest).substr(1), settings);
    if (!lag) {
        // A lag in percent of the predecessor's duration.
        const std::optional<double> share = ReadMpxNumber(rest.substr(1), settings);
        if (!share || rest.back() != '%') {
            return std::nullopt;
        }
        link.dropped = link.dropped || *share != 0;
        return link;
    }
    link.dropped = link.dropped || lag->first != 0 || lag->second != 0;
    return link;
}

}  // namespace kv
