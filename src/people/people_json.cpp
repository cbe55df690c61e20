#include "people/people_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringEncoder>
#include <QStringView>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "essence/life_chart_text.h"

namespace qx {

namespace {

// An entry's fields, in the order written.
enum Field { First, Middle, Last, Born, Note, Added, Used, kFieldCount };
const std::array<QString, kFieldCount> kFields{
    QStringLiteral("first"), QStringLiteral("middle"), QStringLiteral("last"), QStringLiteral("born"),
    QStringLiteral("note"),  QStringLiteral("added"),  QStringLiteral("used")};

// The CSV's columns, in the order written; the same names in every language.
const std::array<QString, 7> kCsvHeader{QStringLiteral("First name"), QStringLiteral("Middle name"),
                                        QStringLiteral("Last name"),  QStringLiteral("Born"),
                                        QStringLiteral("Note"),       QStringLiteral("Added"),
                                        QStringLiteral("Last used")};
enum CsvColumn { CsvFirst, CsvMiddle, CsvLast, CsvBorn, CsvNote, CsvAdded, CsvUsed };

const QString kNotExported = QStringLiteral("it is not a list of people exported by this program");

// Qt's own AVX2 routines (filling an image, as every window does when it paints) can return with the upper
// halves of the vector registers in use; until something clears them, every instruction of the plain code
// here waits on them. Measured in a program with windows: reading and writing ten thousand people took four
// to five times as long after a paint as before it. Clearing them first costs one instruction; the registers
// hold nothing across a call, and the code here uses only their lower halves.
void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        __asm__ volatile("vzeroupper");
    }
#endif
}

