#pragma once
// The reckoning of the Ririvoz Idazi Vividu: plain functions, no state, no clock.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qx {

// 1 to 9 for a reckoned number; 0 when no letter of any name is taken.
using EssenceNumber = std::int16_t;

// Value 1..9 of the capitals A..Z (A=1 .. I=9, J=1 .. R=9, S=1 .. Z=8); 0 for every other UTF-16 unit.
std::int16_t LetterValue(char16_t c) noexcept;

// Removes leading and trailing U+0020 only; tabs and other blanks stay.
std::u16string_view TrimBlanks(std::u16string_view text) noexcept;

// The letter value ruling in the given year of life. Cost grows with the length of the name, never with the
// age. A name without any counted letter, and any negative age, give 0.
std::int16_t NameTransit(std::u16string_view name, std::int16_t age) noexcept;

// Reduces an essence total, given as its decimal text, to one digit: digit sum, then first + last digit,
// twice. Characters other than 0..9 count as 0. The totals 11 and 22 are reduced like any other (to 2 and 4),
// so the result is always 0..9.
EssenceNumber ReduceEssenceTotal(std::string_view decimalTotal) noexcept;

// Age in years: today's year minus the birth year. The birth-year text, trimmed of U+0020, must be one to
// five ASCII digits; any other text, or an age outside the signed 16-bit range, gives no age (std::nullopt).
std::optional<std::int16_t> AgeFromBirthYear(std::u16string_view birthYearText, int todayYear) noexcept;

// The whole reckoning. A birth-year text that gives no age reckons like a birth year still to come: no letter
// is taken and the number is 0.
EssenceNumber ComputeEssenceCycleNumber(std::u16string_view firstName, std::u16string_view middleName,
                                        std::u16string_view lastName, std::u16string_view birthYearText,
                                        std::chrono::year_month_day today) noexcept;

}  // namespace qx
