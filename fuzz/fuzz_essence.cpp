// Three fuzzed names, a fuzzed date of birth, a fuzzed day and a fuzzed age, reckoned under each of the 32
// sets of rules and held against a plain reading of how the number is reckoned: the counted letters of a name
// laid out year by year, one pass through the name after another. A five-year chart around the age must agree
// with it row by row (letters and the stretches they rule, total, reduction, days, runs), and so must the
// number on the fuzzed day. Under this program's own rules the transit must also match the pass-by-pass
// reading, and the number from the birth year as typed must agree with the plain reading too.

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "essence/essence.h"
#include "essence/letters.h"
#include "essence/reckoning.h"
#include "essence/rules.h"
#include "fuzz_input.h"

namespace {

using qx::AgeRule;
using qx::CycleEnd;
using qx::Date;
using qx::LetterRule;
using qx::MasterNumbers;
using qx::NoMiddleName;
using Kind = qx::ReductionStep::Kind;

constexpr std::int64_t kLastAge = qx::kLastReckonedAge;
// How many ages at each end of a letter's stretch are held against the plain reading. A letter rules at most
// ten years in a row unless it rules for ever, so this covers every stretch that ends.
constexpr std::int64_t kStretchProbes = 16;
// The pass-by-pass reading walks the name once per pass; it is only asked where that stays this cheap.
constexpr std::int64_t kPassesBudget = 10'000;
// Each set of rules reads every name a few times. Names longer than this together are reckoned under one set
// of rules only, picked by the fuzzer, so that a long input costs no more than a few short ones.
constexpr std::size_t kAllRulesUnits = 192;

// ----- What a failed check prints, so that the input can be read without a debugger.

struct Input {
    std::array<std::u16string, 3> names;
    Date born;
    Date today;
    int age = 0;
};
const Input* g_input = nullptr;
const qx::Rules* g_rules = nullptr;

void PrintName(const char* which, std::u16string_view name) {
    std::fprintf(stderr, "  %s name, %zu units:", which, name.size());
    for (std::size_t i = 0; i < name.size() && i < 64; ++i) {
        std::fprintf(stderr, " %04X", static_cast<unsigned>(name[i]));
    }
    std::fprintf(stderr, "%s\n", name.size() > 64 ? " ..." : "");
}

void PrintInput() {
    if (g_input != nullptr) {
        PrintName("first", g_input->names[0]);
        PrintName("middle", g_input->names[1]);
        PrintName("last", g_input->names[2]);
        std::fprintf(stderr, "  born %" PRId64 "-%02d-%02d, today %" PRId64 "-%02d-%02d, age %d\n",
                     g_input->born.year, g_input->born.month, g_input->born.day, g_input->today.year,
                     g_input->today.month, g_input->today.day, g_input->age);
    }
    if (g_rules != nullptr) {
        std::fprintf(stderr,
                     "  rules: cycle end %d, age %d, master numbers %d, no middle "
                     "name %d, letters %d\n",
                     static_cast<int>(g_rules->cycleEnd), static_cast<int>(g_rules->age),
                     static_cast<int>(g_rules->masterNumbers), static_cast<int>(g_rules->noMiddleName),
                     static_cast<int>(g_rules->letters));
    }
}

void Expect(bool ok, const char* what) {
    if (!ok) {
        PrintInput();
        qx::fuzz::Fail(what);
    }
}

void ExpectEqual(std::int64_t got, std::int64_t want, const char* what) {
    if (got != want) {
        std::fprintf(stderr, "  reckoned %" PRId64 ", plain reading %" PRId64 "\n", got, want);
        Expect(false, what);
    }
}

// ----- The plain reading.

bool PlainLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int PlainDaysInMonth(std::int64_t year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && PlainLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Someone born on 29 February has the birthday on 1 March in a common year.
Date PlainBirthday(const Date& born, std::int64_t year) {
    if (born.month == 2 && born.day == 29 && !PlainLeapYear(year)) {
        return {year, 3, 1};
    }
    return {year, born.month, born.day};
}

Date PlainDayBefore(const Date& date) {
    if (date.day > 1) {
        return {date.year, date.month, date.day - 1};
    }
    if (date.month > 1) {
        return {date.year, date.month - 1, PlainDaysInMonth(date.year, date.month - 1)};
    }
    return {date.year - 1, 12, 31};
}

// The year of life on a day: the years between, or the full years lived (one less until the birthday).
std::int64_t PlainAge(const Date& born, const Date& today, AgeRule rule) {
    const std::int64_t years = today.year - born.year;
    if (rule == AgeRule::CalendarYear) {
        return years;
    }
    return PlainBirthday(born, today.year) <= today ? years : years - 1;
}

int PlainValue(char letter) {
    constexpr std::string_view kValues = "12345678912345678912345678";  // A to Z
    return letter >= 'A' && letter <= 'Z' ? kValues[static_cast<std::size_t>(letter - 'A')] - '0' : 0;
}

struct PlainLetter {
    std::size_t position = 0;
    char16_t character = 0;
    char counted = 0;
    std::uint8_t part = 0;
    int value = 0;
};

// A name's counted letters in order, and one pass through it year by year: each letter rules as many years as
// its value, one after the other.
struct PlainName {
    std::vector<PlainLetter> letters;
    std::vector<std::uint32_t> pass;  // for each year of the pass, the index of the letter ruling it
};

void ReadName(std::u16string_view name, LetterRule rule, PlainName& plain) {
    plain.letters.clear();
    plain.pass.clear();
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        const char capital = static_cast<char>(c);
        std::string_view countsAs;
        if (c >= u'A' && c <= u'Z') {
            countsAs = std::string_view(&capital, 1);
        } else if (rule == LetterRule::FoldMarks && c >= 0x00C0 && c <= 0x017F) {
            countsAs = qx::BaseLetters(c);
        }
        for (std::size_t part = 0; part < countsAs.size(); ++part) {
            const int value = PlainValue(countsAs[part]);
            if (value == 0) {
                continue;  // a lower-case base counts no more than a typed lower-case letter
            }
            plain.pass.insert(plain.pass.end(), static_cast<std::size_t>(value),
                              static_cast<std::uint32_t>(plain.letters.size()));
            plain.letters.push_back({i, c, countsAs[part], static_cast<std::uint8_t>(part), value});
        }
    }
}

// The index of the letter ruling at an age, or none: before the birth, or in a name without a counted letter.
std::optional<std::size_t> PlainLetterAt(const PlainName& name, CycleEnd end, std::int64_t age) {
    if (age < 0 || name.letters.empty()) {
        return std::nullopt;
    }
    const auto total = static_cast<std::int64_t>(name.pass.size());
    if (end == CycleEnd::FirstLetterReturns) {
        return name.pass[static_cast<std::size_t>(age % total)];
    }
    if (age == 0) {
        return name.pass[0];
    }
    const std::int64_t place = (age - 1) % total + 1;  // 1..total: at the end of a pass the last letter holds
    return place == total ? name.letters.size() - 1 : name.pass[static_cast<std::size_t>(place)];
}

int PlainValueAt(const PlainName& name, CycleEnd end, std::int64_t age) {
    const std::optional<std::size_t> index = PlainLetterAt(name, end, age);
    return index ? name.letters[*index].value : 0;
}

bool IsBlank(std::u16string_view name) {
    return std::all_of(name.begin(), name.end(), [](char16_t c) { return c == u' '; });
}

// The three names read under both letter rules.
struct PlainNames {
    std::array<std::array<PlainName, 3>, 2> byRule;
    bool middleBlank = false;

