/*
 * Builds a life chart from ReckonYears and finds which of its ages today falls on.
 */
#include "essence/life_chart.h"

#include <algorithm>
#include <utility>

namespace qx {

LifeChart ComputeLifeChart(EssenceInput input, const Rules& rules, int firstAge, int lastAge) {
    LifeChart chart{std::move(input), rules, {}};
    chart.rows = ReckonYears(chart.input.names(), chart.input.born, rules, firstAge, lastAge);
    return chart;
}

int PresentAge(const LifeChart& chart, const Date& today) noexcept {
    const std::optional<std::int16_t> age = AgeOn(chart.input.born, today, chart.rules.age);
    if (!age) {
        // Without an age, a day before birth marks -1 and any other day marks the age past the
        // chart.
        return today < chart.input.born ? -1 : kLifeChartLastAge + 1;
    }
    return std::clamp<int>(*age, -1, kLifeChartLastAge + 1);
}

}  // namespace qx
