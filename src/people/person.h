#pragma once
// One person the user has reckoned for, as the people file keeps them.

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QJsonValue>
#include <QString>

#include "essence/reckoning.h"

namespace qx {

// A day of the years the year lists offer (kFirstBirthYear to kLastBirthYear): the only dates of birth a
// person saved here can have.
inline bool IsListedBirthDay(QDate day) {
    return day.isValid() && day.year() >= kFirstBirthYear && day.year() <= kLastBirthYear;
}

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
    // The entry as read, so that an entry this program cannot use goes back to the file as it came and fields
    // of later versions survive an update. Undefined for a person made here.
    QJsonValue original{QJsonValue::Undefined};

    bool usable() const { return problem.isEmpty(); }

    // What the user sees and edits; `original` is only how the entry was spelt.
    friend bool operator==(const Person& a, const Person& b) {
        return a.first == b.first && a.middle == b.middle && a.last == b.last && a.born == b.born &&
               a.bornText == b.bornText && a.note == b.note && a.added == b.added && a.used == b.used &&
               a.problem == b.problem;
    }
};

// Who an entry is about: the same person when the three names, as the main window reads them (trimmed of
// blanks, a-z as capitals), and the date of birth are equal.
struct PersonKey {
    explicit PersonKey(const Person& person);

    // Whether `person` has this key: as PersonKey(person) == *this, without making a key, for going through
    // thousands of entries.
    bool matches(const Person& person) const;

    QString first;
    QString middle;
    QString last;
    QString born;  // as written, so that entries with a date that does not exist still have a key

    friend bool operator==(const PersonKey& a, const PersonKey& b) {
        return a.first == b.first && a.middle == b.middle && a.last == b.last && a.born == b.born;
    }

private:
    QDate m_day;  // the date of birth when it is one
};

inline size_t qHash(const PersonKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.first, key.middle, key.last, key.born);
}

// The date of birth as the file writes it.
QString BornText(const Person& person);

// "YYYY-MM-DD", as QDate::toString(Qt::ISODate) writes it.
QString IsoDayText(QDate day);

// A moment in UTC to the millisecond, as QDateTime::toString(Qt::ISODateWithMs) writes it
// ("2026-01-02T09:30:00.000Z"). Empty for an invalid moment.
QString MomentText(const QDateTime& moment);

// The same written into `out` (char or char16_t), kIsoDayLength and kMomentLength units, without making a
// text; false, and nothing written, for an invalid one and one outside the years 1 to 9999.
inline constexpr int kIsoDayLength = 10;
inline constexpr int kMomentLength = 24;
template <typename Char>
bool WriteIsoDay(QDate day, Char* out);
template <typename Char>
bool WriteMoment(const QDateTime& moment, Char* out);

}  // namespace qx
