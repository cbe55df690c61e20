#include "essence/reckoning.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "essence/letters.h"

namespace qx {

bool IsLeapYear(std::int64_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(std::int64_t year, int month) noexcept {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) {
        return 29;
    }
    return kDays[std::clamp(month, 1, 12) - 1];
}

namespace {

// The birthday in a given year: someone born on 29 February has it on 1 March in a common year.
Date BirthdayIn(const Date& born, std::int64_t year) noexcept {
    if (born.month == 2 && born.day == 29 && !IsLeapYear(year)) {
        return {year, 3, 1};
    }
    return {year, born.month, born.day};
}

Date DayBefore(const Date& date) noexcept {
    if (date.day > 1) {
        return {date.year, date.month, date.day - 1};
    }
    if (date.month > 1) {
        return {date.year, date.month - 1, DaysInMonth(date.year, date.month - 1)};
    }
    return {date.year - 1, 12, 31};
}

std::int64_t DigitSum(std::int64_t n) noexcept {
    std::int64_t sum = 0;
    for (std::uint64_t rest = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
         rest != 0; rest /= 10) {
        sum += static_cast<std::int64_t>(rest % 10);
    }
    return sum;
}

std::int64_t FirstDigit(std::int64_t n) noexcept {
    while (n >= 10) {
        n /= 10;
    }
    return n;
}

// The counted letters of one name that can rule at any age up to `lastAge`, read once. A letter rules at a
// place r <= age in its cycle only, so a letter whose offset lies beyond the last age is never needed: once
// one is met (and the name has three letters or more, so that no letter's stretch runs on forever), the rest
// of the name is not read. A long name costs at most one walk and bounded memory. Kept, the letters serve
// many ages (a chart); not kept, the name is walked again for the one age asked (a single year needs no
// memory at all).
class NameLetters {
public:
    enum class Keep { Letters, Nothing };

    NameLetters(std::u16string_view name, bool counted, const Rules& rules, std::int64_t lastAge, Keep keep)
        : m_name(name), m_letterRule(rules.letters), m_cycleEnd(rules.cycleEnd), m_keep(keep) {
        if (!counted) {
            return;
        }
        ForEachCountedLetter(name, rules.letters, [&](const CountedLetter& letter) {
            if (m_total > lastAge) {
                if (m_letterCount >= 2) {
                    m_totalKnown = false;  // more than the last age: no year up to it wraps around the name
                    return false;
                }
            } else {
                m_lastKept = {letter, m_total};
                if (m_keep == Keep::Letters) {
                    m_letters.push_back(m_lastKept);
                }
            }
            if (m_letterCount == 0) {
                m_firstValue = letter.value;
            }
            m_total += letter.value;
            ++m_letterCount;
            return true;
        });
        if (m_letterCount == 0) {
            return;
        }
        // A stretch that never ends: where a cycle's last letter is also the next cycle's first. Under
        // LastLetterHolds later cycles begin at r = 1, which skips a first letter of value 1, so a lone
        // letter or the second of two behind such a first rules every year from its first on; under
        // FirstLetterReturns only a lone letter does.
        m_endlessLast = m_totalKnown && (m_letterCount == 1 || (m_cycleEnd == CycleEnd::LastLetterHolds &&
                                                                m_letterCount == 2 && m_firstValue == 1));
    }

    // The letter ruling at `age` (0..lastAge), with the stretch of ages this occurrence of it rules.
    TransitLetter At(std::int64_t age) const {
        TransitLetter transit;
        transit.firstAge = age;
        transit.lastAge = age;
        if (m_letterCount == 0) {
            return transit;
        }
        // The cycle the age falls in and the place r in it. Under LastLetterHolds age 0 is r = 0 of the first
        // cycle and a later age a is r = ((a - 1) mod T) + 1 of cycle (a - 1) / T; under FirstLetterReturns
        // it is r = a mod T of cycle a / T. Ages below an unknown total are all in the first cycle.
        std::int64_t cycle = 0;
        if (m_totalKnown) {
            cycle = m_cycleEnd == CycleEnd::LastLetterHolds ? (age == 0 ? 0 : (age - 1) / m_total)
                                                            : age / m_total;
        }
        const std::int64_t cycleStart = cycle * m_total;
        const std::int64_t r = age - cycleStart;
        const Entry entry = LastLetterUpTo(r);
        transit.position = entry.letter.position;
        transit.character = entry.letter.character;
        transit.counted = entry.letter.counted;
        transit.part = entry.letter.part;
        transit.value = entry.letter.value;
        const std::int64_t end = entry.offset + entry.letter.value;
        const bool lastOfName = m_totalKnown && end == m_total;
        if (m_endlessLast && lastOfName) {
            transit.firstAge = entry.offset;
            transit.lastAge = kLastReckonedAge;  // the stretch never ends; the reckoning's ages do
            return transit;
        }
        std::int64_t firstR = entry.offset;
        std::int64_t lastR = end - 1;
        if (m_cycleEnd == CycleEnd::LastLetterHolds) {
            // Later cycles begin at r = 1, so there the first letter rules one year less; the last letter
            // also rules at r = T, the year that closes its cycle.
            if (entry.offset == 0 && cycle > 0) {
                firstR = 1;
            }
            if (lastOfName) {
                lastR = m_total;
            }
        }
        transit.firstAge = cycleStart + firstR;
        transit.lastAge = cycleStart + lastR;
        return transit;
    }

private:
    struct Entry {
        CountedLetter letter;
        std::int64_t offset = 0;  // sum of the values of the counted letters before this one
    };

