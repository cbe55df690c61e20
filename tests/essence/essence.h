#pragma once
// The reckoning by this program's own rules from the names and the birth year as typed, as its first version
// offered it. The program reckons through reckoning.h; the tests, the fuzzer and the benchmarks keep this one
// as a second, plainer reading to hold it to. Plain functions, no state, no clock.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "essence/letters.h"
#include "essence/reckoning.h"

namespace qx {

// The letter value ruling in the given year of life. Cost grows with the length of the name, never with the
// age. A name without any counted letter, and any negative age, give 0.
std::int16_t NameTransit(std::u16string_view name, std::int16_t age) noexcept;

// Reduces an essence total, given as its decimal text, to one digit: digit sum, then first + last digit,
// twice. Characters other than 0..9 count as 0. The totals 11 and 22 are reduced like any other (to 2 and 4),
// so the result is always 0..9.
EssenceNumber ReduceEssenceTotal(std::string_view decimalTotal) noexcept;

// The birth year as typed: trimmed of U+0020, one to five ASCII digits; any other text gives no year.
std::optional<std::int64_t> ParseBirthYear(std::u16string_view birthYearText) noexcept;

// Age in years: today's year minus the birth year. A birth-year text that gives no year, or an age outside
// the signed 16-bit range, gives no age (std::nullopt).
std::optional<std::int16_t> AgeFromBirthYear(std::u16string_view birthYearText, int todayYear) noexcept;

// The whole reckoning by this program's rules. A birth-year text that gives no age reckons like a birth year
// still to come: no letter is taken and the number is 0.
EssenceNumber ComputeEssenceCycleNumber(std::u16string_view firstName, std::u16string_view middleName,
                                        std::u16string_view lastName, std::u16string_view birthYearText,
                                        std::chrono::year_month_day today) noexcept;

}  // namespace qx