// A text with an unpaired surrogate has no UTF-8 form: read it as the file will hold it once written, with
// U+FFFD in its place, so that what is read and what is written back are the same.
QString WithoutLoneSurrogates(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            out[i] = QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

// The number that `count` digits from `at` spell; nullopt when one of them is not a digit 0-9.
std::optional<int> Digits(QStringView text, qsizetype at, qsizetype count) {
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "YYYY-MM-DD" as it stands: the day may not exist (QDate is then invalid); nullopt when the text is not of
// that shape.
std::optional<QDate> IsoDay(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return QDate(*year, *month, *day);
}

// The moments this program writes, "YYYY-MM-DDTHH:MM:SS.mmmZ", read plainly: Qt's general ISO 8601 parser
// is slow for thousands of them. Anything else goes through that parser.
std::optional<QDateTime> WrittenMoment(QStringView text) {
    if (text.size() != 24 || text[10] != u'T' || text[13] != u':' || text[16] != u':' || text[19] != u'.' ||
        text[23] != u'Z') {
        return std::nullopt;
    }
    const std::optional<QDate> day = IsoDay(text.first(10));
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    const auto ms = Digits(text, 20, 3);
    if (!day || !day->isValid() || !hour || !minute || !second || !ms) {
        return std::nullopt;
    }
    const QTime time(*hour, *minute, *second, *ms);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(*day, time, Qt::UTC);
}

// The checks of one entry's fields, each problem noted in the user's words.
class EntryChecks {
public:
    // The day, when it is one that can be reckoned.
    QDate born(const QString& text) {
        const std::optional<QDate> day = IsoDay(text);
        if (!day) {
            note(QStringLiteral("the date of birth is not written as YYYY-MM-DD"));
            return {};
        }
        if (!day->isValid()) {
            note(QStringLiteral("the date of birth %1 does not exist").arg(text));
            return {};
        }
        if (day->year() < kFirstBirthYear || day->year() > kLastBirthYear) {
            note(QStringLiteral("the year of birth %1 is outside %2 to %3")
                     .arg(day->year())
                     .arg(kFirstBirthYear)
                     .arg(kLastBirthYear));
            return {};
        }
        return *day;
    }

    QDateTime moment(const QString& key, const QString& text) {
        if (const std::optional<QDateTime> moment = WrittenMoment(text)) {
            return *moment;
        }
        QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!moment.isValid()) {
            note(QStringLiteral("\"%1\" is not an ISO 8601 date and time").arg(key));
            return {};
        }
        // Written back in UTC to the millisecond: read it so, that what is read equals what is written.
        moment = moment.toUTC();
        if (QDateTime::fromString(moment.toString(Qt::ISODateWithMs), Qt::ISODateWithMs) != moment) {
            note(QStringLiteral("\"%1\" is too far from today").arg(key));
            return {};
        }
        return moment;
    }

    void note(const QString& problem) { m_problems.append(problem); }
    QString problem() const { return m_problems.join(QStringLiteral("; ")); }

private:
    QStringList m_problems;
};

Person ReadPerson(const QJsonValue& value) {
    Person person;
    if (!value.isObject()) {
        person.original = value;
        person.problem = QStringLiteral("the entry is not a person's entry");
        return person;
    }
    // One pass over the entry's fields, rather than a search for each of ours: a list of thousands of
    // people spends much of its reading here.
    const QJsonObject entry = value.toObject();
    std::array<QJsonValue, kFieldCount> fields;
    fields.fill(QJsonValue(QJsonValue::Undefined));
    bool extra = false;
    for (auto field = entry.constBegin(); field != entry.constEnd(); ++field) {
        const QString key = field.key();
        const auto known = std::find(kFields.cbegin(), kFields.cend(), key);
        if (known == kFields.cend()) {
            extra = true;
        } else {
            fields[known - kFields.cbegin()] = field.value();
        }
    }
    EntryChecks checks;
    // Empty, and noted, when the entry has no text under the key.
    const auto text = [&fields, &checks](Field which) -> std::optional<QString> {
        const QJsonValue& field = fields[which];
        if (field.isUndefined()) {
            checks.note(QStringLiteral("\"%1\" is missing").arg(kFields[which]));
            return std::nullopt;
        }
        if (!field.isString()) {
            checks.note(QStringLiteral("\"%1\" is not a text").arg(kFields[which]));
            return std::nullopt;
        }
        return WithoutLoneSurrogates(field.toString());
    };
    person.first = CanonicalName(text(First).value_or(QString()));
    person.middle = CanonicalName(text(Middle).value_or(QString()));
    person.last = CanonicalName(text(Last).value_or(QString()));
    if (const std::optional<QString> born = text(Born)) {
        person.bornText = *born;
        person.born = checks.born(*born);
    }
    person.note = text(Note).value_or(QString());
    if (const std::optional<QString> added = text(Added)) {
        person.added = checks.moment(kFields[Added], *added);
    }
    if (const std::optional<QString> used = text(Used)) {
        person.used = checks.moment(kFields[Used], *used);
    }
    person.problem = checks.problem();
    // An entry that cannot be used is kept, to go back as it came; so is one with fields of a later version,
    // whose own fields are written from the person. Almost every entry holds our fields alone.
    if (!person.usable() || extra) {
        person.original = value;
    }
    return person;
}

QString NotJsonReason(const QByteArray& bytes, const QJsonParseError& error) {
    switch (error.error) {
        case QJsonParseError::UnterminatedObject:
        case QJsonParseError::UnterminatedArray:
        case QJsonParseError::UnterminatedString:
            return QStringLiteral("it ends too early, as if cut off");
        default:
            break;
    }
    if (bytes.trimmed().isEmpty()) {
        return QStringLiteral("it is empty");
    }
    if (error.offset >= bytes.size()) {
        return QStringLiteral("it ends too early, as if cut off");
    }
    return QStringLiteral("it is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
}

// ---- Writing JSON
// Into a std::string, a character at a time where the text is ASCII: a long list writes tens of thousands of
// short texts, and a call to copy each few bytes cost more than the bytes themselves.

// `text` as UTF-8.
void AppendUtf8(std::string& out, QStringView text) {
    QStringEncoder utf8(QStringEncoder::Utf8);
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(utf8.requiredSpace(text.size())));
    char* const end = utf8.appendToBuffer(out.data() + at, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// A JSON text: UTF-8, with \" \\ \b \f \n \r \t, and \uxxxx for the other controls and for U+FEFF, which
// Qt's reader drops at the start of a text.
void AppendText(std::string& out, QStringView text) {
    constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            out += static_cast<char>(c);
            continue;
        }
        if (c >= 0x80 && c != 0xFEFF) {
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80 && text[end].unicode() != 0xFEFF) {
                ++end;
            }
            AppendUtf8(out, text.sliced(i, end - i));
            i = end - 1;
            continue;
        }
        out += '\\';
        switch (c) {
            case u'"':
            case u'\\':
                out += static_cast<char>(c);
                break;
            case u'\b':
                out += 'b';
                break;
            case u'\f':
                out += 'f';
                break;
            case u'\n':
                out += 'n';
                break;
            case u'\r':
                out += 'r';
                break;
            case u'\t':
                out += 't';
                break;
            default:
                out += 'u';
                for (const int shift : {12, 8, 4, 0}) {
                    out += kHex[(c >> shift) & 0xf];
                }
        }
    }
    out += '"';
}

