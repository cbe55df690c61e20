#include "people/people_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>
#include <string>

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
QString WithoutLoneSurrogates(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
            ++i;
        } else if (out[i].isSurrogate()) {
            out[i] = QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

class EntryReader {
public:
    explicit EntryReader(const QJsonObject& entry) : m_entry(entry) {}

    QString text(const QString& key) {
        const QJsonValue value = m_entry.value(key);
        if (value.isUndefined()) {
            note(QStringLiteral("\"%1\" is missing").arg(key));
            return {};
        }
        if (!value.isString()) {
            note(QStringLiteral("\"%1\" is not a text").arg(key));
            return {};
        }
        return WithoutLoneSurrogates(value.toString());
    }

    QDate born(const QString& text) {
        static const QRegularExpression kIsoDay(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
        if (!m_entry.value(kBorn).isString()) {
            return {};  // already noted
        }
        if (!kIsoDay.match(text).hasMatch()) {
            note(QStringLiteral("the date of birth is not written as YYYY-MM-DD"));
            return {};
        }
        const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
        if (!date.isValid()) {
            note(QStringLiteral("the date of birth %1 does not exist").arg(text));
            return {};
        }
        if (date.year() < kFirstBirthYear || date.year() > kLastBirthYear) {
            note(QStringLiteral("the year of birth %1 is outside %2 to %3")
                     .arg(date.year())
                     .arg(kFirstBirthYear)
                     .arg(kLastBirthYear));
            return {};
        }
        return date;
    }

    QDateTime moment(const QString& key) {
        const QString text = this->text(key);
        if (!m_entry.value(key).isString()) {
            return {};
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

    QString problem() const { return m_problems.join(QStringLiteral("; ")); }

private:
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
    person.bornText = entry.text(kBorn);
    person.born = entry.born(person.bornText);
    person.note = entry.text(kNote);
    person.added = entry.moment(kAdded);
    person.used = entry.moment(kUsed);
    person.problem = entry.problem();
    return person;
}

QString MomentText(const QDateTime& moment) {
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QString();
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
    QJsonArray entries;
    for (const Person& person : people) {
        entries.append(WritePerson(person));
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), kPeopleFormat);
    root.insert(QStringLiteral("people"), entries);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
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
