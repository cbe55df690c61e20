#pragma once
// QString as the plain C++ reckoning reads it.

#include <QString>
#include <string_view>

#include "essence/essence.h"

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

}  // namespace qx
