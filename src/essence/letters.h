#pragma once
// Which characters of a name count, and as which letters. Plain data, no Qt.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "essence/rules.h"

namespace qx {

// Value 1..9 of the capitals A..Z (A=1 .. I=9, J=1 .. R=9, S=1 .. Z=8); 0 for every other UTF-16 unit.
// Inline: the walk over a name asks it of every character.
constexpr std::int16_t LetterValue(char16_t c) noexcept {
    if (c < u'A' || c > u'Z') {
        return 0;
    }
    return static_cast<std::int16_t>((c - u'A') % 9 + 1);
}

// Removes leading and trailing U+0020 only; tabs and other blanks stay.
std::u16string_view TrimBlanks(std::u16string_view text) noexcept;

// The base letters of a Latin letter with marks in Latin-1 Supplement and Latin Extended-A (U+00C0 to
// U+017F): "E" for É, "e" for é, "O" for Ø, "SS" for ß, "AE" for Æ; empty for the other characters of those
// blocks (× ÷ ĸ Ŋ ŋ) and for every character outside them. Lower-case bases count no more than a typed a to
// z.
std::string_view BaseLetters(char16_t c) noexcept;

// One counted letter of a name: a capital A to Z, or under FoldMarks one of the letters a character with
// marks stands for (ß gives two, each ruling its own years).
struct CountedLetter {
    std::size_t position = 0;  // in the name as given, UTF-16 units from the start
    char16_t character = 0;    // the character there
    char counted = 0;          // the letter it counts as, 'A'..'Z'
    std::uint8_t part = 0;     // 0, or 1 for the second letter of ß, Æ, Œ, Þ, Ĳ
    std::int16_t value = 0;    // 1..9
};

// Calls `visit(const CountedLetter&)` for each counted letter of `name` in order, until it answers false.
template <typename Visit>
void ForEachCountedLetter(std::u16string_view name, LetterRule rule, Visit&& visit) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        if (const std::int16_t value = LetterValue(c); value != 0) {
            if (!visit(CountedLetter{i, c, static_cast<char>(c), 0, value})) {
                return;
            }
            continue;
        }
        if (rule != LetterRule::FoldMarks || c < 0x00C0) {
            continue;
        }
        const std::string_view bases = BaseLetters(c);
        for (std::size_t part = 0; part < bases.size(); ++part) {
            const std::int16_t value = LetterValue(static_cast<char16_t>(bases[part]));
            if (value != 0 &&
                !visit(CountedLetter{i, c, bases[part], static_cast<std::uint8_t>(part), value})) {
                return;
            }
        }
    }
}

// Whether the character counts for at least one letter under the rule.
bool CountsAsLetter(char16_t c, LetterRule rule) noexcept;

// The characters of a name that count for no letter under the rule (a letter with marks under AToZ, a
// lower-case letter, a digit, a hyphen), each once in order of first appearance, blanks (U+0020) left out.
// A character beyond the BMP is one entry of two units. At most `most` entries; `more` says others were
// left out.
struct UncountedCharacters {
    std::vector<std::u16string_view> characters;
    bool more = false;
};
UncountedCharacters FindUncountedCharacters(std::u16string_view name, LetterRule rule, std::size_t most);

}  // namespace qx
