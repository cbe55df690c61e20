#pragma once
// The people file's contents and the files exported from it, as bytes: no I/O.
//
// {"format": 1, "people": [{"first": "...", "middle": "...", "last": "...", "born": "YYYY-MM-DD",
//   "note": "...", "added": "<ISO 8601 date-time>", "used": "<ISO 8601 date-time>"}]}
//
// The exported CSV has a header row naming these fields (kCsvHeader) in every language, so that the program
// reads back what it exported.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "people/person.h"

namespace qx {

// The version of the file this program writes; a file of a later version is left alone.
inline constexpr int kPeopleFormat = 1;

struct ParsedPeople {
    bool readable = false;
    // Set where a later version of this program wrote the bytes (not readable then).
    bool laterFormat = false;
    // Why the bytes are not a people file, as the end of a sentence: "it is not JSON (...)".
    QString reason;
    // Every entry of a readable file, names in their canonical form, unusable ones marked.
    QList<Person> people;
    // Where each of `people` stands in the file, for telling the user: "entry 3", "line 4".
    QStringList places;
};

// The people file, read with Qt's JSON reader.
ParsedPeople ParsePeople(const QByteArray& bytes);
// A file exported by this program, JSON or CSV; a file that is neither has the reason "it is not a list of
// people exported by this program".
ParsedPeople ParseExportedPeople(const QByteArray& bytes);

// UTF-8 JSON, one entry per person in the order given, one field a line; fields of later versions kept,
// and an entry that cannot be used written as it came.
QByteArray PeopleJson(const QList<Person>& people);

// UTF-8 CSV with a header row, quoted as RFC 4180 says, lines ending in CR LF.
QByteArray PeopleCsv(const QList<Person>& people);

}  // namespace qx