    const std::array<PlainName, 3>& under(LetterRule rule) const {
        return byRule[rule == LetterRule::FoldMarks ? 1 : 0];
    }
};

int PlainTotal(const PlainNames& names, const qx::Rules& rules, std::int64_t age) {
    const std::array<PlainName, 3>& read = names.under(rules.letters);
    const int last = PlainValueAt(read[2], rules.cycleEnd, age);
    int middle = PlainValueAt(read[1], rules.cycleEnd, age);
    if (names.middleBlank && rules.noMiddleName == NoMiddleName::LastNameTwice) {
        middle = last;
    }
    return PlainValueAt(read[0], rules.cycleEnd, age) + middle + last;
}

std::int64_t DigitSum(std::int64_t n) {
    std::int64_t sum = 0;
    for (const char digit : std::to_string(n)) {
        sum += digit - '0';
    }
    return sum;
}

std::int64_t FirstPlusLastDigit(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return (digits.front() - '0') + (digits.back() - '0');
}

// From a total (not negative) to the number, step by step.
std::vector<qx::ReductionStep> PlainReduction(std::int64_t total, MasterNumbers rule) {
    if (rule == MasterNumbers::Keep && (total == 11 || total == 22)) {
        return {{Kind::MasterNumberKept, total, total}};
    }
    std::vector<qx::ReductionStep> steps;
    std::int64_t n = total;
    if (n >= 10) {
        steps.push_back({Kind::DigitSum, n, DigitSum(n)});
        n = steps.back().to;
    }
    for (int i = 0; i < 2 && n >= 10; ++i) {
        steps.push_back({Kind::FirstAndLastDigit, n, FirstPlusLastDigit(n)});
        n = steps.back().to;
    }
    return steps;
}

std::int64_t PlainNumber(std::int64_t total, MasterNumbers rule) {
    const std::vector<qx::ReductionStep> steps = PlainReduction(total, rule);
    return steps.empty() ? total : steps.back().to;
}

// The number on a day: none (0) before the birth and beyond the last age the reckoning knows.
std::int64_t PlainNumberOn(const PlainNames& names, const Date& born, const qx::Rules& rules,
                           const Date& today) {
    const std::int64_t age = PlainAge(born, today, rules.age);
    if (age < 0 || age > kLastAge) {
        return 0;
    }
    return PlainNumber(PlainTotal(names, rules, age), rules.masterNumbers);
}

// The birth year as typed: trimmed of blanks, one to five digits.
std::optional<std::int64_t> PlainBirthYear(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == u' ') {
        text.remove_suffix(1);
    }
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    std::int64_t year = 0;
    for (const char16_t c : text) {
        year = year * 10 + (c - u'0');
    }
    return year;
}

