#pragma once
// The life chart: every year of life in a range of ages reckoned under one set of rules, with the letters
// behind each number. Pure: no Qt, no I/O, no clock.

#include <vector>

#include "essence/reckoning.h"

namespace qx {

inline constexpr int kLifeChartFirstAge = 0;
inline constexpr int kLifeChartLastAge = 99;

struct LifeChart {
    EssenceInput input;
    Rules rules;
    std::vector<YearReckoning> rows;  // ascending ages; see ReckonYears
};

LifeChart ComputeLifeChart(EssenceInput input, const Rules& rules, int firstAge = kLifeChartFirstAge,
                           int lastAge = kLifeChartLastAge);

// The year of life that `today` falls in, as the chart marks it: below the first age -1, above the last
// age kLifeChartLastAge + 1.
int PresentAge(const LifeChart& chart, const Date& today) noexcept;

}  // namespace qx
