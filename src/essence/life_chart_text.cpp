/*
 * Turns a reckoned life chart into text: the CSV file, tab-separated rows, the table's cells, and
 * the explanation of one row. Days come from YearOfLifeSpan or from each row's days, shown as
 * calendar years or, under the birthday rule, as full dates. Names pass through Utf8FromUtf16, and
 * CSV fields through CsvField. The explanation reads a row in order: each name's transit letter
 * and the ages it rules, the sum, the reduction steps, the run of the same number, and its
 * reading.
 */
#include "essence/life_chart_text.h"

#include <vector>

#include "essence/letters.h"
#include "essence/readings.h"

namespace qx {

namespace {

// Indexed like row.letters and the name texts: first, middle, last.
constexpr std::string_view kNameCaptions[3] = {"First name", "Middle name", "Last name"};
// Read as (month + 11) % 12, so month 1 gives January and month 12 December.
constexpr std::string_view kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
// How many characters that count for nothing the explanation names for one name.
constexpr std::size_t kUncountedShown = 12;

std::string Number(std::int64_t n) {
    return std::to_string(n);
}

std::string TwoDigits(int n) {
    // One leading zero below 10: 7 gives "07", 12 gives "12".
    std::string text(n < 10 ? 1 : 0, '0');
    text += Number(n);
    return text;
}

bool ByBirthday(const LifeChart& chart) {
    return chart.rules.age == AgeRule::Birthday;
}

// The first day of year of life `firstAge` to the last day of `lastAge`: "2024 to 2027", or by birthdays
// "3 July 2024 to 2 July 2028"; an open end reads "on".
std::string DaysText(const LifeChart& chart, std::int64_t firstAge, std::int64_t lastAge) {
    // Runs from the first day of the first year of life to the last day of the last; without
    // birthdays only their calendar years show.
    const Date from = YearOfLifeSpan(chart.input.born, firstAge, chart.rules.age).from;
    const std::string fromText = ByBirthday(chart) ? LongDateText(from) : Number(from.year);
    // An age at or past kLastReckonedAge is taken as an open end, and no end date is sought.
    if (lastAge >= kLastReckonedAge) {
        return fromText + " on";
    }
    const Date to = YearOfLifeSpan(chart.input.born, lastAge, chart.rules.age).to;
    return fromText + " to " + (ByBirthday(chart) ? LongDateText(to) : Number(to.year));
}

// "from age 38 to 41, 2024 to 2027"; an open end reads "on".
std::string AgesAndDays(const LifeChart& chart, std::int64_t firstAge, std::int64_t lastAge) {
    const std::string ages = lastAge >= kLastReckonedAge
                                 ? "from age " + Number(firstAge) + " on"
                                 : "from age " + Number(firstAge) + " to " + Number(lastAge);
    return ages + ", " + DaysText(chart, firstAge, lastAge);
}

// Puts plus signs between the text's digits: "38" gives "3 + 8".
std::string DigitsAdded(std::string_view digits) {
    std::string out;
    for (const char c : digits) {
        if (!out.empty()) {
            out += " + ";
        }
        out += c;
    }
    return out;
}

std::string CharacterText(const TransitLetter& letter) {
    // A letter's character is one UTF-16 unit; no letter gives empty text, which the CSV writes as
    // an empty field.
    return letter.hasLetter() ? Utf8FromUtf16(std::u16string_view(&letter.character, 1)) : std::string();
}

// "N", or for a letter with marks what it counts as: "É (counted as E)", "ß (counted as S, the second of
// SS)".
std::string LetterDescription(const TransitLetter& letter) {
    std::string out = CharacterText(letter);
    // A typed capital is its own counted letter and needs no note.
    if (letter.character == static_cast<char16_t>(letter.counted)) {
        return out;
    }
    out += " (counted as " + std::string(1, letter.counted);
    const std::string_view bases = BaseLetters(letter.character);
    // Only two-letter bases say which half counts, taken from `part`.
    if (bases.size() == 2) {
        out += letter.part == 0 ? ", the first of " : ", the second of ";
        out += bases;
    }
    return out + ")";
}

std::string UncountedText(std::u16string_view name, LetterRule rule) {
    // The name is trimmed first, and at most kUncountedShown (12) characters are named, with " and
    // more" when others were left out.
    const UncountedCharacters uncounted = FindUncountedCharacters(TrimBlanks(name), rule, kUncountedShown);
    if (uncounted.characters.empty()) {
        return {};
    }
    std::string out = "  Not counted:";
    for (const std::u16string_view character : uncounted.characters) {
        out += ' ';
        out += Utf8FromUtf16(character);
    }
    return out + (uncounted.more ? " and more\n" : "\n");
}

std::string StepText(const ReductionStep& step) {
    const std::string from = Number(step.from);
    // Each step prints its own line: a digit sum from 38 reads "Digit sum: 3 + 8 = 11", and first
    // and last digit from 11 reads "First and last digit: 1 + 1 = 2".
    switch (step.kind) {
        case ReductionStep::Kind::DigitSum:
            return "Digit sum: " + DigitsAdded(from) + " = " + Number(step.to) + "\n";
        case ReductionStep::Kind::FirstAndLastDigit:
            return "First and last digit: " + std::string(1, from.front()) + " + " +
                   std::string(1, from.back()) + " = " + Number(step.to) + "\n";
        case ReductionStep::Kind::MasterNumberKept:
            return "Master number: " + from + " is kept\n";
    }
    // A kind outside the switch prints nothing.
    return {};
}

template <typename Fields>
std::string JoinFields(const Fields& fields, char separator) {
    std::string out;
    bool first = true;
    for (const auto& field : fields) {
        if (!first) {
            out += separator;
        }
        out += field;
        first = false;
    }
    return out;
}

}  // namespace

std::string CsvField(std::string_view text) {
    // Text with no comma, quote, CR or LF passes as is; a"b becomes "a""b" inside quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string TransitLetterText(const TransitLetter& letter) {
    if (!letter.hasLetter()) {
        return "-";
    }
    return CharacterText(letter) + " " + Number(letter.value);
}

std::string LongDateText(const Date& date) {
    return Number(date.day) + " " + std::string(kMonthNames[(date.month + 11) % 12]) + " " +
           Number(date.year);
}

std::string IsoDateText(const Date& date) {
    return Number(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

std::array<std::string_view, kLifeChartColumnCount> LifeChartColumns(const Rules& rules) {
    // The cells of LifeChartCells follow this order, so a column added here needs its cell there.
    return {rules.age == AgeRule::Birthday ? "Days" : "Year",
            "Age",
            "First",
            "Middle",
            "Last",
            "Total",
            "Number"};
}

std::array<std::string, kLifeChartColumnCount> LifeChartCells(const LifeChart& chart,
                                                              const YearReckoning& row) {
    return {
        ByBirthday(chart) ? IsoDateText(row.days.from) + " to " + IsoDateText(row.days.to) : Number(row.year),
        Number(row.age),
        TransitLetterText(row.letters[0]),
        TransitLetterText(row.letters[1]),
        TransitLetterText(row.letters[2]),
        Number(row.total),
        Number(row.number())};
}

std::string LifeChartCsv(const LifeChart& chart) {
    const bool byBirthday = ByBirthday(chart);
    // Under the birthday rule there are 15 columns, otherwise 13. The fields pushed below must
    // match: the three names, year, age, the two dates when by birthday, a letter and value for
    // each name, then total and number.
    std::string out = byBirthday ? "First name,Middle name,Last name,Year,Age,From,To,"
                                 : "First name,Middle name,Last name,Year,Age,";
    out += "First letter,First value,Middle letter,Middle value,Last letter,Last value,Total,Number\r\n";
    // The three names are quoted and joined once, then put in every row as a single entry that
    // already holds its own commas.
    const std::string nameFields = JoinFields(std::array{CsvField(Utf8FromUtf16(chart.input.firstName)),
                                                         CsvField(Utf8FromUtf16(chart.input.middleName)),
                                                         CsvField(Utf8FromUtf16(chart.input.lastName))},
                                              ',');
    for (const YearReckoning& row : chart.rows) {
        std::vector<std::string> fields{nameFields, Number(row.year), Number(row.age)};
        if (byBirthday) {
            fields.push_back(IsoDateText(row.days.from));
            fields.push_back(IsoDateText(row.days.to));
        }
        for (const TransitLetter& letter : row.letters) {
            fields.push_back(CharacterText(letter));
            fields.push_back(Number(letter.value));
        }
        fields.push_back(Number(row.total));
        fields.push_back(Number(row.number()));
        out += JoinFields(fields, ',');
        out += "\r\n";
    }
    return out;
}

std::string LifeChartTabText(const LifeChart& chart, std::span<const YearReckoning> rows) {
    std::string out = JoinFields(LifeChartColumns(chart.rules), '\t') + '\n';
    for (const YearReckoning& row : rows) {
        out += JoinFields(LifeChartCells(chart, row), '\t');
        out += '\n';
    }
    return out;
}

std::string LifeChartExplanation(const LifeChart& chart, const YearReckoning& row) {
    const std::u16string_view nameTexts[3] = {chart.input.firstName, chart.input.middleName,
                                              chart.input.lastName};

    // The heading names the year of life's days under the birthday rule, and the calendar year
    // otherwise.
    std::string out = ByBirthday(chart) ? "Year of life from " + LongDateText(row.days.from) + " to " +
                                              LongDateText(row.days.to) + ", age " + Number(row.age) + "\n\n"
                                        : "Year " + Number(row.year) + ", age " + Number(row.age) + "\n\n";
    for (std::size_t n = 0; n < 3; ++n) {
        const TransitLetter& letter = row.letters[n];
        out += std::string(kNameCaptions[n]) + " \"" + Utf8FromUtf16(nameTexts[n]) + "\": ";
        // Three cases come before the common line. A letter marked fromLastName that has one goes
        // on to it after a note. One marked fromLastName without a letter, or a name with no
        // letter, prints value 0 and skips the common line.
        if (letter.fromLastName && letter.hasLetter()) {
            out += "blank, so the last name's letter counts again: ";
        } else if (letter.fromLastName) {
            out += "blank, and the last name has no letter to count again, value 0\n";
            continue;
        } else if (!letter.hasLetter()) {
            out += "no letter counts, value 0\n";
            out += UncountedText(nameTexts[n], chart.rules.letters);
            continue;
        }
        // Positions count from 0 in UTF-16 units, so 1 is added for the text; a letter taken from
        // the last name is placed in that name.
        out += "letter " + LetterDescription(letter) + ", character " + Number(letter.position + 1) + " of " +
               (letter.fromLastName ? "the last name" : "the name") + ", value " + Number(letter.value) +
               ", rules " + AgesAndDays(chart, letter.firstAge, letter.lastAge) + "\n";
        // Characters of the name that count for nothing are listed here only when the name's own
        // letter was taken.
        if (!letter.fromLastName) {
            out += UncountedText(nameTexts[n], chart.rules.letters);
        }
    }

    // Such as "Sum: 5 + 8 + 3 = 16".
    out += "\nSum: " + Number(row.letters[0].value) + " + " + Number(row.letters[1].value) + " + " +
           Number(row.letters[2].value) + " = " + Number(row.total) + "\n";
    // Only the first stepCount steps are printed, in the order the reduction took them.
    for (std::size_t i = 0; i < row.reduction.stepCount; ++i) {
        out += StepText(row.reduction.steps[i]);
    }
    out += "Number: " + Number(row.number()) + "\n";

    // The run is the span of neighbouring years with the same number, as the chart's rows mark it.
    out += "This number lasts " + AgesAndDays(chart, row.runFirstAge, row.runLastAge) + ".\n";

    const std::string_view reading = ReadingFor(row.number());
    // A number without a reading gets no reading line.
    if (!reading.empty()) {
        out += "\nReading: " + std::string(reading) + "\n";
    }
    return out;
}

}  // namespace qx
