#include "essence/life_chart.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace qx {

namespace {

constexpr std::int64_t kMaxReckonedAge = std::numeric_limits<std::int16_t>::max();

struct CountedLetter {
    std::size_t position = 0;
    char16_t character = 0;
    std::int16_t value = 0;
    std::int64_t offset = 0;  // sum of the values of the counted letters before this one
};

// One name read once: its letter total, how many counted letters it has, and the letters that can rule at
// any age up to the chart's last age. A letter rules at r <= age only, so a letter whose offset lies beyond
// the last age never rules in the chart and is not kept: a long name costs one walk and bounded memory.
class NameLetters {
public:
    NameLetters(std::u16string_view name, bool counted, std::int64_t lastAge) {
        if (!counted) {
            return;
        }
        for (std::size_t i = 0; i < name.size(); ++i) {
            const std::int16_t value = LetterValue(name[i]);
            if (value == 0) {
                continue;
            }
            if (total_ <= lastAge) {
                letters_.push_back({i, name[i], value, total_});
            }
            total_ += value;
            ++letterCount_;
        }
        // Later cycles begin at r = 1, which skips a first letter of value 1. When a single letter is left
        // to rule there (a lone letter, or the second of two behind such a first), the last letter of one
        // cycle is the first of the next and rules every year from its first on.
        endlessLast_ = letterCount_ == 1 || (letterCount_ == 2 && letters_.front().value == 1);
    }

    // The letter ruling at `age`, with the stretch of ages this occurrence of it rules.
    TransitLetter At(std::int64_t age) const {
        TransitLetter transit;
        transit.firstAge = age;
        transit.lastAge = age;
        if (total_ == 0) {
            return transit;
        }
        // Age 0 is r = 0 of the first cycle; any later age a is r = ((a - 1) mod T) + 1 of cycle (a - 1) / T.
        const std::int64_t cycle = age == 0 ? 0 : (age - 1) / total_;
        const std::int64_t cycleStart = cycle * total_;
        const std::int64_t r = age - cycleStart;
        // The last letter whose offset is at most r.
        const auto next =
            std::upper_bound(letters_.begin(), letters_.end(), r,
                             [](std::int64_t x, const CountedLetter& l) { return x < l.offset; });
        const CountedLetter& letter = *(next - 1);
        transit.position = letter.position;
        transit.character = letter.character;
        transit.value = letter.value;
        const std::int64_t end = letter.offset + letter.value;
        if (endlessLast_ && end == total_) {
            transit.firstAge = letter.offset;
            transit.lastAge = kMaxReckonedAge;  // the stretch never ends; the reckoning's ages do
            return transit;
        }
        // Later cycles begin at r = 1, so there the first letter rules one year less; the last letter also
        // rules at r = T, the year that closes its cycle.
        const std::int64_t firstR = (letter.offset == 0 && cycle > 0) ? 1 : letter.offset;
        const std::int64_t lastR = end == total_ ? total_ : end - 1;
        transit.firstAge = cycleStart + firstR;
        transit.lastAge = cycleStart + lastR;
        return transit;
    }

private:
    std::vector<CountedLetter> letters_;
    std::int64_t total_ = 0;
    std::int64_t letterCount_ = 0;
    bool endlessLast_ = false;
};

}  // namespace

std::vector<LifeChartRow> ComputeLifeChart(std::u16string_view firstName, std::u16string_view middleName,
                                           std::u16string_view lastName, int birthYear, int firstAge,
                                           int lastAge) {
    // Only ages the reckoning knows, and only years an int holds; a range outside them gives no rows.
    const std::int64_t yearRoom = static_cast<std::int64_t>(std::numeric_limits<int>::max()) - birthYear;
    const std::int64_t from = std::max<std::int64_t>(firstAge, 0);
    const std::int64_t to = std::min({static_cast<std::int64_t>(lastAge), kMaxReckonedAge, yearRoom});
    std::vector<LifeChartRow> rows;
    if (to < from) {
        return rows;
    }

    // A middle name of blanks counts as no middle name at all; first and last names are always read.
    const std::array<NameLetters, 3> names{NameLetters(firstName, true, to),
                                           NameLetters(middleName, !TrimBlanks(middleName).empty(), to),
                                           NameLetters(lastName, true, to)};

    rows.reserve(static_cast<std::size_t>(to - from + 1));
    std::array<TransitLetter, 3> ruling{};
    for (std::int64_t age = from; age <= to; ++age) {
        LifeChartRow row;
        row.age = static_cast<int>(age);
        row.year = static_cast<int>(birthYear + age);
        for (std::size_t n = 0; n < names.size(); ++n) {
            // A letter keeps ruling through its stretch; the name is looked up again only when it ends.
            if (age == from || age > ruling[n].lastAge || !ruling[n].hasLetter()) {
                ruling[n] = names[n].At(age);
            }
            row.letters[n] = ruling[n];
            row.total += ruling[n].value;
        }
        row.number = ReduceEssenceTotal(std::to_string(row.total));
        rows.push_back(row);
    }

    for (std::size_t runStart = 0; runStart < rows.size();) {
        std::size_t runEnd = runStart;
        while (runEnd + 1 < rows.size() && rows[runEnd + 1].number == rows[runStart].number) {
            ++runEnd;
        }
        for (std::size_t i = runStart; i <= runEnd; ++i) {
            rows[i].runFirstAge = rows[runStart].age;
            rows[i].runLastAge = rows[runEnd].age;
        }
        runStart = runEnd + 1;
    }
    return rows;
}

}  // namespace qx
