// Stand-in for the life chart's reckoning until the real one lands; to be replaced by life_chart.cpp.
// Built from the same transit and reduction as the year's number, so each row agrees with it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "essence/life_chart.h"

namespace qx {

namespace {

// The highest age reckoned, the largest signed 16-bit value; ages are clamped to it, and a lone
// letter rules up to it.
constexpr int kReckoningLastAge = 32767;

TransitLetter LetterAt(std::u16string_view name, int age) {
    TransitLetter letter;
    letter.firstAge = age;
    letter.lastAge = age;
    const std::u16string_view trimmed = TrimBlanks(name);
    if (trimmed.empty()) {
        return letter;
    }
    // These are the leading blanks cut by TrimBlanks, so that positions count from the start of
    // the name as given.
    const std::size_t lead = static_cast<std::size_t>(trimmed.data() - name.data());
    std::int64_t total = 0;
    std::size_t lastCounted = TransitLetter::kNoLetter;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        if (LetterValue(trimmed[i]) != 0) {
            total += LetterValue(trimmed[i]);
            lastCounted = i;
        }
    }
    if (total == 0) {
        return letter;
    }
    // Age 0 is the only one with r of 0; otherwise r runs 1..total. With "BC" (B 2, C 3, total 5)
    // at age 7, r is 2 and the cycle starts at age 5.
    const std::int64_t r = age == 0 ? 0 : (age - 1) % total + 1;
    const std::int64_t cycleStart = age == 0 ? 0 : age - r;  // the age at which r would be 0
    std::int64_t offset = 0;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const std::int16_t v = LetterValue(trimmed[i]);
        if (v == 0) {
            continue;
        }
        if (offset > r) {
            break;
        }
        letter.position = lead + i;
        letter.character = trimmed[i];
        letter.value = v;
        // The last counted letter rules to the end of the cycle, and each other letter up to one
        // year before the next letter's offset.
        const std::int64_t end = i == lastCounted ? total : offset + v - 1;
        // r == 0 exists only at age 0, so later cycles start at r == 1.
        letter.firstAge = cycleStart + std::max<std::int64_t>(offset, age == 0 || cycleStart == 0 ? 0 : 1);
        letter.lastAge = cycleStart + end;
        offset += v;
    }
    // Values are at least 1, so a letter whose value is the whole total is the only counted
    // letter.
    if (lastCounted != TransitLetter::kNoLetter && letter.position == lead + lastCounted &&
        LetterValue(trimmed[lastCounted]) == total) {
        // A single counted letter rules every year.
        letter.firstAge = 0;
        letter.lastAge = kReckoningLastAge;
    }
    return letter;
}

}  // namespace

std::vector<LifeChartRow> ComputeLifeChart(std::u16string_view firstName, std::u16string_view middleName,
                                           std::u16string_view lastName, int birthYear, int firstAge,
                                           int lastAge) {
    // Clamping keeps both ends in 0..32767; a range turned round gives no rows.
    firstAge = std::clamp(firstAge, 0, kReckoningLastAge);
    lastAge = std::clamp(lastAge, 0, kReckoningLastAge);
    std::vector<LifeChartRow> rows;
    if (lastAge < firstAge) {
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(lastAge - firstAge + 1));
    const std::u16string_view names[] = {firstName, middleName, lastName};
    for (int age = firstAge; age <= lastAge; ++age) {
        LifeChartRow row;
        row.age = age;
        row.year = birthYear + age;
        for (std::size_t n = 0; n < 3; ++n) {
            row.letters[n] = LetterAt(names[n], age);
            row.total += row.letters[n].value;
        }
        row.number = ReduceEssenceTotal(std::to_string(row.total));
        rows.push_back(row);
    }
    // Each run of equal numbers is walked once and marked on all its rows: numbers 7, 7, 3 at ages
    // 40 to 42 give runs 40 to 41, 40 to 41 and 42 to 42.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1].number == rows[i].number) {
            ++j;
        }
        for (std::size_t k = i; k <= j; ++k) {
            rows[k].runFirstAge = rows[i].age;
            rows[k].runLastAge = rows[j].age;
        }
        i = j + 1;
    }
    return rows;
}

}  // namespace qx
