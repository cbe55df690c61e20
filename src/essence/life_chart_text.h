#pragma once
// Texts made from a life chart: the CSV file, tab-separated rows for the clipboard, and the explanation of
// one year. Names come as UTF-16 as typed; every text is UTF-8. Pure: no Qt, no I/O, no clock.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "essence/life_chart.h"
#include "essence/utf8.h"

namespace qx {

struct LifeChartNames {
    std::u16string_view first;
    std::u16string_view middle;
    std::u16string_view last;
};

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote, CR or LF; as is otherwise.
std::string CsvField(std::string_view text);

// A transit letter as the chart shows it, such as "N 5"; "-" when the name gives no letter.
std::string TransitLetterText(const TransitLetter& letter);

// The chart's columns as the window's table, the printed table and the copied rows show them, and one row's
// cells under them, such as "2026", "40", "N 5", "Q 8", "L 3", "16", "7".
inline constexpr std::array<std::string_view, 7> kLifeChartColumns = {"Year", "Age",   "First", "Middle",
                                                                      "Last", "Total", "Number"};
std::array<std::string, 7> LifeChartCells(const LifeChartRow& row);

// The chart as a CSV file: a header row, then one row per year, every line ending in CR LF. Each row carries
// the three names, so that a row read on its own still says whose chart it is.
std::string LifeChartCsv(const LifeChartNames& names, std::span<const LifeChartRow> rows);

// The given rows as tab-separated text with a header row, one line per row, lines ending in LF.
std::string LifeChartTabText(std::span<const LifeChartRow> rows);

// Step by step, how the row's number comes about: the letter of each name with its value and the years it
// rules, the sum, its reduction, how long the number lasts (the run of years with the same number), and the
// reading of the number.
// Lines end in LF.
std::string LifeChartExplanation(const LifeChartNames& names, const LifeChartRow& row);

}  // namespace qx
