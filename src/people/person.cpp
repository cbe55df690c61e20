#include "people/person.h"

namespace qx {

namespace {

// Digits of `value` into `at`, `count` of them, zeros in front.
void WriteDigits(char16_t* at, int value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        at[i] = static_cast<char16_t>(u'0' + value % 10);
    }
}

bool WriteIsoDay(QDate day, char16_t* out) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (!day.isValid() || year < 1 || year > 9999) {
        return false;
    }
    WriteDigits(out, year, 4);
    out[4] = u'-';
    WriteDigits(out + 5, month, 2);
    out[7] = u'-';
    WriteDigits(out + 8, dayOfMonth, 2);
    return true;
}

constexpr int kIsoDayLength = 10;
constexpr int kMomentLength = 24;

// Notes compared as the user reads them: blanks around a note are not a difference.
QString Joined(const QString& laterNote, const QString& earlierNote) {
    const QString later = laterNote.trimmed();
    const QString earlier = earlierNote.trimmed();
    if (later.contains(earlier)) {
        return laterNote;
    }
    if (earlier.contains(later)) {
        return earlierNote;
    }
    return laterNote + QStringLiteral("\n\n") + earlierNote;
}

}  // namespace

QString CanonicalName(const QString& name) {
    const QString trimmed = name.trimmed();
    // Almost every name is already so (the form writes capitals): shared then, not copied.
    bool capitals = true;
    for (qsizetype i = 0; i < trimmed.size() && capitals; ++i) {
        const QChar c = trimmed[i];
        capitals = c.unicode() < 0x80 ? !(c >= u'a' && c <= u'z') : !c.isSurrogate() && c.toUpper() == c;
    }
    if (capitals) {
        return trimmed;
    }
    QString out;
    out.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed[i + 1].isLowSurrogate()) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, trimmed[i + 1]));
            out.append(QChar::highSurrogate(upper)).append(QChar::lowSurrogate(upper));
            ++i;
        } else {
            out.append(c.toUpper());
        }
    }
    return out;
}

Person WithCanonicalNames(Person person) {
    person.first = CanonicalName(person.first);
    person.middle = CanonicalName(person.middle);
    person.last = CanonicalName(person.last);
    return person;
}

PersonKey::PersonKey(const Person& person)
    : first(CanonicalName(person.first)),
      middle(CanonicalName(person.middle)),
      last(CanonicalName(person.last)),
      day(person.born),
      bornText(person.born.isValid() ? QString() : person.bornText) {}

bool PersonKey::matches(const Person& person) const {
    const bool sameBorn =
        person.born.isValid() ? person.born == day : !day.isValid() && person.bornText == bornText;
    return sameBorn && CanonicalName(person.last) == last && CanonicalName(person.first) == first &&
           CanonicalName(person.middle) == middle;
}

Person JoinedPerson(const Person& later, const Person& earlier) {
    const bool swapped = earlier.used.isValid() && (!later.used.isValid() || earlier.used > later.used);
    const Person& newer = swapped ? earlier : later;
    const Person& older = swapped ? later : earlier;
    Person joined = later;
    joined.note = Joined(newer.note, older.note);
    const auto earliest = [](const QDateTime& a, const QDateTime& b) {
        return !a.isValid() || (b.isValid() && b < a) ? b : a;
    };
    joined.added = earliest(later.added, earlier.added);
    joined.used = newer.used.isValid() ? newer.used : older.used;
    QJsonObject fields = ExtraFields(later.original);
    const QJsonObject other = ExtraFields(earlier.original);
    for (auto field = other.constBegin(); field != other.constEnd(); ++field) {
        if (!fields.contains(field.key())) {
            fields.insert(field.key(), field.value());
        }
    }
    joined.original = fields.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(fields);
    return joined;
}

QJsonObject ExtraFields(const QJsonValue& original) {
    QJsonObject extra;
    if (!original.isObject()) {
        return extra;
    }
    const QJsonObject fields = original.toObject();
    for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
        const QString key = field.key();
        if (key != u"first" && key != u"middle" && key != u"last" && key != u"born" && key != u"note" &&
            key != u"added" && key != u"used") {
            extra.insert(key, field.value());
        }
    }
    return extra;
}

QString BornText(const Person& person) {
    return person.born.isValid() ? IsoDayText(person.born) : person.bornText;
}

// By hand rather than through toString and its locale machinery: a list of people writes thousands of
// these.
QString IsoDayText(QDate day) {
    char16_t text[kIsoDayLength];
    return WriteIsoDay(day, text) ? QString(reinterpret_cast<const QChar*>(text), kIsoDayLength)
                                  : day.toString(Qt::ISODate);
}

QString MomentText(const QDateTime& moment) {
    if (!moment.isValid()) {
        return {};
    }
    const QDateTime utc = moment.toUTC();
    char16_t text[kMomentLength];
    if (!WriteIsoDay(utc.date(), text)) {
        return utc.toString(Qt::ISODateWithMs);
    }
    const QTime time = utc.time();
    text[10] = u'T';
    WriteDigits(text + 11, time.hour(), 2);
    text[13] = u':';
    WriteDigits(text + 14, time.minute(), 2);
    text[16] = u':';
    WriteDigits(text + 17, time.second(), 2);
    text[19] = u'.';
    WriteDigits(text + 20, time.msec(), 3);
    text[23] = u'Z';
    return QString(reinterpret_cast<const QChar*>(text), kMomentLength);
}

}  // namespace qx