// The passes as the reckoning was first described: walk the name again and again, taking a letter while the
// running total is at most the age, and begin a new pass while the total is below the age. Only called where
// it ends (a counted letter exists or the age is not positive) and stays cheap.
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

// ----- The checks.

bool IsInt16(std::int64_t n) {
    return n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max();
}

void ExpectNoLetter(const qx::TransitLetter& got, std::int64_t age, const char* what) {
    Expect(!got.hasLetter() && got.position == qx::TransitLetter::kNoLetter && got.character == 0 &&
               got.counted == 0 && got.part == 0 && got.value == 0 && got.firstAge == age &&
               got.lastAge == age,
           what);
}

// The letter of one name at an age, and the stretch of ages it rules: the same letter through the stretch, a
// different one (or none) just before and just after it. A stretch that ends at the last age the reckoning
// knows either ends there or never ends.
void ExpectLetter(const qx::TransitLetter& got, const PlainName& name, CycleEnd end, std::int64_t age) {
    const std::optional<std::size_t> index = PlainLetterAt(name, end, age);
    if (!index) {
        ExpectNoLetter(got, age, "a transit letter where no letter rules");
        return;
    }
    const PlainLetter& want = name.letters[*index];
    Expect(got.hasLetter(), "no transit letter where a letter rules");
    ExpectEqual(static_cast<std::int64_t>(got.position), static_cast<std::int64_t>(want.position),
                "the transit letter is at the wrong position");
    ExpectEqual(got.part, want.part, "the transit letter is the wrong part of its character");
    ExpectEqual(got.value, want.value, "the transit value differs");
    Expect(got.character == want.character && got.counted == want.counted,
           "the transit letter's character or counted letter differs");

    Expect(got.firstAge >= 0 && got.firstAge <= age && age <= got.lastAge &&
               got.lastAge - got.firstAge <= kLastAge,
           "the stretch does not hold the age reckoned");
    const auto same = [&](std::int64_t a) { return PlainLetterAt(name, end, a) == index; };
    for (std::int64_t a = got.firstAge; a <= std::min(got.lastAge, got.firstAge + kStretchProbes); ++a) {
        Expect(same(a), "another letter rules within the stretch");
    }
    for (std::int64_t a = std::max(got.firstAge, got.lastAge - kStretchProbes); a <= got.lastAge; ++a) {
        Expect(same(a), "another letter rules within the stretch");
    }
    if (got.firstAge > 0) {
        Expect(!same(got.firstAge - 1), "the letter rules the year before its stretch");
    }
    if (got.lastAge != kLastAge) {
        Expect(!same(got.lastAge + 1), "the letter rules the year after its stretch");
    } else if (same(kLastAge + 1)) {
        for (std::int64_t a = kLastAge + 1; a <= kLastAge + 1 + kStretchProbes; ++a) {
            Expect(same(a), "a stretch that ends beyond the last age is said never to end");
        }
    }
}

