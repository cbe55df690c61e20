#include "people/people_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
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

char16_t Unit(QChar c) {
    return c.unicode();
}
char16_t Unit(char c) {
    return static_cast<unsigned char>(c);
}

// The number that `count` digits from `at` spell; nullopt when one of them is not a digit 0-9. `Text` is
// QStringView or, for the file's bytes, std::string_view.
template <typename Text>
std::optional<int> Digits(Text text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char16_t c = Unit(text[i]);
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "YYYY-MM-DD" read as it stands from `at`: the day may not exist (QDate is then invalid); nullopt when
// the text there is not of that shape.
template <typename Text>
std::optional<QDate> IsoDayAt(Text text, std::size_t at) {
    if (Unit(text[at + 4]) != u'-' || Unit(text[at + 7]) != u'-') {
        return std::nullopt;
    }
    const auto year = Digits(text, at, 4);
    const auto month = Digits(text, at + 5, 2);
    const auto day = Digits(text, at + 8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return QDate(*year, *month, *day);
}

template <typename Text>
std::optional<QDate> IsoDay(Text text) {
    return static_cast<qsizetype>(text.size()) == kIsoDayLength ? IsoDayAt(text, 0) : std::nullopt;
}

// The moments this program writes, "YYYY-MM-DDTHH:MM:SS.mmmZ", read without Qt's general ISO 8601 parser,
// which takes most of the time of reading a long list. Anything else (another offset, no milliseconds, a
// leap second) is nullopt and goes through that parser.
template <typename Text>
std::optional<QDateTime> CanonicalMoment(Text text) {
    if (static_cast<qsizetype>(text.size()) != kMomentLength || Unit(text[10]) != u'T' ||
        Unit(text[13]) != u':' || Unit(text[16]) != u':' || Unit(text[19]) != u'.' ||
        Unit(text[23]) != u'Z') {
        return std::nullopt;
    }
    const std::optional<QDate> day = IsoDayAt(text, 0);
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

// Reads a file as this program writes it without building Qt's JSON values for the entries that are
// just our seven fields of plain text (no escapes), a person that can be reckoned: with thousands of them,
// Qt's reader took most of the time of reading. Any other entry is read by Qt's reader on its own. nullopt
// when the file is not of the shape {"format": 1, "people": [...]} or an entry is not JSON: Qt's reader then
// reads the whole file, and says why it cannot be read where it cannot. Either way the people read are the
// same.
class QuickReader {
public:
    explicit QuickReader(const QByteArray& bytes) : m_at(bytes.cbegin()), m_end(bytes.cend()) {}

    std::optional<QList<Person>> read() {
        blanks();
        if (!take("{") || !take("\"format\"") || !take(":") || !take("1") || !take(",") ||
            !take("\"people\"") || !take(":") || !take("[")) {
            return std::nullopt;
        }
        QList<Person> people;
        people.reserve((m_end - m_at) / kEntryBytes);
        if (!take("]")) {
            do {
                std::optional<Person> person = entry();
                if (!person) {
                    return std::nullopt;
                }
                people.append(std::move(*person));
            } while (take(","));
            if (!take("]")) {
                return std::nullopt;
            }
        }
        if (!take("}") || m_at != m_end) {
            return std::nullopt;
        }
        return people;
    }

private:
    // Fewer than any entry of ours takes, with its indentation, so that the list is made once.
    static constexpr qsizetype kEntryBytes = 180;
    static constexpr std::array<std::string_view, 7> kKeys{"first", "middle", "last", "born",
                                                           "note",  "added",  "used"};

    // JSON's blanks.
    void blanks() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) {
            ++m_at;
        }
    }

    // `word` and the blanks after it.
    bool take(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::string_view(m_at, word.size()) != word) {
            return false;
        }
        m_at += word.size();
        blanks();
        return true;
    }

    // A text without escapes or control characters, well-formed UTF-8, and the blanks after it.
    std::optional<std::string_view> plainText() {
        if (m_at == m_end || *m_at != '"') {
            return std::nullopt;
        }
        const char* const begin = ++m_at;
        while (m_at != m_end && *m_at != '"') {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c == '\\') {
                return std::nullopt;
            }
            const int length = c < 0x80 ? 1 : Utf8Sequence(m_at);
            if (length == 0) {
                return std::nullopt;
            }
            m_at += length;
        }
        if (m_at == m_end) {
            return std::nullopt;
        }
        const std::string_view text(begin, static_cast<std::size_t>(m_at - begin));
        ++m_at;
        blanks();
        return text;
    }

    // The length of the well-formed UTF-8 sequence (RFC 3629) of a character beyond ASCII at `at`, or 0:
    // not the shortest form, a surrogate, beyond U+10FFFF, cut off.
    int Utf8Sequence(const char* at) const {
        const auto byte = [at](int i) { return static_cast<unsigned char>(at[i]); };
        const unsigned char lead = byte(0);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return 0;
        }
        if (m_end - at < length || byte(1) < low || byte(1) > high) {
            return 0;
        }
        for (int i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xbf) {
                return 0;
            }
        }
        return length;
    }

    std::optional<Person> entry() {
        const char* const begin = m_at;
        if (std::optional<Person> person = plainEntry()) {
            return person;
        }
        m_at = begin;
        if (!skipValue()) {
            return std::nullopt;
        }
        // As deep in brackets as in the file, so that Qt's reader finds it as deep.
        QByteArray alone = QByteArrayLiteral("{\"people\": [");
        alone.append(begin, m_at - begin).append("]}");
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(alone, &error);
        const QJsonArray entries = document.object().value(QStringLiteral("people")).toArray();
        // Nothing between two commas is no entry, which Qt's reader refuses in the file.
        if (error.error != QJsonParseError::NoError || entries.size() != 1) {
            return std::nullopt;
        }
        blanks();
        return ReadPerson(entries.at(0));
    }

    std::optional<Person> plainEntry() {
        if (!take("{")) {
            return std::nullopt;
        }
        std::array<std::optional<std::string_view>, kKeys.size()> fields;
        do {
            const std::optional<std::string_view> key = plainText();
            if (!key || !take(":")) {
                return std::nullopt;
            }
            const auto known = std::find(kKeys.cbegin(), kKeys.cend(), *key);
            if (known == kKeys.cend() || fields[known - kKeys.cbegin()]) {
                return std::nullopt;  // another field, or one given twice: Qt's reader says what it holds
            }
            fields[known - kKeys.cbegin()] = plainText();
            if (!fields[known - kKeys.cbegin()]) {
                return std::nullopt;
            }
        } while (take(","));
        if (!take("}") || std::any_of(fields.cbegin(), fields.cend(), [](const auto& f) { return !f; })) {
            return std::nullopt;
        }
        const auto text = [&fields](std::size_t i) {
            const std::string_view bytes = *fields[i];
            // fromUtf8 makes room for the longest text the bytes could be and then shrinks it.
            const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(),
                                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            return ascii ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
                         : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        };
        Person person;
        person.first = text(0);
        person.middle = text(1);
        person.last = text(2);
        person.bornText = text(3);
        person.note = text(4);
        const std::optional<QDate> born = IsoDay(*fields[3]);
        const std::optional<QDateTime> added = CanonicalMoment(*fields[5]);
        const std::optional<QDateTime> used = CanonicalMoment(*fields[6]);
        if (!born || !IsListedBirthDay(*born) || !added || !used) {
            return std::nullopt;  // Qt's reader and EntryReader say what is wrong with it
        }
        person.born = *born;
        person.added = *added;
        person.used = *used;
        return person;
    }

    // Past one JSON value of any kind, with brackets and quotes matched; Qt's reader checks the rest.
    bool skipValue() {
        std::size_t depth = 0;
        while (m_at != m_end) {
            const char c = *m_at++;
            if (c == '"') {
                while (m_at != m_end && *m_at != '"') {
                    m_at += *m_at == '\\' && m_end - m_at > 1 ? 2 : 1;
                }
                if (m_at == m_end) {
                    return false;
                }
                ++m_at;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) {
                    --m_at;  // the end of the list, after a value that is not an object or a list
                    return true;
                }
                --depth;
            } else if (c == ',' && depth == 0) {
                --m_at;
                return true;
            }
            if (depth == 0 && (c == '"' || c == '}' || c == ']')) {
                return true;
            }
        }
        return false;
    }

    const char* m_at;
    const char* const m_end;
};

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

