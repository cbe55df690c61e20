#include "people/people_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>

#include "essence/life_chart_text.h"

namespace qx {

namespace {

const QString kFirst = QStringLiteral("first");
const QString kMiddle = QStringLiteral("middle");
const QString kLast = QStringLiteral("last");
const QString kBorn = QStringLiteral("born");
const QString kNote = QStringLiteral("note");
const QString kAdded = QStringLiteral("added");
const QString kUsed = QStringLiteral("used");

// A text with an unpaired surrogate has no UTF-8 form: read it as the file will hold it once written, with
// U+FFFD in its place, so that what is read and what is written back are the same.
// Almost every text has none, and is then shared rather than copied.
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

// "YYYY-MM-DD" read as it stands: the day may not exist (QDate is then invalid); nullopt when the text is
// not of that shape.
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

// The moments this program writes, "YYYY-MM-DDTHH:MM:SS.mmmZ", read without Qt's general ISO 8601 parser,
// which takes most of the time of reading a long list. Anything else (another offset, no milliseconds, a
// leap second) is nullopt and goes through that parser.
std::optional<QDateTime> CanonicalMoment(QStringView text) {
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

class EntryReader {
public:
    explicit EntryReader(const QJsonObject& entry) : m_entry(entry) {}

    // Empty, and noted, when the entry has no text under `key`.
    QString text(const QString& key) { return written(key).value_or(QString()); }

    // The day, when it is one that can be reckoned; `text` is set to what the entry says.
    QDate born(const QString& key, QString& writtenText) {
        const std::optional<QString> text = written(key);
        if (!text) {
            return {};
        }
        writtenText = *text;
        const std::optional<QDate> day = IsoDay(*text);
        if (!day) {
            note(QStringLiteral("the date of birth is not written as YYYY-MM-DD"));
            return {};
        }
        if (!day->isValid()) {
            note(QStringLiteral("the date of birth %1 does not exist").arg(*text));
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

    QDateTime moment(const QString& key) {
        const std::optional<QString> text = written(key);
        if (!text) {
            return {};
        }
        if (const std::optional<QDateTime> moment = CanonicalMoment(*text)) {
            return *moment;
        }
        QDateTime moment = QDateTime::fromString(*text, Qt::ISODateWithMs);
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

    QString problem() const { return m_problems.join(QStringLiteral("; ")); }

private:
    std::optional<QString> written(const QString& key) {
        const QJsonValue value = m_entry.value(key);
        if (value.isUndefined()) {
            note(QStringLiteral("\"%1\" is missing").arg(key));
            return std::nullopt;
        }
        if (!value.isString()) {
            note(QStringLiteral("\"%1\" is not a text").arg(key));
            return std::nullopt;
        }
        return WithoutLoneSurrogates(value.toString());
    }

    void note(const QString& problem) { m_problems.append(problem); }

    QJsonObject m_entry;
    QStringList m_problems;
};

Person ReadPerson(const QJsonValue& value) {
    Person person;
    person.original = value;
    if (!value.isObject()) {
        person.problem = QStringLiteral("the entry is not a person's entry");
        return person;
    }
    EntryReader entry(value.toObject());
    person.first = entry.text(kFirst);
    person.middle = entry.text(kMiddle);
    person.last = entry.text(kLast);
    person.born = entry.born(kBorn, person.bornText);
    person.note = entry.text(kNote);
    person.added = entry.moment(kAdded);
    person.used = entry.moment(kUsed);
    person.problem = entry.problem();
    return person;
}

QJsonValue WritePerson(const Person& person) {
    // An entry that cannot be used goes back untouched: the user, or a later version, may still mend it.
    if (!person.usable() && !person.original.isUndefined()) {
        return person.original;
    }
    QJsonObject entry = person.original.toObject();
    entry.insert(kFirst, person.first);
    entry.insert(kMiddle, person.middle);
    entry.insert(kLast, person.last);
    entry.insert(kBorn, BornText(person));
    entry.insert(kNote, person.note);
    entry.insert(kAdded, MomentText(person.added));
    entry.insert(kUsed, MomentText(person.used));
    return entry;
}

// Qt's JSON writer for one entry, indented to its place in the list of people.
void AppendQtWritten(QByteArray& json, const QJsonValue& entry) {
    // "[\n" + the entry, each line indented by four + "\n]\n"; the list's entries are indented by eight.
    const QByteArray alone = QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Indented);
    const QByteArrayView lines = QByteArrayView(alone).sliced(2, alone.size() - 5);
    json += "    ";
    for (const char c : lines) {
        json += c;
        if (c == '\n') {
            json += "    ";
        }
    }
}

// A text as Qt's JSON writer spells it: UTF-8, with \" \\ \b \f \n \r \t, \u00xx for the other controls
// and \uxxxx for a surrogate without its pair.
void AppendJsonText(QByteArray& json, const QString& text) {
    constexpr char kHex[] = "0123456789abcdef";
    const auto escaped = [&json, &kHex](char16_t u) {
        json += "\\u";
        for (const int shift : {12, 8, 4, 0}) {
            json += kHex[(u >> shift) & 0xf];
        }
    };
    json += '"';
    const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = c + text.size();
    for (; c != end; ++c) {
        const char16_t u = *c;
        if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
            json += static_cast<char>(u);
        } else if (u < 0x80) {
            switch (u) {
                case u'"':
                    json += "\\\"";
                    break;
                case u'\\':
                    json += "\\\\";
                    break;
                case u'\b':
                    json += "\\b";
                    break;
                case u'\f':
                    json += "\\f";
                    break;
                case u'\n':
                    json += "\\n";
                    break;
                case u'\r':
                    json += "\\r";
                    break;
                case u'\t':
                    json += "\\t";
                    break;
                default:
                    escaped(u);
                    break;
            }
        } else if (u < 0x800) {
            json += static_cast<char>(0xc0 | (u >> 6));
            json += static_cast<char>(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && c + 1 != end && QChar::isLowSurrogate(c[1])) {
            const char32_t code = QChar::surrogateToUcs4(u, c[1]);
            ++c;
            json += static_cast<char>(0xf0 | (code >> 18));
            json += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            json += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            json += static_cast<char>(0x80 | (code & 0x3f));
        } else if (QChar::isSurrogate(u)) {
            escaped(u);
        } else {
            json += static_cast<char>(0xe0 | (u >> 12));
            json += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            json += static_cast<char>(0x80 | (u & 0x3f));
        }
    }
    json += '"';
}

// Whether the entry is exactly our seven fields: a person made here, or read with nothing more.
bool WrittenAsOurs(const Person& person) {
    if (person.original.isUndefined()) {
        return true;
    }
    return person.usable() && person.original.isObject() && person.original.toObject().size() == 7;
}

// One entry of our seven fields, in the order Qt keeps the keys of an object (sorted).
void AppendEntry(QByteArray& json, const Person& person) {
    const std::pair<const char*, QString> fields[] = {{"added", MomentText(person.added)},
                                                      {"born", BornText(person)},
                                                      {"first", person.first},
                                                      {"last", person.last},
                                                      {"middle", person.middle},
                                                      {"note", person.note},
                                                      {"used", MomentText(person.used)}};
    json += "        {\n";
    for (const auto& [key, text] : fields) {
        json += "            \"";
        json += key;
        json += "\": ";
        AppendJsonText(json, text);
        json += key == fields[6].first ? "\n" : ",\n";
    }
    json += "        }";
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

void AppendCsvRow(std::string& csv, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            csv += ',';
        }
        csv += CsvField(fields[i].toStdString());
    }
    csv += "\r\n";
}

}  // namespace

ParsedPeople ParsePeople(const QByteArray& bytes) {
    ParsedPeople parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        parsed.reason = NotJsonReason(bytes, error);
        return parsed;
    }
    if (!document.isObject()) {
        parsed.reason = QStringLiteral("it holds no list of people");
        return parsed;
    }
    const QJsonObject root = document.object();
    const QJsonValue format = root.value(QStringLiteral("format"));
    if (!format.isDouble() || format.toDouble() < kPeopleFormat) {
        parsed.reason = QStringLiteral("it does not say which version of the file it is");
        return parsed;
    }
    if (format.toDouble() != kPeopleFormat) {
        parsed.reason = QStringLiteral("a later version of this program wrote it (version %1 of the file)")
                            .arg(format.toDouble());
        return parsed;
    }
    const QJsonValue people = root.value(QStringLiteral("people"));
    if (!people.isArray()) {
        parsed.reason = QStringLiteral("it holds no list of people");
        return parsed;
    }
    const QJsonArray entries = people.toArray();
    parsed.people.reserve(entries.size());
    for (const QJsonValue& entry : entries) {
        parsed.people.append(ReadPerson(entry));
    }
    parsed.readable = true;
    return parsed;
}

QByteArray PeopleJson(const QList<Person>& people) {
    // Written by hand as QJsonDocument::toJson(Indented) writes it, byte for byte: building a QJsonObject
    // for each of thousands of entries took most of the time of a save. An entry that carries more than our
    // fields, or goes back untouched, is still written by Qt.
    QByteArray json;
    json.reserve(64 + people.size() * 320);
    json += "{\n    \"format\": 1,\n    \"people\": [\n";
    for (qsizetype i = 0; i < people.size(); ++i) {
        const Person& person = people[i];
        if (WrittenAsOurs(person)) {
            AppendEntry(json, person);
        } else {
            AppendQtWritten(json, WritePerson(person));
        }
        json += i + 1 < people.size() ? ",\n" : "\n";
    }
    json += "    ]\n}\n";
    return json;
}

QByteArray PeopleCsv(const QList<Person>& people) {
    std::string csv;
    AppendCsvRow(csv, {QStringLiteral("First name"), QStringLiteral("Middle name"),
                       QStringLiteral("Last name"), QStringLiteral("Born"), QStringLiteral("Note"),
                       QStringLiteral("Added"), QStringLiteral("Last used")});
    for (const Person& person : people) {
        AppendCsvRow(csv, {person.first, person.middle, person.last, BornText(person), person.note,
                           MomentText(person.added), MomentText(person.used)});
    }
    return QByteArray::fromStdString(csv);
}

}  // namespace qx
