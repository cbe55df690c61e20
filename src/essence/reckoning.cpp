#include "essence/reckoning.h"

#include <algorithm>
#include <limits>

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
// of the name is not read. A long name costs at most one walk and bounded memory.
class NameLetters {
public:
    NameLetters(std::u16string_view name, bool counted, const Rules& rules, std::int64_t lastAge)
        : m_cycleEnd(rules.cycleEnd) {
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
                m_letters.push_back({letter, m_total});
            }
            m_total += letter.value;
            ++m_letterCount;
            return true;
        });
        if (m_letterCount == 0) {
            return;
        }
        // A stretch that never ends: where a cycle's last letter is also the next cycle's first. Under
        // LastLetterHolds later cycles begin at r = 1, which skips a first letter of value 1, so a lone letter
        // or the second of two behind such a first rules every year from its first on; under
        // FirstLetterReturns only a lone letter does.
        m_endlessLast = m_totalKnown &&
                        (m_letterCount == 1 || (m_cycleEnd == CycleEnd::LastLetterHolds && m_letterCount == 2 &&
                                                m_letters[0].letter.value == 1));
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
        // The last letter whose offset is at most r.
        const Entry* next = std::upper_bound(m_letters.begin(), m_letters.end(), r,
                                             [](std::int64_t x, const Entry& e) { return x < e.offset; });
        const Entry& entry = *(next - 1);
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
    // The letters kept: a few in place (a name reckoned for one year needs no allocation), more on the heap.
    class Letters {
    public:
        void push_back(const Entry& entry) {
            if (m_size < m_inline.size()) {
                m_inline[m_size] = entry;
            } else {
                if (m_heap.empty()) {
                    m_heap.assign(m_inline.begin(), m_inline.end());
                }
                m_heap.push_back(entry);
            }
            ++m_size;
        }
        const Entry* begin() const { return m_heap.empty() ? m_inline.data() : m_heap.data(); }
        const Entry* end() const { return begin() + m_size; }
        const Entry& operator[](std::size_t i) const { return begin()[i]; }

    private:
        std::array<Entry, 24> m_inline{};
        std::vector<Entry> m_heap;
        std::size_t m_size = 0;
    };

    CycleEnd m_cycleEnd;
    Letters m_letters;
    std::int64_t m_total = 0;
    std::int64_t m_letterCount = 0;
    bool m_totalKnown = true;
    bool m_endlessLast = false;
};

// The three names under the rules, read once for ages up to `lastAge`.
struct ThreeNames {
    ThreeNames(NamesView names, const Rules& rules, std::int64_t lastAge)
        : middleBlank(TrimBlanks(names.middle).empty()),
          middleFromLast(middleBlank && rules.noMiddleName == NoMiddleName::LastNameTwice),
          // A blank middle name counts as no middle name at all; first and last names are always read.
          letters{NameLetters(names.first, true, rules, lastAge),
                  NameLetters(names.middle, !middleBlank, rules, lastAge),
                  NameLetters(names.last, true, rules, lastAge)} {}

    bool middleBlank;
    bool middleFromLast;
    std::array<NameLetters, 3> letters;
};

void Finish(YearReckoning& year, const Rules& rules) {
    year.total = 0;
    for (const TransitLetter& letter : year.letters) {
        year.total += letter.value;
    }
    year.reduction = ReduceTotal(year.total, rules.masterNumbers);
    year.number = year.reduction.number;
}

void TakeLastForMiddle(const ThreeNames& names, YearReckoning& year) {
    if (names.middleFromLast) {
        year.letters[1] = year.letters[2];
        year.letters[1].fromLastName = true;
    }
}

}  // namespace

std::optional<std::int16_t> AgeOn(const Date& born, const Date& today, AgeRule rule) noexcept {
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

Reduction ReduceDigitSum(std::int64_t digitSum) noexcept {
    Reduction out;
    std::int64_t d = digitSum;
    for (int step = 0; step < 2; ++step) {
        if (d >= 10) {
            const std::int64_t next = FirstDigit(d) + d % 10;
            out.steps[out.stepCount++] = {ReductionStep::Kind::FirstAndLastDigit, d, next};
            d = next;
        }
    }
    out.number = static_cast<EssenceNumber>(d);
    return out;
}

Reduction ReduceTotal(std::int64_t total, MasterNumbers rule) noexcept {
    if (rule == MasterNumbers::Keep && (total == 11 || total == 22)) {
        Reduction kept;
        kept.steps[0] = {ReductionStep::Kind::MasterNumberKept, total, total};
        kept.stepCount = 1;
        kept.number = static_cast<EssenceNumber>(total);
        return kept;
    }
    const std::int64_t sum = DigitSum(total);
    Reduction out = ReduceDigitSum(sum);
    if (total >= 10) {
        std::copy_backward(out.steps.begin(), out.steps.begin() + static_cast<std::ptrdiff_t>(out.stepCount),
                           out.steps.begin() + static_cast<std::ptrdiff_t>(out.stepCount) + 1);
        out.steps[0] = {ReductionStep::Kind::DigitSum, total, sum};
        ++out.stepCount;
    }
    return out;
}

TransitLetter NameTransitLetter(std::u16string_view name, std::int64_t age, const Rules& rules) {
    if (age < 0 || age > kLastReckonedAge) {
        TransitLetter none;
        none.firstAge = none.lastAge = age;
        return none;
    }
    return NameLetters(name, true, rules, age).At(age);
}

std::vector<YearReckoning> ReckonYears(NamesView names, const Date& born, const Rules& rules, int firstAge,
                                       int lastAge) {
    const std::int64_t from = std::max(firstAge, 0);
    const std::int64_t to = std::min(lastAge, kLastReckonedAge);
    std::vector<YearReckoning> years;
    if (to < from) {
        return years;
    }
    const ThreeNames three(names, rules, to);

    years.reserve(static_cast<std::size_t>(to - from + 1));
    std::array<TransitLetter, 3> ruling{};
    for (std::int64_t age = from; age <= to; ++age) {
        YearReckoning& year = years.emplace_back();
        year.age = static_cast<int>(age);
        year.year = born.year + age;
        year.days = YearOfLifeSpan(born, age, rules.age);
        for (std::size_t n = 0; n < 3; ++n) {
            // A letter keeps ruling through its stretch; the name is looked up again only when it ends.
            if (age == from || age > ruling[n].lastAge || !ruling[n].hasLetter()) {
                ruling[n] = three.letters[n].At(age);
            }
            year.letters[n] = ruling[n];
        }
        TakeLastForMiddle(three, year);
        Finish(year, rules);
    }

    for (std::size_t runStart = 0; runStart < years.size();) {
        std::size_t runEnd = runStart;
        while (runEnd + 1 < years.size() && years[runEnd + 1].number == years[runStart].number) {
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
    const ThreeNames three(names, rules, *age);
    YearReckoning year;
    for (std::size_t n = 0; n < 3; ++n) {
        year.letters[n] = three.letters[n].At(*age);
    }
    TakeLastForMiddle(three, year);
    Finish(year, rules);
    return year.number;
}

}  // namespace qx
