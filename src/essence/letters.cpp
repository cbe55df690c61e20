/*
 * Tells which characters of a name count and as which letters. BaseLetters reads a table of base
 * letters for U+00C0 to U+017F. CountsAsLetter runs ForEachCountedLetter over a single character
 * and stops at its first counted letter. FindUncountedCharacters walks a name character by
 * character, keeping surrogate pairs together, and uses CountsAsLetter to gather those that count
 * for nothing.
 */
#include "essence/letters.h"

#include <algorithm>
#include <array>

namespace qx {

namespace {

// The table starts here and runs to U+017F: 0x0180 - 0x00C0 = 192 entries, twelve rows of sixteen,
// indexed by c - kFirstFolded.
constexpr char16_t kFirstFolded = 0x00C0;
// Canonical decomposition (NFD) of each character, marks dropped; the characters without one (Æ Ð Ø Þ ß, the
// letters with a stroke, Ŀ, the ligatures, ı, ŉ, ſ) by their usual base letters.
// clang-format off
constexpr std::array<std::string_view, 0x0180 - kFirstFolded> kBaseLetters = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00D0
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "SS",
    // U+00E0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    // U+0110
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    // U+0120
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    // U+0130
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "", "L", "l", "L", "l", "L", "l", "L",
    // U+0140
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "", "", "O", "o", "O", "o",
    // U+0150
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    // U+0160
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    // U+0170
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};
// clang-format on

}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) noexcept {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::string_view BaseLetters(char16_t c) noexcept {
    // Characters below U+00C0, or from U+0180 on, fall outside the table and get an empty view, so
    // they give no letter.
    if (c < kFirstFolded || c >= kFirstFolded + kBaseLetters.size()) {
        return {};
    }
    return kBaseLetters[c - kFirstFolded];
}

bool CountsAsLetter(char16_t c, LetterRule rule) noexcept {
    bool counts = false;
    // The visitor notes a hit and answers false, so the walk ends at the first counted letter:
    // under FoldMarks, ß stops after its first S.
    ForEachCountedLetter(std::u16string_view(&c, 1), rule, [&counts](const CountedLetter&) {
        counts = true;
        return false;
    });
    return counts;
}

UncountedCharacters FindUncountedCharacters(std::u16string_view name, LetterRule rule, std::size_t most) {
    UncountedCharacters found;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        // A high surrogate followed by a low one is one character of two units; a lone surrogate
        // stays an entry of one unit.
        const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 &&
                          name[i + 1] <= 0xDFFF;
        const std::u16string_view character = name.substr(i, pair ? 2 : 1);
        if (pair) {
            ++i;
        }
        // Pairs are never passed to CountsAsLetter, since no unit of a pair counts; repeats are
        // found by comparing the views' text.
        if (c == u' ' || (!pair && CountsAsLetter(c, rule)) ||
            std::find(found.characters.begin(), found.characters.end(), character) !=
                found.characters.end()) {
            continue;
        }
        // The check comes before the push, so `more` is set only when a further new character is
        // met; with `most` 0 the first one sets it and the list stays empty.
        if (found.characters.size() == most) {
            found.more = true;
            break;
        }
        found.characters.push_back(character);
    }
    return found;
}

}  // namespace qx