// `count` digits of `value` at `at`, zeros in front; the place after them.
char* WriteDigits(char* at, int value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        at[i] = static_cast<char>('0' + value % 10);
    }
    return at + count;
}

// "YYYY-MM-DD" at `at`; the place after it.
char* WriteDay(char* at, int year, int month, int day) {
    at = WriteDigits(at, year, 4);
    *at++ = '-';
    at = WriteDigits(at, month, 2);
    *at++ = '-';
    return WriteDigits(at, day, 2);
}

// The date of birth as BornText gives it, in quotes.
void AppendBorn(std::string& out, const Person& person) {
    int year = 0;
    int month = 0;
    int day = 0;
    person.born.getDate(&year, &month, &day);
    if (!person.born.isValid() || year < 1 || year > 9999) {
        AppendText(out, BornText(person));
        return;
    }
    char text[12] = {'"'};
    char* end = WriteDay(text + 1, year, month, day);
    *end++ = '"';
    out.append(text, static_cast<std::size_t>(end - text));
}

// A moment as MomentText writes it ("2026-01-02T09:30:00.000Z"), in quotes; "" for none.
void AppendMoment(std::string& out, const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    int year = 0;
    int month = 0;
    int day = 0;
    utc.date().getDate(&year, &month, &day);
    if (!moment.isValid() || year < 1 || year > 9999) {
        AppendText(out, MomentText(moment));
        return;
    }
    const QTime time = utc.time();
    char text[26] = {'"'};
    char* at = WriteDay(text + 1, year, month, day);
    *at++ = 'T';
    at = WriteDigits(at, time.hour(), 2);
    *at++ = ':';
    at = WriteDigits(at, time.minute(), 2);
    *at++ = ':';
    at = WriteDigits(at, time.second(), 2);
    *at++ = '.';
    at = WriteDigits(at, time.msec(), 3);
    *at++ = 'Z';
    *at++ = '"';
    out.append(text, static_cast<std::size_t>(at - text));
}

// Any JSON value on one line, as Qt writes it.
QByteArray CompactJson(const QJsonValue& value) {
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return list.sliced(1, list.size() - 2);  // without the list's brackets
}

// What goes before each of our fields' values: the end of the line before and the field's name.
const std::array<std::string, kFieldCount> kBeforeField = [] {
    std::array<std::string, kFieldCount> before;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        before[i] =
            (i == 0 ? "{\n" : ",\n") + std::string("            \"") + kFields[i].toStdString() + "\": ";
    }
    return before;
}();

