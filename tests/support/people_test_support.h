#pragma once
// What the tests of the people file and window share: a person made in one line.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "people/person.h"

namespace qx::test {

// A usable person, added and last used at `at`.
inline Person MakePerson(const QString& first, const QString& middle, const QString& last, QDate born,
                         const QString& note, const QDateTime& at) {
    Person person;
    person.first = first;
    person.middle = middle;
    person.last = last;
    person.born = born;
    person.bornText = born.toString(Qt::ISODate);
    person.note = note;
    person.added = at;
    person.used = at;
    return person;
}

}  // namespace qx::test
