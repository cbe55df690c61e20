// The reckoning takes any three texts, any birth-year text and any year: the number is always 0 to 9,
// every transit 0 to 9, and where it is cheap enough the transit matches the letter-by-letter passes. A short
// life chart around the fuzzed age gives, year by year, the number and transits of the whole reckoning.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "essence/essence.h"
#include "essence/life_chart.h"
#include "fuzz_input.h"

namespace {

using qx::fuzz::Check;

// The passes as the reckoning is described: walk the name again and again, taking a letter while the running
// total is at most the age, and begin a new pass while the total is below the age. Only called where it ends
// (a counted letter exists or the age is not positive) and stays cheap.
std::int16_t TransitByPasses(std::u16string_view name, std::int16_t age) {
    name = qx::TrimBlanks(name);
    int total = 0;
    std::int16_t transit = 0;
    do {
        for (const char16_t c : name) {
            if (total <= age) {
                const std::int16_t v = qx::LetterValue(c);
                if (v != 0) {
                    transit = v;
                    total += v;
                }
            }
        }
    } while (total < age);
    return transit;
}

void CheckTransit(std::u16string_view name, std::int16_t age) {
    const std::int16_t transit = qx::NameTransit(name, age);
    Check(transit >= 0 && transit <= 9, "NameTransit outside 0..9");

    const std::u16string_view trimmed = qx::TrimBlanks(name);
    int letterSum = 0;
    for (const char16_t c : trimmed) {
        letterSum += qx::LetterValue(c);
    }
    if (letterSum == 0) {
        Check(transit == 0, "a name without counted letters must give transit 0");
        return;
    }
    // Each pass costs one walk over the name; keep the oracle to a bounded amount of work per input.
    const std::int64_t passes = age <= 0 ? 1 : age / letterSum + 2;
    if (passes * static_cast<std::int64_t>(trimmed.size()) <= 200'000) {
        Check(transit == TransitByPasses(name, age), "NameTransit differs from the letter-by-letter passes");
    }
}

// Five years around the age, each against the whole reckoning in the calendar year of that age (birth year
// 0, so the year is the age itself).
void CheckChartAround(const std::u16string& first, const std::u16string& middle, const std::u16string& last,
                      std::int16_t age) {
    const int firstAge = age - 2;
    const int lastAge = age + 2;
    const std::vector<qx::LifeChartRow> chart =
        qx::ComputeLifeChart(first, middle, last, 0, firstAge, lastAge);
    const int expectedRows =
        std::min(lastAge, int{std::numeric_limits<std::int16_t>::max()}) - std::max(firstAge, 0) + 1;
    Check(static_cast<int>(chart.size()) == std::max(expectedRows, 0), "life chart has the wrong rows");
    const std::array<const std::u16string*, 3> names{&first, &middle, &last};
    const bool middleBlank = qx::TrimBlanks(middle).empty();
    for (const qx::LifeChartRow& row : chart) {
        const auto rowAge = static_cast<std::int16_t>(row.age);
        const std::chrono::year_month_day today{std::chrono::year{row.age}, std::chrono::January,
                                                std::chrono::day{1}};
        Check(row.number == qx::ComputeEssenceCycleNumber(first, middle, last, u"0", today),
              "life chart number differs from the reckoning");
        for (std::size_t n = 0; n < names.size(); ++n) {
            const qx::TransitLetter& letter = row.letters[n];
            const std::int16_t transit = (n == 1 && middleBlank) ? 0 : qx::NameTransit(*names[n], rowAge);
            Check(letter.value == transit, "life chart transit differs from NameTransit");
            Check(letter.hasLetter() ? letter.position < names[n]->size() &&
                                           (*names[n])[letter.position] == letter.character &&
                                           letter.firstAge <= row.age && row.age <= letter.lastAge
                                     : letter.value == 0,
                  "life chart letter does not match its name");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int todayYear = data.ConsumeIntegral<int>();
    const auto age = data.ConsumeIntegral<std::int16_t>();
    const std::u16string birthYear = qx::fuzz::ConsumeUtf16(data, 16);
    const std::u16string first = qx::fuzz::ConsumeUtf16(data, size);
    const std::u16string middle = qx::fuzz::ConsumeUtf16(data, size);
    const std::u16string last = qx::fuzz::ConsumeUtf16(data, size);

    // The year of a calendar date holds -32767..32767; every int is tried through the age itself.
    const std::chrono::year_month_day today{std::chrono::year{std::clamp(todayYear, -32767, 32767)},
                                            std::chrono::January, std::chrono::day{1}};
    const qx::EssenceNumber number = qx::ComputeEssenceCycleNumber(first, middle, last, birthYear, today);
    Check(number >= 0 && number <= 9, "ComputeEssenceCycleNumber outside 0..9");

    const auto reckonedAge = qx::AgeFromBirthYear(birthYear, todayYear);
    if (reckonedAge) {
        CheckTransit(first, *reckonedAge);
    }
    for (const std::u16string* name : {&first, &middle, &last}) {
        CheckTransit(*name, age);
    }
    CheckChartAround(first, middle, last, age);
    return 0;
}
