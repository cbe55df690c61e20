#pragma once
// The life chart: the reckoning of every year of life in a range of ages, with the letters behind each
// number. Pure: no Qt, no I/O, no clock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "essence/essence.h"

namespace qx {

// The letter of one name that rules in one year of life.
struct TransitLetter {
    // Position of the letter in the name as given (UTF-16 units from the start, blanks included), and the
    // letter itself. A name without a counted letter (or a blank middle name) has no transit letter:
    // position == kNoLetter, character == 0, value == 0.
    static constexpr std::size_t kNoLetter = static_cast<std::size_t>(-1);
    std::size_t position = kNoLetter;
    char16_t character = 0;
    // The letter's value, 0 with no letter; equals NameTransit(name, age) (0 for a blank middle name).
    std::int16_t value = 0;
    // First and last age of the stretch of years that this occurrence of the letter rules, which holds the
    // row's age. It may reach beyond the chart's range of ages. A letter that rules every year from some age
    // on (a name's lone letter, or the second of two letters behind a first of value 1, which later cycles
    // skip) has a stretch that never ends: its last age is 32767, the reckoning's last age. Both equal the
    // row's age when there is no letter.
    std::int64_t firstAge = 0;
    std::int64_t lastAge = 0;

    bool hasLetter() const noexcept { return position != kNoLetter; }
};

struct LifeChartRow {
    int year = 0;  // birth year + age
    int age = 0;
    // First, middle and last name.
    std::array<TransitLetter, 3> letters;
    // The sum of the three values before reduction, and the number it reduces to: the same number
    // ComputeEssenceCycleNumber gives in that calendar year.
    int total = 0;
    EssenceNumber number = 0;
    // First and last age of the run of consecutive rows (within the chart) with this row's number.
    int runFirstAge = 0;
    int runLastAge = 0;
};

inline constexpr int kLifeChartFirstAge = 0;
inline constexpr int kLifeChartLastAge = 99;

// One row per age from firstAge to lastAge (both included, ascending; none when lastAge < firstAge). Only the
// ages within 0..32767, the reckoning's range of ages, and whose year (birth year + age) an int holds get a
// row, so a range wholly outside them gives none. Cost grows with the length of the names plus the number of
// rows, never with their product.
std::vector<LifeChartRow> ComputeLifeChart(std::u16string_view firstName, std::u16string_view middleName,
                                           std::u16string_view lastName, int birthYear,
                                           int firstAge = kLifeChartFirstAge,
                                           int lastAge = kLifeChartLastAge);

}  // namespace qx
