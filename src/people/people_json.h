#pragma once
// The people file's contents and the files exported from it, as bytes: no I/O.
//
// {"format": 1, "people": [{"first": "...", "middle": "...", "last": "...", "born": "YYYY-MM-DD",
//   "note": "...", "added": "<ISO 8601 date-time>", "used": "<ISO 8601 date-time>"}]}

#include <QByteArray>
#include <QList>
#include <QString>

#include "people/person.h"

namespace qx {

// The version of the file this program writes; a file of a later version is left alone.
inline constexpr int kPeopleFormat = 1;

struct ParsedPeople {
    bool readable = false;
    // Why the bytes are not a people file, as the end of a sentence: "it is not JSON (...)".
    QString reason;
    // Every entry of a readable file, unusable ones marked.
    QList<Person> people;
};

ParsedPeople ParsePeople(const QByteArray& bytes);
// The same by Qt's JSON reader alone, which ParsePeople leaves the usual entries of a usual file to spare:
// for holding ParsePeople to it.
ParsedPeople ParsePeopleWithQt(const QByteArray& bytes);

// UTF-8 JSON, one entry per person in the order given.
QByteArray PeopleJson(const QList<Person>& people);

// UTF-8 CSV with a header row, quoted as RFC 4180 says, lines ending in CR LF.
QByteArray PeopleCsv(const QList<Person>& people);

}  // namespace qx
