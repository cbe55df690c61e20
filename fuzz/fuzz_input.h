#pragma once
// Turns the fuzzer's bytes into the kinds of input the program receives: UTF-16 text of any content
// (lone surrogates, NUL, controls included), names and whole numbers.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace qx::fuzz {

// One text of up to maxUnits UTF-16 code units, two bytes each (little end first).
inline std::u16string ConsumeUtf16(FuzzedDataProvider& data, std::size_t maxUnits) {
    const std::string bytes = data.ConsumeRandomLengthString(maxUnits * 2);
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
}

// One name of up to maxUnits UTF-16 units, drawn so that what names are made of comes up often: each byte
// gives one unit. Printable ASCII and U+00C0..U+00FD stand for themselves, 0x80..0xBF for the capitals A..Z
// and the blank, 0x00..0x1F for letters with marks beyond Latin-1 and other characters worth trying; 0xFE and
// the next byte give U+0100..U+01FF, 0xFF and the next two bytes any unit (little end first).
inline std::u16string ConsumeName(FuzzedDataProvider& data, std::size_t maxUnits) {
    static constexpr char16_t kCapitals[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
    static constexpr char16_t kOthers[32] = {
        0x0152, 0x0153, 0x0132, 0x0133, 0x0110, 0x0141, 0x0142, 0x014A,  // Œ œ Ĳ ĳ Đ Ł ł Ŋ
        0x0138, 0x017F, 0x0149, 0x0130, 0x0131, 0x013F, 0x017D, 0x015A,  // ĸ ſ ŉ İ ı Ŀ Ž Ś
        0x0180, 0x00BF, 0x00A0, 0x0009, 0x0000, 0x0301, 0x3000, 0xFEFF,  // ƀ ¿ blanks NUL a mark
        0xD800, 0xDC00, 0xFFFF, 0xFF21, 0x0410, 0x0391, 0x1E9E, 0x212B,  // surrogates, look-alikes of A, ẞ, Å
    };
    const std::string bytes = data.ConsumeRandomLengthString(maxUnits * 3);
    std::u16string name;
    for (std::size_t i = 0; i < bytes.size() && name.size() < maxUnits; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x20) {
            name.push_back(kOthers[b]);
        } else if (b < 0x80 || (b >= 0xC0 && b < 0xFE)) {
            name.push_back(b);
        } else if (b < 0xC0) {
            name.push_back(kCapitals[(b - 0x80) % (std::size(kCapitals) - 1)]);
        } else if (b == 0xFE && i + 1 < bytes.size()) {
            name.push_back(static_cast<char16_t>(0x0100 + static_cast<unsigned char>(bytes[++i])));
        } else if (b == 0xFF && i + 2 < bytes.size()) {
            name.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i + 1]) |
                                                 (static_cast<unsigned char>(bytes[i + 2]) << 8)));
            i += 2;
        }
    }
    return name;
}

// A failed check ends the run with a message; libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        Fail(what);
    }
}

}  // namespace qx::fuzz