void ExpectReduction(const qx::Reduction& got, std::int64_t total, MasterNumbers rule) {
    const std::vector<qx::ReductionStep> want = PlainReduction(total, rule);
    Expect(got.stepCount <= got.steps.size(), "more reduction steps than there is room for");
    ExpectEqual(static_cast<std::int64_t>(got.stepCount), static_cast<std::int64_t>(want.size()),
                "the reduction has the wrong number of steps");
    std::int64_t reached = total;
    for (std::size_t i = 0; i < got.stepCount; ++i) {
        const qx::ReductionStep& step = got.steps[i];
        ExpectEqual(step.from, reached, "a reduction step does not start where the last one ended");
        Expect(step.kind == want[i].kind, "a reduction step of the wrong kind");
        ExpectEqual(step.to, want[i].to, "a reduction step ends elsewhere");
        reached = step.to;
    }
    ExpectEqual(got.number, reached, "the number is not where the reduction ends");
    ExpectEqual(got.number, PlainNumber(total, rule), "the number differs");
}

// One chart against the plain reading, row by row.
void ExpectYears(const Input& input, const PlainNames& plain, const qx::Rules& rules, int firstAge,
                 int lastAge) {
    const std::vector<qx::YearReckoning> rows = qx::ReckonYears(
        {input.names[0], input.names[1], input.names[2]}, input.born, rules, firstAge, lastAge);
    const std::int64_t from = std::max(firstAge, 0);
    const std::int64_t to = std::min<std::int64_t>(lastAge, kLastAge);
    ExpectEqual(static_cast<std::int64_t>(rows.size()), std::max<std::int64_t>(to - from + 1, 0),
                "the chart has the wrong number of rows");

    const std::array<PlainName, 3>& read = plain.under(rules.letters);
    const bool middleFromLast = plain.middleBlank && rules.noMiddleName == NoMiddleName::LastNameTwice;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qx::YearReckoning& row = rows[i];
        const std::int64_t age = from + static_cast<std::int64_t>(i);
        ExpectEqual(row.age, age, "a row has the wrong age");
        ExpectEqual(row.year, input.born.year + age, "a row has the wrong year");

        const std::int64_t year = input.born.year + age;
        const qx::DaySpan days = rules.age == AgeRule::CalendarYear
                                     ? qx::DaySpan{{year, 1, 1}, {year, 12, 31}}
                                     : qx::DaySpan{PlainBirthday(input.born, year),
                                                   PlainDayBefore(PlainBirthday(input.born, year + 1))};
        Expect(row.days.from == days.from, "a year of life begins on the wrong day");
        Expect(row.days.to == days.to, "a year of life ends on the wrong day");

        ExpectLetter(row.letters[0], read[0], rules.cycleEnd, age);
        ExpectLetter(row.letters[1], middleFromLast ? read[2] : read[1], rules.cycleEnd, age);
        ExpectLetter(row.letters[2], read[2], rules.cycleEnd, age);
        Expect(row.letters[1].fromLastName == middleFromLast, "the middle name's letter is marked wrongly");
        Expect(!row.letters[0].fromLastName && !row.letters[2].fromLastName,
               "a first or last name's letter is marked as taken for the middle name");

        const int total = PlainTotal(plain, rules, age);
        ExpectEqual(row.total, total, "a row has the wrong total");
        ExpectReduction(row.reduction, total, rules.masterNumbers);
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t first = i;
        while (first > 0 && rows[first - 1].number() == rows[i].number()) {
            --first;
        }
        std::size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1].number() == rows[i].number()) {
            ++last;
        }
        ExpectEqual(rows[i].runFirstAge, rows[first].age, "a run of one number begins elsewhere");
        ExpectEqual(rows[i].runLastAge, rows[last].age, "a run of one number ends elsewhere");
    }
}

// One name on its own at any age: no letter outside the ages the reckoning knows.
void ExpectNameAlone(std::u16string_view name, const PlainName& plain, const qx::Rules& rules,
                     std::int64_t age) {
    const qx::TransitLetter got = qx::NameTransitLetter(name, age, rules);
    if (age < 0 || age > kLastAge) {
        ExpectNoLetter(got, age, "a transit letter outside the ages reckoned");
    } else {
        ExpectLetter(got, plain, rules.cycleEnd, age);
    }
}

