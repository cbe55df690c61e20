#pragma once
// Long texts for the odd-name tests.

#include <QString>

namespace qx::test {

inline constexpr qsizetype kMillion = 1'000'000;

// `piece` repeated and cut to exactly `totalLength` UTF-16 units (a surrogate pair may be cut in half).
inline QString Repeated(const QString& piece, qsizetype totalLength) {
    QString text;
    text.reserve(totalLength);
    while (text.size() < totalLength) {
        text += piece;
    }
    text.truncate(totalLength);
    return text;
}

}  // namespace qx::test
