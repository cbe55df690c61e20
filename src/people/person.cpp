/*
 * Decides who an entry is about and how two entries of one person become one. CanonicalName gives
 * the single spelling that PersonKey stores and that matches() tests against. JoinedPerson merges
 * notes, times and extra JSON fields. ExtraFields drops the keys this program writes itself, and
 * the text helpers write dates and moments as the file stores them.
 */
#include "people/person.h"

namespace qx {

namespace {

// Notes compared as the user reads them: blanks around a note are not a difference.
QString Joined(const QString& laterNote, const QString& earlierNote) {
    const QString later = laterNote.trimmed();
    const QString earlier = earlierNote.trimmed();
    // A blank trimmed note is contained in any text, so a blank note yields the other one
    // unchanged, and equal notes return laterNote.
    if (later.contains(earlier)) {
        return laterNote;
    }
    if (earlier.contains(later)) {
        return earlierNote;
    }
    // Example: "call back" and "moved" hold neither the other, so the result is "call back", a
    // blank line, then "moved", each untrimmed as given.
    return laterNote + QStringLiteral("\n\n") + earlierNote;
}

}  // namespace

QString CanonicalName(const QString& name) {
    const QString trimmed = name.trimmed();
    // Almost every name is already so (the form writes capitals): shared then, not copied.
    bool capitals = true;
    // The scan stops at the first character that would change: an ASCII lower-case letter, or a
    // non-ASCII one whose toUpper differs. Any surrogate half also sends the name to the copy,
    // because a lone QChar cannot be upper-cased.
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
        // A surrogate pair is upper-cased as one code point and written back as a pair; an
        // unpaired half is upper-cased as a single QChar.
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

// bornText is kept only when born is invalid, so two entries with the same valid day but
// differently written text share one key.
PersonKey::PersonKey(const Person& person)
    : first(CanonicalName(person.first)),
      middle(CanonicalName(person.middle)),
      last(CanonicalName(person.last)),
      day(person.born),
      bornText(person.born.isValid() ? QString() : person.bornText) {}

// Equal to comparing keys, because a key with a valid day always has an empty bornText. Each name
// is canonicalized here instead of building a whole PersonKey.
bool PersonKey::matches(const Person& person) const {
    const bool sameBorn =
        person.born.isValid() ? person.born == day : !day.isValid() && person.bornText == bornText;
    return sameBorn && CanonicalName(person.last) == last && CanonicalName(person.first) == first &&
           CanonicalName(person.middle) == middle;
}

Person JoinedPerson(const Person& later, const Person& earlier) {
    // earlier counts as newer only when its used is valid and either later's is invalid or
    // earlier's is strictly after it. On a tie, or with both invalid, later stays newer.
    const bool swapped = earlier.used.isValid() && (!later.used.isValid() || earlier.used > later.used);
    const Person& newer = swapped ? earlier : later;
    const Person& older = swapped ? later : earlier;
    // Starting from later keeps its names, date of birth and problem; only note, added, used and
    // original are replaced below.
    Person joined = later;
    joined.note = Joined(newer.note, older.note);
    // An invalid time gives way to a valid one, and of two valid times the smaller wins. With both
    // invalid, b is returned, still invalid.
    const auto earliest = [](const QDateTime& a, const QDateTime& b) {
        return !a.isValid() || (b.isValid() && b < a) ? b : a;
    };
    joined.added = earliest(later.added, earlier.added);
    joined.used = newer.used.isValid() ? newer.used : older.used;
    // On a key both entries hold, later's value wins. original becomes Undefined when neither
    // entry holds any extra field.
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
    // A non-object original, such as Undefined for a person made here, yields no extra fields.
    if (!original.isObject()) {
        return extra;
    }
    const QJsonObject fields = original.toObject();
    for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
        const QString key = field.key();
        // These seven keys are rebuilt from the Person itself; every other key is carried through
        // as it came.
        if (key != u"first" && key != u"middle" && key != u"last" && key != u"born" && key != u"note" &&
            key != u"added" && key != u"used") {
            extra.insert(key, field.value());
        }
    }
    return extra;
}

QString BornText(const Person& person) {
    // A valid day is written in ISO form. Otherwise the text as read is written back, so a date
    // that does not exist survives a save.
    return person.born.isValid() ? IsoDayText(person.born) : person.bornText;
}

QString IsoDayText(QDate day) {
    return day.toString(Qt::ISODate);
}

QString MomentText(const QDateTime& moment) {
    // Converted to UTC first, so the text ends in Z whatever the moment's own time zone.
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QString();
}

}  // namespace qx