void AppendEntry(std::string& out, const Person& person) {
    out += "        ";
    // An entry that cannot be used goes back untouched: the user, or a later version, may still mend it.
    if (!person.usable() && !person.original.isUndefined()) {
        out += CompactJson(person.original).toStdString();
        return;
    }
    out += kBeforeField[First];
    AppendText(out, person.first);
    out += kBeforeField[Middle];
    AppendText(out, person.middle);
    out += kBeforeField[Last];
    AppendText(out, person.last);
    out += kBeforeField[Born];
    AppendBorn(out, person);
    out += kBeforeField[Note];
    AppendText(out, person.note);
    out += kBeforeField[Added];
    AppendMoment(out, person.added);
    out += kBeforeField[Used];
    AppendMoment(out, person.used);
    // Fields of later versions, as they came: texts directly, anything else as Qt writes it on one line.
    const QJsonObject extra = ExtraFields(person.original);
    for (auto field = extra.constBegin(); field != extra.constEnd(); ++field) {
        out += ",\n            ";
        AppendText(out, field.key());
        out += ": ";
        if (field.value().isString()) {
            AppendText(out, field.value().toString());
        } else {
            out += CompactJson(field.value()).toStdString();
        }
    }
    out += "\n        }";
}

// ---- Reading CSV

// The rows of RFC 4180 CSV split by `separator`, with the line each starts on; quotes may hold separators
// and line breaks. A line break is CR LF, LF or CR.
struct CsvRow {
    int line = 0;
    QStringList fields;
};

QList<CsvRow> CsvRows(QStringView text, QChar separator) {
    QList<CsvRow> rows;
    CsvRow row;
    QString field;
    int line = 1;
    row.line = line;
    bool quoted = false;
    bool rowHasText = false;
    const auto endRow = [&] {
        row.fields.append(field);
        field.clear();
        if (rowHasText || row.fields.size() > 1) {
            rows.append(row);
        }
        row = CsvRow{};
        rowHasText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                line += c == u'\n' || (c == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n'));
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            rowHasText = true;
        } else if (c == separator) {
            row.fields.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            endRow();
            row.line = ++line;
        } else {
            field += c;
            rowHasText = true;
        }
    }
    if (rowHasText || !field.isEmpty() || !row.fields.isEmpty()) {
        endRow();
    }
    return rows;
}

// Where each of our columns is in a header row; nullopt when the row is not our header.
std::optional<std::array<int, 7>> CsvColumns(const QStringList& header) {
    std::array<int, 7> columns;
    columns.fill(-1);
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed();
        for (std::size_t c = 0; c < kCsvHeader.size(); ++c) {
            if (name.compare(kCsvHeader[c], Qt::CaseInsensitive) == 0 && columns[c] < 0) {
                columns[c] = i;
            }
        }
    }
    // The names and the date of birth at least: without them a row is no one.
    if (columns[CsvFirst] < 0 || columns[CsvLast] < 0 || columns[CsvBorn] < 0) {
        return std::nullopt;
    }
    return columns;
}

std::optional<ParsedPeople> ParseCsv(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(QChar::ByteOrderMark))) {
        text.remove(0, 1);
    }
    // Spreadsheets set to some languages split by ';': the header row says which.
    for (const QChar separator : {QChar(u','), QChar(u';')}) {
        const QList<CsvRow> rows = CsvRows(text, separator);
        if (rows.isEmpty()) {
            return std::nullopt;
        }
        const std::optional<std::array<int, 7>> columns = CsvColumns(rows.first().fields);
        if (!columns) {
            continue;
        }
        ParsedPeople parsed;
        parsed.readable = true;
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const CsvRow& row = rows[r];
            const auto field = [&](CsvColumn column) {
                const int at = (*columns)[column];
                return at >= 0 && at < row.fields.size() ? WithoutLoneSurrogates(row.fields[at]) : QString();
            };
            Person person;
            EntryChecks checks;
            if (row.fields.size() != rows.first().fields.size()) {
                checks.note(QStringLiteral("it has %1 fields where the header row has %2")
                                .arg(row.fields.size())
                                .arg(rows.first().fields.size()));
            }
            person.first = CanonicalName(field(CsvFirst));
            person.middle = CanonicalName(field(CsvMiddle));
            person.last = CanonicalName(field(CsvLast));
            person.bornText = field(CsvBorn).trimmed();
            person.born = checks.born(person.bornText);
            person.note = field(CsvNote);
            // Dates of adding and use are left unknown where a column is missing or empty.
            if (const QString added = field(CsvAdded).trimmed(); !added.isEmpty()) {
                person.added = checks.moment(kCsvHeader[CsvAdded], added);
            }
            if (const QString used = field(CsvUsed).trimmed(); !used.isEmpty()) {
                person.used = checks.moment(kCsvHeader[CsvUsed], used);
            }
            person.problem = checks.problem();
            parsed.people.append(person);
            parsed.places.append(QStringLiteral("line %1").arg(row.line));
        }
        return parsed;
    }
    return std::nullopt;
}

}  // namespace

