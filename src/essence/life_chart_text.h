#pragma once
// Texts made from a life chart: the CSV file, tab-separated rows for the clipboard, the table's cells and
// the explanation of one year. Names come as UTF-16 as typed; every text is UTF-8. They print the
// reckoning's steps as they stand and reckon nothing themselves. Pure: no Qt, no I/O, no clock.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "essence/life_chart.h"
#include "essence/utf8.h"

namespace qx {

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote, CR or LF; as is otherwise.
std::string CsvField(std::string_view text);

// A transit letter as the chart shows it, such as "N 5" or "É 5"; "-" when the name gives no letter.
std::string TransitLetterText(const TransitLetter& letter);

// "3 July 2026".
std::string LongDateText(const Date& date);
// "2026-07-03".
std::string IsoDateText(const Date& date);

// The chart's columns as the window's table, the printed table and the copied rows show them, and one row's
// cells under them, such as "2026", "40", "N 5", "Q 8", "L 3", "16", "7". Where the age turns over on the
// birthday the first column holds the days of the year of life, "2026-07-03 to 2027-07-02".
inline constexpr std::size_t kLifeChartColumnCount = 7;
std::array<std::string_view, kLifeChartColumnCount> LifeChartColumns(const Rules& rules);
std::array<std::string, kLifeChartColumnCount> LifeChartCells(const LifeChart& chart,
                                                              const YearReckoning& row);

// The chart as a CSV file: a header row, then one row per year, every line ending in CR LF. Each row carries
// the three names, so that a row read on its own still says whose chart it is; where the age turns over on
// the birthday, each row also carries the first and last day of its year of life.
std::string LifeChartCsv(const LifeChart& chart);

// The given rows as tab-separated text with a header row, one line per row, lines ending in LF.
std::string LifeChartTabText(const LifeChart& chart, std::span<const YearReckoning> rows);

// Step by step, how the row's number comes about: the letter of each name with its value and the years it
// rules (and the characters of the name that count for nothing), the sum, its reduction, how long the number
// lasts (the run of years with the same number), and the reading of the number. Lines end in LF.
std::string LifeChartExplanation(const LifeChart& chart, const YearReckoning& row);

}  // namespace qx