    // The last letter whose offset is at most r (r is at most the last age, and the first offset is 0).
    Entry LastLetterUpTo(std::int64_t r) const {
        if (r >= m_lastKept.offset) {
            return m_lastKept;  // no letter kept lies between it and r
        }
        if (m_keep == Keep::Letters) {
            return *(std::upper_bound(m_letters.begin(), m_letters.end(), r,
                                      [](std::int64_t x, const Entry& e) { return x < e.offset; }) -
                     1);
        }
        Entry found;
        std::int64_t offset = 0;
        ForEachCountedLetter(m_name, m_letterRule, [&](const CountedLetter& letter) {
            if (offset > r) {
                return false;
            }
            found = {letter, offset};
            offset += letter.value;
            return true;
        });
        return found;
    }

    std::u16string_view m_name;
    LetterRule m_letterRule;
    CycleEnd m_cycleEnd;
    Keep m_keep;
    std::vector<Entry> m_letters;
    Entry m_lastKept;  // the letter with the greatest offset up to the last age
    std::int16_t m_firstValue = 0;
    std::int64_t m_total = 0;
    std::int64_t m_letterCount = 0;
    bool m_totalKnown = true;
    bool m_endlessLast = false;
};

// The three names under the rules, read once for ages up to `lastAge`.
struct ThreeNames {
    ThreeNames(NamesView names, const Rules& rules, std::int64_t lastAge, NameLetters::Keep keep)
        : middleBlank(TrimBlanks(names.middle).empty()),
          middleFromLast(middleBlank && rules.noMiddleName == NoMiddleName::LastNameTwice),
          // A blank middle name counts as no middle name at all; first and last names are always read.
          letters{NameLetters(names.first, true, rules, lastAge, keep),
                  NameLetters(names.middle, !middleBlank, rules, lastAge, keep),
                  NameLetters(names.last, true, rules, lastAge, keep)} {}

