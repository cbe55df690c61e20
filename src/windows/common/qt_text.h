#pragma once
// QString as the plain C++ reckoning reads it.

#include <QDate>
#include <QString>
#include <string>
#include <string_view>

#include "essence/letters.h"
#include "essence/reckoning.h"

namespace qx {

// A text box's text as the reckoning reads it: the same UTF-16 units, no copy.
inline std::u16string_view Utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Removes leading and trailing blanks (U+0020) only; tabs and line breaks stay.
inline QString TrimBlanks(const QString& text) {
    const std::u16string_view trimmed = TrimBlanks(Utf16View(text));
    return QString(reinterpret_cast<const QChar*>(trimmed.data()), static_cast<qsizetype>(trimmed.size()));
}

// A text as one line shows it: each line break (CR or LF) a blank, so that a note or a pasted name keeps its
// length and its words apart.
inline QString OneLine(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
        return text;
    }
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

// A copy of the text's UTF-16 units, for the reckoning to keep.
inline std::u16string Utf16(const QString& text) {
    return std::u16string(Utf16View(text));
}

// Text the plain C++ core spells in UTF-8 (captions, CSV, rule names).
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString FromUtf16(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A calendar day as the reckoning reads it.
inline Date ToDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

}  // namespace qx
