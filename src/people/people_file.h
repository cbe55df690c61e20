#pragma once
// The file of the people the user has reckoned for: people.json in the user's own data folder. Every change
// reads the file as it is on disk now and merges into it, so that what another copy of the program wrote in
// the meantime is kept.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "people/person.h"

namespace qx {

struct PeopleRead {
    enum class Status { Fine, Unreadable };
    Status status = Status::Fine;
    QList<Person> people;  // empty when there is no file yet or it is unreadable
    QString message;       // names the file; empty when fine

    bool fine() const { return status == Status::Fine; }
};

struct PeopleChange {
    bool done = false;
    QString message;       // why it failed, naming the file; or where an unreadable file was moved to
    QString movedAsideTo;  // where the unreadable file went before a fresh one was written; empty otherwise
};

struct PeopleImport : PeopleChange {
    int added = 0;
    int updated = 0;
    int skipped = 0;  // entries that cannot be used, and a person given twice after the first time
};

class PeopleFile {
public:
    using Clock = std::function<QDateTime()>;

    // people.json in QStandardPaths::AppDataLocation.
    static QString defaultPath();

    explicit PeopleFile(QString path = defaultPath(), Clock clock = &QDateTime::currentDateTimeUtc);

    const QString& path() const { return m_path; }

    // Nothing is ever written by reading.
    PeopleRead read() const;

    // Adds the person, or updates the entry of the same person: its note and names as given, `added` as it
    // was, `used` now.
    PeopleChange save(const Person& person);
    // Removes, in one change, every entry of the same person as one of `people`; for an entry that cannot be
    // used, that entry alone (the first one spelt exactly so), as it may share its key, such as no names at
    // all, with others.
    PeopleChange remove(const QList<Person>& people);
    PeopleChange remove(const Person& person) { return remove(QList<Person>{person}); }
    // Puts people back as they were before remove: their dates of adding and use as they were, an entry that
    // cannot be used as it came. A person who is in the file again meanwhile stays as they are now.
    PeopleChange restore(const QList<Person>& people);
    // Merges a file that exportJson wrote: a person already here is updated, never doubled.
    PeopleImport import(const QString& exportedPath);

    static PeopleChange exportJson(const QString& path, const QList<Person>& people);
    static PeopleChange exportCsv(const QString& path, const QList<Person>& people);

private:
    PeopleChange change(const std::function<void(QList<Person>&)>& edit);
    QString moveAside(QString& movedTo) const;

    QString m_path;
    Clock m_clock;
    // The file's bytes when it was last read, and the people they hold.
    struct LastRead {
        QByteArray bytes;
        QList<Person> people;
    };
    mutable std::optional<LastRead> m_lastRead;
};

// Reads any people file, such as one to import; the message names it.
PeopleRead ReadPeopleFile(const QString& path);

}  // namespace qx
