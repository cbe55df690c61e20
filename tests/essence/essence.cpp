/*
 * Implements the plain reckoning as thin wrappers: name letters go through NameTransitLetter and
 * ReckonNumber with kProgramRules, totals through ReduceDigitSum. One birth-year parser serves
 * both AgeFromBirthYear and ComputeEssenceCycleNumber, so both reject the same texts.
 */
#include "essence/essence.h"

namespace qx {

std::int16_t NameTransit(std::u16string_view name, std::int16_t age) noexcept {
    return NameTransitLetter(name, age, kProgramRules).value;
}

EssenceNumber ReduceEssenceTotal(std::string_view decimalTotal) noexcept {
    std::int64_t digitSum = 0;
    for (const char c : decimalTotal) {
        // Other characters add nothing, e.g. "1-9" sums to 10.
        digitSum += (c >= '0' && c <= '9') ? c - '0' : 0;
    }
    return ReduceDigitSum(digitSum).number;
}

std::optional<std::int64_t> ParseBirthYear(std::u16string_view birthYearText) noexcept {
    const std::u16string_view text = TrimBlanks(birthYearText);
    // At most five digits, so the year stays below 100000 and cannot overflow.
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    std::int64_t year = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // For example, "1987" builds 1, 19, 198, 1987.
        year = year * 10 + (c - u'0');
    }
    return year;
}

std::optional<std::int16_t> AgeFromBirthYear(std::u16string_view birthYearText, int todayYear) noexcept {
    const std::optional<std::int64_t> year = ParseBirthYear(birthYearText);
    if (!year) {
        return std::nullopt;
    }
    // Only years are compared: Date{year} under the CalendarYear rule.
    return AgeOn(Date{*year}, Date{todayYear}, AgeRule::CalendarYear);
}

EssenceNumber ComputeEssenceCycleNumber(std::u16string_view firstName, std::u16string_view middleName,
                                        std::u16string_view lastName, std::u16string_view birthYearText,
                                        std::chrono::year_month_day today) noexcept {
    const std::optional<std::int64_t> year = ParseBirthYear(birthYearText);
    if (!year) {
        return 0;
    }
    // Month and day convert explicitly only to unsigned, hence the double cast.
    const Date todayDate{static_cast<int>(today.year()),
                         static_cast<int>(static_cast<unsigned>(today.month())),
                         static_cast<int>(static_cast<unsigned>(today.day()))};
    return ReckonNumber({firstName, middleName, lastName}, Date{*year}, kProgramRules, todayDate);
}

}  // namespace qx
