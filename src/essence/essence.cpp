#include "essence/essence.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qx {

std::int16_t LetterValue(char16_t c) noexcept {
    if (c < u'A' || c > u'Z') {
        return 0;
    }
    return static_cast<std::int16_t>((c - u'A') % 9 + 1);
}

std::u16string_view TrimBlanks(std::u16string_view text) noexcept {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

// Letters follow one another from birth on, each ruling for as many years as its value, and the name starts
// again when used up. With T the sum of the letter values, the year of life `age` falls on position
// r = ((age - 1) mod T) + 1 of the cycle (r = 0 at age 0), and the letter ruling is the last one whose offset
// (sum of the values before it) is at most r: at an exact multiple of T the last letter still rules.
std::int16_t NameTransit(std::u16string_view name, std::int16_t age) noexcept {
    if (age < 0) {
        return 0;
    }
    name = TrimBlanks(name);

    // One walk while the offsets stay within the age: then r is the age itself and the answer is known.
    std::int64_t offset = 0;
    std::int16_t ruling = 0;
    for (const char16_t c : name) {
        const std::int16_t v = LetterValue(c);
        if (v == 0) {
            continue;
        }
        if (offset > age) {
            return ruling;  // the name's total exceeds the age, so r == age
        }
        ruling = v;
        offset += v;
    }
    const std::int64_t total = offset;
    if (total == 0) {
        return 0;
    }
    if (total >= age) {
        return ruling;  // r == age, and every letter up to the last was reached
    }

    // The age wraps around the name: find the letter ruling at r.
    const std::int64_t r = (age - 1) % total + 1;
    offset = 0;
    for (const char16_t c : name) {
        const std::int16_t v = LetterValue(c);
        if (v == 0) {
            continue;
        }
        if (offset > r) {
            break;
        }
        ruling = v;
        offset += v;
    }
    return ruling;
}

EssenceNumber ReduceEssenceTotal(std::string_view decimalTotal) noexcept {
    const auto digit = [](char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; };
    std::int64_t d = 0;
    for (const char c : decimalTotal) {
        d += digit(c);
    }
    for (int step = 0; step < 2; ++step) {
        const std::string text = std::to_string(d);
        if (text.size() >= 2) {
            d = digit(text.front()) + digit(text.back());
        }
    }
    return static_cast<EssenceNumber>(d);
}

std::optional<std::int16_t> AgeFromBirthYear(std::u16string_view birthYearText, int todayYear) noexcept {
    const std::u16string_view text = TrimBlanks(birthYearText);
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    std::int64_t year = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        year = year * 10 + (c - u'0');
    }
    const std::int64_t age = static_cast<std::int64_t>(todayYear) - year;
    if (age < std::numeric_limits<std::int16_t>::min() || age > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(age);
}

EssenceNumber ComputeEssenceCycleNumber(std::u16string_view firstName, std::u16string_view middleName,
                                        std::u16string_view lastName, std::u16string_view birthYearText,
                                        std::chrono::year_month_day today) noexcept {
    const auto age = AgeFromBirthYear(birthYearText, static_cast<int>(today.year()));
    if (!age) {
        return 0;
    }
    const int first = NameTransit(firstName, *age);
    const int middle = TrimBlanks(middleName).empty() ? 0 : NameTransit(middleName, *age);
    const int last = NameTransit(lastName, *age);
    return ReduceEssenceTotal(std::to_string(first + middle + last));
}

}  // namespace qx
