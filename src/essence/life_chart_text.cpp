#include "essence/life_chart_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "essence/readings.h"

namespace qx {

namespace {

// The last age the reckoning knows (ages are 16-bit).
constexpr std::int64_t kLastReckonedAge = std::numeric_limits<std::int16_t>::max();

constexpr std::string_view kNameCaptions[3] = {"First name", "Middle name", "Last name"};

std::string Number(std::int64_t n) {
    return std::to_string(n);
}

// "from age 38 to 41, 2024 to 2027"; an open end reads "on".
std::string AgesAndYears(std::int64_t firstAge, std::int64_t lastAge, std::int64_t birthYear) {
    if (lastAge >= kLastReckonedAge) {
        return "from age " + Number(firstAge) + " on, " + Number(birthYear + firstAge) + " on";
    }
    return "from age " + Number(firstAge) + " to " + Number(lastAge) + ", " + Number(birthYear + firstAge) +
           " to " + Number(birthYear + lastAge);
}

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

std::string LetterLetter(const TransitLetter& letter) {
    return letter.hasLetter() ? std::string(1, static_cast<char>(letter.character)) : std::string();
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
    return LetterLetter(letter) + " " + Number(letter.value);
}

std::string LifeChartCsv(const LifeChartNames& names, std::span<const LifeChartRow> rows) {
    std::string out =
        "First name,Middle name,Last name,Year,Age,First letter,First value,Middle letter,Middle value,"
        "Last letter,Last value,Total,Number\r\n";
    const std::string nameFields =
        JoinFields(std::array{CsvField(Utf8FromUtf16(names.first)), CsvField(Utf8FromUtf16(names.middle)),
                              CsvField(Utf8FromUtf16(names.last))},
                   ',');
    for (const LifeChartRow& row : rows) {
        std::vector<std::string> fields{nameFields, Number(row.year), Number(row.age)};
        for (const TransitLetter& letter : row.letters) {
            fields.push_back(LetterLetter(letter));
            fields.push_back(Number(letter.value));
        }
        fields.push_back(Number(row.total));
        fields.push_back(Number(row.number));
        out += JoinFields(fields, ',');
        out += "\r\n";
    }
    return out;
}

std::array<std::string, 7> LifeChartCells(const LifeChartRow& row) {
    return {Number(row.year),
            Number(row.age),
            TransitLetterText(row.letters[0]),
            TransitLetterText(row.letters[1]),
            TransitLetterText(row.letters[2]),
            Number(row.total),
            Number(row.number)};
}

std::string LifeChartTabText(std::span<const LifeChartRow> rows) {
    std::string out = JoinFields(kLifeChartColumns, '\t') + '\n';
    for (const LifeChartRow& row : rows) {
        out += JoinFields(LifeChartCells(row), '\t');
        out += '\n';
    }
    return out;
}

std::string LifeChartExplanation(const LifeChartNames& names, const LifeChartRow& row) {
    const std::int64_t birthYear = static_cast<std::int64_t>(row.year) - row.age;
    const std::u16string_view nameTexts[3] = {names.first, names.middle, names.last};

    std::string out = "Year " + Number(row.year) + ", age " + Number(row.age) + "\n\n";
    for (std::size_t n = 0; n < 3; ++n) {
        const TransitLetter& letter = row.letters[n];
        out += std::string(kNameCaptions[n]) + " \"" + Utf8FromUtf16(nameTexts[n]) + "\": ";
        if (!letter.hasLetter()) {
            out += "no letter counts, value 0\n";
            continue;
        }
        out += "letter " + LetterLetter(letter) + ", character " + Number(letter.position + 1) +
               " of the name, value " + Number(letter.value) + ", rules " +
               AgesAndYears(letter.firstAge, letter.lastAge, birthYear) + "\n";
    }

    out += "\nSum: " + Number(row.letters[0].value) + " + " + Number(row.letters[1].value) + " + " +
           Number(row.letters[2].value) + " = " + Number(row.total) + "\n";

    // The reduction as ReduceEssenceTotal does it: digit sum, then first + last digit, twice.
    const std::string totalText = Number(row.total);
    std::int64_t reduced = 0;
    for (const char c : totalText) {
        reduced += (c >= '0' && c <= '9') ? c - '0' : 0;
    }
    if (totalText.size() >= 2) {
        out += "Digit sum: " + DigitsAdded(totalText) + " = " + Number(reduced) + "\n";
    }
    for (int step = 0; step < 2; ++step) {
        const std::string text = Number(reduced);
        if (text.size() >= 2) {
            const std::int64_t next = (text.front() - '0') + (text.back() - '0');
            out += "First and last digit: " + std::string(1, text.front()) + " + " +
                   std::string(1, text.back()) + " = " + Number(next) + "\n";
            reduced = next;
        }
    }
    out += "Number: " + Number(row.number) + "\n";

    out += "This number lasts " + AgesAndYears(row.runFirstAge, row.runLastAge, birthYear) + ".\n";

    const std::string_view reading = ReadingFor(row.number);
    if (!reading.empty()) {
        out += "\nReading: " + std::string(reading) + "\n";
    }
    return out;
}

}  // namespace qx
