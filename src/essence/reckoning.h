#pragma once
// The one reckoning: the three names and a date of birth, under a set of rules, give for each year of life
// the letter that rules in each name, their sum, its reduction step by step and the number. Everything that
// shows a number (the result, the life chart's rows, picture, explanation and files) reads it from here.
// Pure: no Qt, no I/O, no clock.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "essence/rules.h"

namespace qx {

// 1 to 9 for a reckoned number, 11 or 22 where master numbers are kept; 0 when no letter of any name is
// taken.
using EssenceNumber = std::int16_t;

// A day of the proleptic Gregorian calendar. Any year; month 1..12, day 1..31.
struct Date {
    std::int64_t year = 0;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const Date&, const Date&) = default;
};

bool IsLeapYear(std::int64_t year) noexcept;
int DaysInMonth(std::int64_t year, int month) noexcept;

// The three names as typed and the date of birth: what every reckoning is made from.
struct NamesView {
    std::u16string_view first;
    std::u16string_view middle;
    std::u16string_view last;
};

struct EssenceInput {
    std::u16string firstName;
    std::u16string middleName;
    std::u16string lastName;
    Date born;

    NamesView names() const noexcept { return {firstName, middleName, lastName}; }
    friend bool operator==(const EssenceInput&, const EssenceInput&) = default;
};

// The years the year lists offer for a date of birth.
inline constexpr int kFirstBirthYear = 1900;
inline constexpr int kLastBirthYear = 2050;

// Ages are signed 16-bit: the last age the reckoning knows.
inline constexpr int kLastReckonedAge = 32767;

// The year of life that `today` falls in: this year minus the birth year, or under the Birthday rule the full
// years lived (someone born on 29 February turns a year older on 1 March in a common year). Negative before
// the birth; no age when it leaves the signed 16-bit range.
std::optional<std::int16_t> AgeOn(const Date& born, const Date& today, AgeRule rule) noexcept;

// The first and last day of a year of life: 1 January to 31 December of birth year + age, or from the
// birthday at that age to the day before the next one.
struct DaySpan {
    Date from;
    Date to;
};
DaySpan YearOfLifeSpan(const Date& born, std::int64_t age, AgeRule rule) noexcept;

// The letter of one name that rules in one year of life.
struct TransitLetter {
    // A name without a counted letter (or a blank middle name that counts 0) has no transit letter:
    // position == kNoLetter, character == 0, value == 0.
    static constexpr std::size_t kNoLetter = static_cast<std::size_t>(-1);
    std::size_t position = kNoLetter;  // in the name as given (UTF-16 units from the start, blanks included)
    char16_t character = 0;            // the character there, as typed (É)
    char counted = 0;                  // the letter it counts as, 'A'..'Z' (E)
    std::uint8_t part = 0;             // 0, or 1 for the second letter of ß, Æ, Œ, Þ, Ĳ
    std::int16_t value = 0;
    // First and last age of the stretch of years that this occurrence of the letter rules, which holds the
    // year reckoned. It may reach beyond the range reckoned. A letter that rules every year from some age on
    // has a stretch that never ends: its last age is kLastReckonedAge. Both equal the year's age when there
    // is no letter.
    std::int64_t firstAge = 0;
    std::int64_t lastAge = 0;
    // The middle name is blank and the last name's letter takes its place (NoMiddleName::LastNameTwice).
    bool fromLastName = false;

    bool hasLetter() const noexcept { return position != kNoLetter; }
};

// One step from the total to the number.
struct ReductionStep {
    enum class Kind : std::uint8_t {
        DigitSum,           // `from` has two or more digits; `to` is their sum
        FirstAndLastDigit,  // `from` has two or more digits; `to` is its first digit plus its last
        MasterNumberKept,   // `from` is 11 or 22 and stays: `to` == `from`
    };
    Kind kind = Kind::DigitSum;
    std::int64_t from = 0;
    std::int64_t to = 0;
};

struct Reduction {
    std::array<ReductionStep, 3> steps{};
    std::size_t stepCount = 0;
    EssenceNumber number = 0;
};

// The total reduced to one digit: digit sum, then first + last digit, twice; with Keep, the totals 11 and 22
// stay as they are.
Reduction ReduceTotal(std::int64_t total, MasterNumbers rule) noexcept;

// The digit sum of a total reduced further: first + last digit, twice (the steps after the digit sum).
Reduction ReduceDigitSum(std::int64_t digitSum) noexcept;

// The letter of one name ruling at `age` under the rules, on its own (no middle-name rule applies); no letter
// for an age outside 0..kLastReckonedAge.
TransitLetter NameTransitLetter(std::u16string_view name, std::int64_t age, const Rules& rules);

// One year of life reckoned.
struct YearReckoning {
    int age = 0;
    std::int64_t year = 0;  // birth year + age: the calendar year in which this year of life begins
    DaySpan days;
    // First, middle and last name.
    std::array<TransitLetter, 3> letters;
    int total = 0;  // the sum of the three values
    Reduction reduction;
    // First and last age of the run of consecutive years (within the range reckoned) with this number.
    int runFirstAge = 0;
    int runLastAge = 0;

    EssenceNumber number() const noexcept { return reduction.number; }
};

// One year per age from firstAge to lastAge (both included, ascending; none when lastAge < firstAge). Only
// the ages within 0..kLastReckonedAge, and whose year (birth year + age) and the year after it an int64
// holds, are reckoned. Cost grows with the length of the names plus the number of years, never with their
// product.
std::vector<YearReckoning> ReckonYears(NamesView names, const Date& born, const Rules& rules, int firstAge,
                                       int lastAge);

// The number of the year of life that `today` falls in; 0 before the birth (no letter is taken).
EssenceNumber ReckonNumber(NamesView names, const Date& born, const Rules& rules, const Date& today);

}  // namespace qx
