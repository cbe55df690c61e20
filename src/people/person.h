#pragma once
// One person the user has reckoned for, as the people file keeps them.

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "essence/reckoning.h"

namespace qx {

// A day of the years the year lists offer (kFirstBirthYear to kLastBirthYear): the only dates of birth a
// person saved here can have.
inline bool IsListedBirthDay(QDate day) {
    return day.isValid() && day.year() >= kFirstBirthYear && day.year() <= kLastBirthYear;
}

// A name as the people file keeps it, whoever typed it and however: trimmed, and every letter a capital,
// letter by letter (é as É; ß stays one letter, so that no rule counts a different number of letters).
// The list, the chart, Open and the test of the same person all reckon this one spelling.
QString CanonicalName(const QString& name);

struct Person {
    QString first;
    QString middle;
    QString last;
    QDate born;        // invalid when bornText is not a day of kFirstBirthYear..kLastBirthYear
    QString bornText;  // the date of birth as the file gave it, "YYYY-MM-DD"
    QString note;
    QDateTime added;
    QDateTime used;
    // Why this entry cannot be reckoned (a date that does not exist, a field missing); empty when it can.
    QString problem;
    // The entry as read, where it held more than this program writes: an entry it cannot use goes back to
    // the file as it came, and the fields of later versions (ExtraFields) survive an update. Undefined for a
    // person made here and for an entry of our fields alone.
    QJsonValue original{QJsonValue::Undefined};

    bool usable() const { return problem.isEmpty(); }

    // What the user sees and edits; `original` is only how the entry was spelt.
    friend bool operator==(const Person& a, const Person& b) {
        return a.first == b.first && a.middle == b.middle && a.last == b.last && a.born == b.born &&
               a.bornText == b.bornText && a.note == b.note && a.added == b.added && a.used == b.used &&
               a.problem == b.problem;
    }
};

// The person with each name in its canonical form.
Person WithCanonicalNames(Person person);

// Who an entry is about: the same person when the three names, in their canonical form, and the date of
// birth are equal.
struct PersonKey {
    explicit PersonKey(const Person& person);

    // Whether `person` has this key: as PersonKey(person) == *this, the date first, for going through
    // thousands of entries.
    bool matches(const Person& person) const;

    QString first;
    QString middle;
    QString last;
    QDate day;  // the date of birth when it is one
    // Otherwise the date as written, so that entries with a date that does not exist still have a key.
    QString bornText;

    friend bool operator==(const PersonKey& a, const PersonKey& b) {
        return a.day == b.day && a.bornText == b.bornText && a.first == b.first && a.middle == b.middle &&
               a.last == b.last;
    }
};

inline size_t qHash(const PersonKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.day.toJulianDay(), key.bornText, key.first, key.middle, key.last);
}

// Two entries of one person made one, whichever way round they come: added the earlier and used the later
// of the two; of two notes where one holds the other (or they are equal) the longer, else both, the note of
// the entry used later first, a blank line, then the other's. `later` is the entry that counts as used later
// when both were used at the same moment; the names and date of birth are `later`'s, and fields of later
// versions are kept from both.
Person JoinedPerson(const Person& later, const Person& earlier);

// The fields of an entry that this program does not write itself (a later version's), as they came.
QJsonObject ExtraFields(const QJsonValue& original);

// The date of birth as the file writes it.
QString BornText(const Person& person);

// "YYYY-MM-DD", as QDate::toString(Qt::ISODate) writes it.
QString IsoDayText(QDate day);

// A moment in UTC to the millisecond, as QDateTime::toString(Qt::ISODateWithMs) writes it
// ("2026-01-02T09:30:00.000Z"). Empty for an invalid moment.
QString MomentText(const QDateTime& moment);

}  // namespace qx
