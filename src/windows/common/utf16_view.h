#pragma once

#include <QString>
#include <string_view>

namespace qx {

// A text box's text as the reckoning reads it: the same UTF-16 units, no copy.
inline std::u16string_view Utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace qx