    bool middleBlank;
    bool middleFromLast;
    std::array<NameLetters, 3> letters;
};

// A year of life appended with every member given at once, in YearReckoning's order: no element is cleared
// first. Made in place where the compiler builds an aggregate from parentheses; elsewhere made once and moved
// in.
template <typename... Members>
void AppendYear(std::vector<YearReckoning>& years, Members&&... members) {
#if defined(__cpp_aggregate_paren_init)
    years.emplace_back(std::forward<Members>(members)...);
#else
    years.push_back(YearReckoning{std::forward<Members>(members)...});
#endif
}

}  // namespace

std::optional<std::int16_t> AgeOn(const Date& born, const Date& today, AgeRule rule) noexcept {
    // Years so far apart that their difference overflows hold no age; checked before subtracting, as every
    // compiler can.
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    if ((born.year < 0 && today.year > kMost + born.year) ||
        (born.year > 0 && today.year < kLeast + born.year)) {
        return std::nullopt;
    }
    std::int64_t age = today.year - born.year;
    if (rule == AgeRule::Birthday) {
        const Date birthday = BirthdayIn(born, today.year);
        if (std::pair(today.month, today.day) < std::pair(birthday.month, birthday.day)) {
            --age;
        }
    }
    if (age < std::numeric_limits<std::int16_t>::min() || age > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(age);
}

DaySpan YearOfLifeSpan(const Date& born, std::int64_t age, AgeRule rule) noexcept {
    const std::int64_t year = born.year + age;
    if (rule == AgeRule::CalendarYear) {
        return {{year, 1, 1}, {year, 12, 31}};
    }
    return {BirthdayIn(born, year), DayBefore(BirthdayIn(born, year + 1))};
}

namespace {

// After the digit sum: first + last digit, twice.
void ReduceFurther(std::int64_t d, Reduction& out) noexcept {
    for (int step = 0; step < 2; ++step) {
        if (d >= 10) {
            const std::int64_t next = FirstDigit(d) + d % 10;
            out.steps[out.stepCount++] = {ReductionStep::Kind::FirstAndLastDigit, d, next};
            d = next;
        }
    }
    out.number = static_cast<EssenceNumber>(d);
}

Reduction Reduce(std::int64_t total, MasterNumbers rule) noexcept {
    Reduction out;
    if (rule == MasterNumbers::Keep && (total == 11 || total == 22)) {
        out.steps[out.stepCount++] = {ReductionStep::Kind::MasterNumberKept, total, total};
        out.number = static_cast<EssenceNumber>(total);
        return out;
    }
    const std::int64_t sum = DigitSum(total);
    if (total >= 10) {
        out.steps[out.stepCount++] = {ReductionStep::Kind::DigitSum, total, sum};
    }
    ReduceFurther(sum, out);
    return out;
}

// Three letter values add up to 0..27: each of those totals is reduced once, under either rule.
constexpr std::int64_t kLargestTotal = 27;
using ReductionTable = std::array<Reduction, kLargestTotal + 1>;
ReductionTable MakeReductionTable(MasterNumbers rule) noexcept {
    ReductionTable table;
    for (std::int64_t total = 0; total <= kLargestTotal; ++total) {
        table[static_cast<std::size_t>(total)] = Reduce(total, rule);
    }
    return table;
}

}  // namespace

Reduction ReduceDigitSum(std::int64_t digitSum) noexcept {
    Reduction out;
    ReduceFurther(digitSum, out);
    return out;
}

namespace {

// A total of three letter values, 0..27, reduced.
const Reduction& ReductionOf(int total, MasterNumbers rule) noexcept {
    static const std::array<ReductionTable, 2> kTables = {MakeReductionTable(MasterNumbers::Reduce),
                                                          MakeReductionTable(MasterNumbers::Keep)};
    return kTables[static_cast<std::size_t>(rule)][static_cast<std::size_t>(total)];
}

}  // namespace

Reduction ReduceTotal(std::int64_t total, MasterNumbers rule) noexcept {
    if (total < 0 || total > kLargestTotal) {
        return Reduce(total, rule);
    }
    return ReductionOf(static_cast<int>(total), rule);
}

TransitLetter NameTransitLetter(std::u16string_view name, std::int64_t age, const Rules& rules) {
    if (age < 0 || age > kLastReckonedAge) {
        TransitLetter none;
        none.firstAge = none.lastAge = age;
        return none;
    }
    return NameLetters(name, true, rules, age, NameLetters::Keep::Nothing).At(age);
}

std::vector<YearReckoning> ReckonYears(NamesView names, const Date& born, const Rules& rules, int firstAge,
                                       int lastAge) {
    const std::int64_t from = std::max(firstAge, 0);
    // Only years the calendar arithmetic holds: the year after the last one must still be a number.
    const std::int64_t yearRoom =
        born.year > 0 ? std::numeric_limits<std::int64_t>::max() - 1 - born.year : kLastReckonedAge;
    const std::int64_t to =
        std::min({static_cast<std::int64_t>(lastAge), std::int64_t{kLastReckonedAge}, yearRoom});
    std::vector<YearReckoning> years;
    if (to < from) {
        return years;
    }
    const ThreeNames three(names, rules, to, NameLetters::Keep::Letters);

    years.reserve(static_cast<std::size_t>(to - from + 1));
    std::array<TransitLetter, 3> ruling{};
    for (std::int64_t age = from; age <= to; ++age) {
        for (std::size_t n = 0; n < 3; n += three.middleFromLast ? 2 : 1) {
            // A letter keeps ruling through its stretch; the name is looked up again only when it ends.
            if (age == from || age > ruling[n].lastAge || !ruling[n].hasLetter()) {
                ruling[n] = three.letters[n].At(age);
            }
        }
        if (three.middleFromLast) {
            ruling[1] = ruling[2];
            ruling[1].fromLastName = true;
        }
        const int total = ruling[0].value + ruling[1].value + ruling[2].value;
        const Reduction& reduction = ReductionOf(total, rules.masterNumbers);
        AppendYear(years, static_cast<int>(age), born.year + age, YearOfLifeSpan(born, age, rules.age),
                   ruling, total, reduction, 0, 0);
    }

    for (std::size_t runStart = 0; runStart < years.size();) {
        std::size_t runEnd = runStart;
        while (runEnd + 1 < years.size() && years[runEnd + 1].number() == years[runStart].number()) {
            ++runEnd;
        }
        for (std::size_t i = runStart; i <= runEnd; ++i) {
            years[i].runFirstAge = years[runStart].age;
            years[i].runLastAge = years[runEnd].age;
        }
        runStart = runEnd + 1;
    }
    return years;
}

EssenceNumber ReckonNumber(NamesView names, const Date& born, const Rules& rules, const Date& today) {
    const std::optional<std::int16_t> age = AgeOn(born, today, rules.age);
    if (!age || *age < 0) {
        return 0;  // not born yet: no letter of any name is taken
    }
    const ThreeNames three(names, rules, *age, NameLetters::Keep::Nothing);
    const std::int16_t first = three.letters[0].At(*age).value;
    const std::int16_t last = three.letters[2].At(*age).value;
    const std::int16_t middle = three.middleFromLast ? last : three.letters[1].At(*age).value;
    return ReduceTotal(first + middle + last, rules.masterNumbers).number;
}

}  // namespace qx
