#pragma once
// Day numbers (days since 1899-12-30) across the window boundary.

#include <QDate>
#include <cmath>

namespace kv {

inline QDate DayNumberEpoch() {
    return {1899, 12, 30};
}

inline QDate QDateOfDayNumber(double dayNumber) {
    return DayNumberEpoch().addDays(static_cast<qint64>(std::floor(dayNumber)));
}

inline double DayNumberOfQDate(const QDate& date) {
    return static_cast<double>(DayNumberEpoch().daysTo(date));
}

}  // namespace kv