constexpr char kHex[] = "0123456789abcdef";

// Bytes written straight into a buffer grown ahead of them: appending to a QByteArray byte by byte took
// most of the time of writing a long list.
class JsonOut {
public:
    explicit JsonOut(qsizetype expected) { m_bytes.resize(expected); }

    void raw(std::string_view bytes) {
        char* at = room(static_cast<qsizetype>(bytes.size()));
        std::copy(bytes.cbegin(), bytes.cend(), at);
        m_used += static_cast<qsizetype>(bytes.size());
    }

    // A text as Qt's JSON writer spells it: UTF-8, with \" \\ \b \f \n \r \t, \u00xx for the other controls
    // and \uxxxx for a surrogate without its pair.
    void text(const QString& text) {
        // Six bytes for a unit at most (\uxxxx), and the quotes.
        char* const begin = room(text.size() * 6 + 2);
        char* at = begin;
        const auto escaped = [&at](char16_t u) {
            *at++ = '\\';
            *at++ = 'u';
            for (const int shift : {12, 8, 4, 0}) {
                *at++ = kHex[(u >> shift) & 0xf];
            }
        };
        *at++ = '"';
        const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = c + text.size();
        for (; c != end; ++c) {
            const char16_t u = *c;
            if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
                *at++ = static_cast<char>(u);
            } else if (u < 0x80) {
                const char* const named = u == u'"'    ? "\""
                                          : u == u'\\' ? "\\"
                                          : u == u'\b' ? "b"
                                          : u == u'\f' ? "f"
                                          : u == u'\n' ? "n"
                                          : u == u'\r' ? "r"
                                          : u == u'\t' ? "t"
                                                       : nullptr;
                if (named) {
                    *at++ = '\\';
                    *at++ = *named;
                } else {
                    escaped(u);
                }
            } else if (u < 0x800) {
                *at++ = static_cast<char>(0xc0 | (u >> 6));
                *at++ = static_cast<char>(0x80 | (u & 0x3f));
            } else if (QChar::isHighSurrogate(u) && c + 1 != end && QChar::isLowSurrogate(c[1])) {
                const char32_t code = QChar::surrogateToUcs4(u, c[1]);
                ++c;
                *at++ = static_cast<char>(0xf0 | (code >> 18));
                *at++ = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
                *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
                *at++ = static_cast<char>(0x80 | (code & 0x3f));
            } else if (QChar::isSurrogate(u)) {
                escaped(u);
            } else {
                *at++ = static_cast<char>(0xe0 | (u >> 12));
                *at++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
                *at++ = static_cast<char>(0x80 | (u & 0x3f));
            }
        }
        *at++ = '"';
        m_used += at - begin;
    }

    // The date of birth as BornText gives it, and a moment as MomentText does, written without making a
    // text.
    void born(const Person& person) {
        char* const at = room(kIsoDayLength + 2);
        if (person.born.isValid() && WriteIsoDay(person.born, at + 1)) {
            at[0] = at[kIsoDayLength + 1] = '"';
            m_used += kIsoDayLength + 2;
        } else {
            text(BornText(person));
        }
    }
    void moment(const QDateTime& moment) {
        char* const at = room(kMomentLength + 2);
        if (WriteMoment(moment, at + 1)) {
            at[0] = at[kMomentLength + 1] = '"';
            m_used += kMomentLength + 2;
        } else {
            text(MomentText(moment));
        }
    }

    QByteArray take() {
        m_bytes.truncate(m_used);
        return std::move(m_bytes);
    }

