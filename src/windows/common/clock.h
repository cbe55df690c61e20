#pragma once

#include <QDate>
#include <functional>

namespace qx {

// Today's date, asked for at each use: a program left open over New Year reckons with the new year.
using Clock = std::function<QDate()>;

inline Clock SystemClock() {
    return [] { return QDate::currentDate(); };
}

}  // namespace qx
