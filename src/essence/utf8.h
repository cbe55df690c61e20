#pragma once
// UTF-16 text as UTF-8 bytes, for files and web addresses. Pure: no Qt, no I/O.

#include <string>
#include <string_view>

namespace qx {

// UTF-8 of UTF-16 text; an unpaired surrogate, which has no UTF-8 form, becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace qx
