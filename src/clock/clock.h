#pragma once
// The one clock of the program: the moment now, asked for at each use. A program left open over New Year
// reckons with the new year, and the people file notes when a person was added and last reckoned for. Tests
// and benchmarks give one that stands still.

#include <QDate>
#include <QDateTime>
#include <functional>

namespace qx {

using Clock = std::function<QDateTime()>;

inline Clock SystemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

// Today on the user's calendar.
inline QDate Today(const Clock& clock) {
    return clock().date();
}

// A clock that stands at noon of `day`, local time.
inline Clock StoppedClock(QDate day) {
    return [day] { return QDateTime(day, QTime(12, 0)); };
}

}  // namespace qx