ParsedPeople ParsePeople(const QByteArray& bytes) {
    ClearUpperVectorHalves();
    ParsedPeople parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        parsed.reason = NotJsonReason(bytes, error);
        return parsed;
    }
    const QJsonObject root = document.object();
    const QJsonValue people = root.value(QStringLiteral("people"));
    const QJsonValue format = root.value(QStringLiteral("format"));
    if (format.isDouble() && format.toDouble() > kPeopleFormat) {
        parsed.laterFormat = true;
        parsed.reason = QStringLiteral("a later version of this program wrote it (version %1 of the file)")
                            .arg(format.toDouble());
        return parsed;
    }
    if (!people.isArray()) {
        parsed.reason = QStringLiteral("it is not a list of people");
        return parsed;
    }
    if (!format.isDouble() || format.toDouble() != kPeopleFormat) {
        parsed.reason = QStringLiteral("it does not say which version of the file it is");
        return parsed;
    }
    const QJsonArray entries = people.toArray();
    parsed.people.reserve(entries.size());
    parsed.places.reserve(entries.size());
    for (const QJsonValue& entry : entries) {
        parsed.people.append(ReadPerson(entry));
        parsed.places.append(QStringLiteral("entry %1").arg(parsed.people.size()));
    }
    parsed.readable = true;
    return parsed;
}

ParsedPeople ParseExportedPeople(const QByteArray& bytes) {
    const QByteArray start = bytes.left(64).trimmed();
    const bool looksJson = start.startsWith('{') || start.startsWith('[');
    if (!looksJson) {
        if (std::optional<ParsedPeople> csv = ParseCsv(bytes)) {
            return *csv;
        }
    }
    ParsedPeople parsed = ParsePeople(bytes);
    if (!parsed.readable && !parsed.laterFormat) {
        parsed.reason = kNotExported;
    }
    return parsed;
}

QByteArray PeopleJson(const QList<Person>& people) {
    ClearUpperVectorHalves();
    std::string out;
    out.reserve(64 + static_cast<std::size_t>(people.size()) * 300);
    out += "{\n    \"format\": 1,\n    \"people\": [\n";
    for (qsizetype i = 0; i < people.size(); ++i) {
        AppendEntry(out, people[i]);
        out += i + 1 < people.size() ? ",\n" : "\n";
    }
    out += "    ]\n}\n";
    return QByteArray::fromStdString(out);
}

QByteArray PeopleCsv(const QList<Person>& people) {
    std::string csv;
    const auto row = [&csv](const std::array<QString, 7>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                csv += ',';
            }
            csv += CsvField(fields[i].toStdString());
        }
        csv += "\r\n";
    };
    row(kCsvHeader);
    for (const Person& person : people) {
        row({person.first, person.middle, person.last, BornText(person), person.note,
             MomentText(person.added), MomentText(person.used)});
    }
    return QByteArray::fromStdString(csv);
}

}  // namespace qx