// This program's own rules as the main window asks for them: the transit of a name at an age, and the number
// from the birth year as typed.
void ExpectProgramRules(const Input& input, const PlainNames& plain, const std::u16string& birthYearText,
                        bool longNames) {
    const std::array<PlainName, 3>& read = plain.under(LetterRule::AToZ);
    for (std::size_t n = 0; n < 3; ++n) {
        const auto letterSum = static_cast<std::int64_t>(read[n].pass.size());
        const auto trimmedSize = static_cast<std::int64_t>(qx::TrimBlanks(input.names[n]).size());
        for (std::int64_t a = input.age - (longNames ? 0 : 2); a <= input.age + (longNames ? 0 : 2); ++a) {
            if (!IsInt16(a)) {
                continue;
            }
            const auto age = static_cast<std::int16_t>(a);
            const std::int16_t transit = qx::NameTransit(input.names[n], age);
            ExpectEqual(transit, PlainValueAt(read[n], CycleEnd::LastLetterHolds, age),
                        "NameTransit differs from the plain reading");
            if (letterSum == 0) {
                continue;  // the passes would never end
            }
            const std::int64_t passes = age <= 0 ? 1 : age / letterSum + 2;
            if (passes * trimmedSize <= kPassesBudget) {
                ExpectEqual(transit, TransitByPasses(input.names[n], age),
                            "NameTransit differs from the letter-by-letter passes");
            }
        }
    }

    const std::optional<std::int64_t> bornIn = PlainBirthYear(birthYearText);
    const Date born{bornIn.value_or(0)};
    const std::int64_t age = PlainAge(born, input.today, AgeRule::CalendarYear);
    if (input.today.year >= std::numeric_limits<int>::min() &&
        input.today.year <= std::numeric_limits<int>::max()) {
        const std::optional<std::int16_t> got =
            qx::AgeFromBirthYear(birthYearText, static_cast<int>(input.today.year));
        Expect(got.has_value() == (bornIn && IsInt16(age)), "AgeFromBirthYear gives an age where none is");
        if (got) {
            ExpectEqual(*got, age, "AgeFromBirthYear differs");
        }
    }
    // A calendar date holds the years -32767..32767.
    if (input.today.year >= -32767 && input.today.year <= 32767) {
        const std::chrono::year_month_day today{std::chrono::year{static_cast<int>(input.today.year)},
                                                std::chrono::month{static_cast<unsigned>(input.today.month)},
                                                std::chrono::day{static_cast<unsigned>(input.today.day)}};
        const qx::EssenceNumber got = qx::ComputeEssenceCycleNumber(input.names[0], input.names[1],
                                                                    input.names[2], birthYearText, today);
        ExpectEqual(got, bornIn ? PlainNumberOn(plain, born, qx::kProgramRules, input.today) : 0,
                    "ComputeEssenceCycleNumber differs from the plain reading");
    }
}

// The birth year as the main window receives it, in one of four forms; the last is never a year.
std::u16string BirthYearText(std::int64_t year, unsigned form) {
    std::string digits = std::to_string(year);
    switch (form % 4) {
        case 1:
            digits.insert(0, digits.size() < 5 ? 5 - digits.size() : 0, '0');
            break;
        case 2:
            digits = " " + digits + "  ";
            break;
        case 3:
            digits.insert(0, digits.size() < 6 ? 6 - digits.size() : 0, '0');
            break;
        default:
            break;
    }
    return std::u16string(digits.begin(), digits.end());
}

std::int64_t ConsumeYear(FuzzedDataProvider& data, unsigned form) {
    switch (form % 4) {
        case 0:
            return 1900 + data.ConsumeIntegral<std::uint8_t>();  // a life of the last century or this one
        case 1:
            return data.ConsumeIntegral<std::int16_t>();
        case 2:
            return data.ConsumeIntegral<std::int32_t>();
        default:  // every fourth year from 1896: leap years, and century years that are not
            return 1896 + 4 * std::int64_t{data.ConsumeIntegral<std::uint8_t>()};
    }
}

std::int64_t ConsumeYearsBetween(FuzzedDataProvider& data, unsigned form) {
    switch (form % 4) {
        case 0:
            return data.ConsumeIntegral<std::uint8_t>();
        case 1:
            return data.ConsumeIntegral<std::int8_t>();
        case 2:
            return data.ConsumeIntegral<std::int16_t>();
        default:
            return data.ConsumeIntegral<std::int32_t>();
    }
}

