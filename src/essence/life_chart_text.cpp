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

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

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

std::string JoinFields(const std::vector<std::string>& fields, char separator) {
    std::string out;
    for (const std::string& field : fields) {
        if (!out.empty() || &field != &fields.front()) {
            out += separator;
        }
        out += field;
    }
    return out;
}

}  // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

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
        JoinFields({CsvField(Utf8FromUtf16(names.first)), CsvField(Utf8FromUtf16(names.middle)),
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

std::string LifeChartTabText(std::span<const LifeChartRow> rows) {
    std::string out = "Year\tAge\tFirst\tMiddle\tLast\tTotal\tNumber\n";
    for (const LifeChartRow& row : rows) {
        std::vector<std::string> cells{Number(row.year), Number(row.age)};
        for (const TransitLetter& letter : row.letters) {
            cells.push_back(TransitLetterText(letter));
        }
        cells.push_back(Number(row.total));
        cells.push_back(Number(row.number));
        out += JoinFields(cells, '\t');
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
