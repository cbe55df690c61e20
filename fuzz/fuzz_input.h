#pragma once
// Turns the fuzzer's bytes into the kinds of input the program receives: UTF-16 text of any content
// (lone surrogates, NUL, controls included) and whole numbers.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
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