Date ConsumeDay(FuzzedDataProvider& data, std::int64_t year) {
    const int month = data.ConsumeIntegralInRange(1, 12);
    return {year, month, data.ConsumeIntegralInRange(1, PlainDaysInMonth(year, month))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // The numbers come from the end of the input, the names from its start.
    const auto forms = data.ConsumeIntegral<std::uint8_t>();
    Input input;
    input.born = ConsumeDay(data, ConsumeYear(data, forms));
    input.today = ConsumeDay(data, input.born.year + ConsumeYearsBetween(data, forms >> 2u));
    // Ages within a lifetime, where a long name is not yet used up, half the time; any signed 16-bit age
    // else.
    input.age = (forms & 0x40u) != 0 ? data.ConsumeIntegral<std::uint8_t>() - 2
                                     : data.ConsumeIntegral<std::int16_t>();
    const auto otherRules = data.ConsumeIntegral<std::uint8_t>();
    const auto otherFirstAge = data.ConsumeIntegral<int>();
    const auto otherWidth = data.ConsumeIntegralInRange(-1, 10);
    const auto anyTotal = data.ConsumeIntegral<std::int64_t>();
    for (std::u16string& name : input.names) {
        name = qx::fuzz::ConsumeName(data, size);
    }
    g_input = &input;

    // Kept from one input to the next: a long name's years are not allocated afresh each time.
    static PlainNames plain;
    plain.middleBlank = IsBlank(input.names[1]);
    for (const LetterRule rule : {LetterRule::AToZ, LetterRule::FoldMarks}) {
        for (std::size_t n = 0; n < 3; ++n) {
            ReadName(input.names[n], rule, plain.byRule[rule == LetterRule::FoldMarks ? 1 : 0][n]);
        }
    }

    for (const AgeRule rule : {AgeRule::CalendarYear, AgeRule::Birthday}) {
        const std::optional<std::int16_t> got = qx::AgeOn(input.born, input.today, rule);
        const std::int64_t age = PlainAge(input.born, input.today, rule);
        Expect(got.has_value() == IsInt16(age),
               "AgeOn gives an age outside the signed 16-bit range, or none inside");
        if (got) {
            ExpectEqual(*got, age, "AgeOn differs");
        }
    }

    const bool longNames =
        input.names[0].size() + input.names[1].size() + input.names[2].size() > kAllRulesUnits;
    for (unsigned values = 0; values < 32; ++values) {
        if (longNames && values != otherRules % 32u) {
            continue;
        }
        qx::Rules rules;
        rules.cycleEnd = (values & 1u) != 0 ? CycleEnd::FirstLetterReturns : CycleEnd::LastLetterHolds;
        rules.age = (values & 2u) != 0 ? AgeRule::Birthday : AgeRule::CalendarYear;
        rules.masterNumbers = (values & 4u) != 0 ? MasterNumbers::Keep : MasterNumbers::Reduce;
        rules.noMiddleName = (values & 8u) != 0 ? NoMiddleName::LastNameTwice : NoMiddleName::Zero;
        rules.letters = (values & 16u) != 0 ? LetterRule::FoldMarks : LetterRule::AToZ;
        g_rules = &rules;
        for (std::size_t i = 0; i < qx::kRuleCount; ++i) {
            ExpectEqual(qx::RuleValue(rules, qx::kAllRules[i]), (values >> i) & 1u, "RuleValue differs");
        }

        ExpectYears(input, plain, rules, input.age - 2, input.age + 2);
        if (otherRules % 32u == values) {
            const auto lastAge = static_cast<int>(
                std::clamp<std::int64_t>(std::int64_t{otherFirstAge} + otherWidth,
                                         std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            ExpectYears(input, plain, rules, otherFirstAge, lastAge);
        }

        const qx::EssenceNumber number = qx::ReckonNumber({input.names[0], input.names[1], input.names[2]},
                                                          input.born, rules, input.today);
        ExpectEqual(number, PlainNumberOn(plain, input.born, rules, input.today),
                    "ReckonNumber differs from the plain reading");

        const std::array<PlainName, 3>& read = plain.under(rules.letters);
        for (std::size_t n = 0; n < 3; ++n) {
            ExpectNameAlone(input.names[n], read[n], rules, input.age);
            ExpectNameAlone(input.names[n], read[n], rules, PlainAge(input.born, input.today, rules.age));
        }
    }
    g_rules = nullptr;

    ExpectProgramRules(input, plain, BirthYearText(input.born.year, forms >> 4u), longNames);

    const std::int64_t total = anyTotal < 0 ? ~anyTotal : anyTotal;
    for (const MasterNumbers rule : {MasterNumbers::Reduce, MasterNumbers::Keep}) {
        ExpectReduction(qx::ReduceTotal(total, rule), total, rule);
    }
    g_input = nullptr;
    return 0;
}