private:
    // Where `n` more bytes may be written.
    char* room(qsizetype n) {
        if (m_used + n > m_bytes.size()) {
            m_bytes.resize(std::max(m_bytes.size() * 2, m_used + n));
        }
        return m_bytes.data() + m_used;
    }

    QByteArray m_bytes;
    qsizetype m_used = 0;
};

// Qt's JSON writer for one entry, indented to its place in the list of people.
void AppendQtWritten(JsonOut& json, const QJsonValue& entry) {
    // "[\n" + the entry, each line indented by four + "\n]\n"; the list's entries are indented by eight.
    const QByteArray alone = QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Indented);
    const QByteArrayView lines = QByteArrayView(alone).sliced(2, alone.size() - 5);
    json.raw("    ");
    qsizetype from = 0;
    while (true) {
        const qsizetype to = lines.indexOf('\n', from);
        if (to < 0) {
            json.raw(std::string_view(lines.data() + from, static_cast<std::size_t>(lines.size() - from)));
            break;
        }
        json.raw(std::string_view(lines.data() + from, static_cast<std::size_t>(to + 1 - from)));
        json.raw("    ");
        from = to + 1;
    }
}

// Whether the entry is exactly our seven fields: a person made here, or read with nothing more.
bool WrittenAsOurs(const Person& person) {
    if (person.original.isUndefined()) {
        return true;
    }
    return person.usable() && person.original.isObject() && person.original.toObject().size() == 7;
}

// One entry of our seven fields, in the order Qt keeps the keys of an object (sorted).
void AppendEntry(JsonOut& json, const Person& person) {
    json.raw("        {\n            \"added\": ");
    json.moment(person.added);
    json.raw(",\n            \"born\": ");
    json.born(person);
    json.raw(",\n            \"first\": ");
    json.text(person.first);
    json.raw(",\n            \"last\": ");
    json.text(person.last);
    json.raw(",\n            \"middle\": ");
    json.text(person.middle);
    json.raw(",\n            \"note\": ");
    json.text(person.note);
    json.raw(",\n            \"used\": ");
    json.moment(person.used);
    json.raw("\n        }");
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
    if (std::optional<QList<Person>> people = QuickReader(bytes).read()) {
        ParsedPeople parsed;
        parsed.readable = true;
        parsed.people = std::move(*people);
        return parsed;
    }
    return ParsePeopleWithQt(bytes);
}

ParsedPeople ParsePeopleWithQt(const QByteArray& bytes) {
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
    JsonOut json(64 + people.size() * 320);
    json.raw("{\n    \"format\": 1,\n    \"people\": [\n");
    for (qsizetype i = 0; i < people.size(); ++i) {
        const Person& person = people[i];
        if (WrittenAsOurs(person)) {
            AppendEntry(json, person);
        } else {
            AppendQtWritten(json, WritePerson(person));
        }
        json.raw(i + 1 < people.size() ? ",\n" : "\n");
    }
    json.raw("    ]\n}\n");
    return json.take();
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
