#pragma once
// The file of the people the user has reckoned for: people.json in the user's own data folder. Every change
// reads the file as it is on disk now and merges into it, so that what another copy of the program wrote in
// the meantime is kept; nothing the user typed is dropped by a change, an edit or an import.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "clock/clock.h"
#include "people/person.h"

namespace qx {

struct PeopleRead {
    enum class Status { Fine, Unreadable };
    Status status = Status::Fine;
    bool laterFormat = false;  // unreadable because a later version of the program wrote it
    QList<Person> people;      // empty when there is no file yet or it is unreadable
    QString message;           // names the file; empty when fine

    bool fine() const { return status == Status::Fine; }
};

struct PeopleChange {
    bool done = false;
    // The user was asked whether to start a new list in place of one that cannot be read, and said no:
    // nothing was changed.
    bool cancelled = false;
    QString message;       // why it failed, naming the file; or where an unreadable file was moved to
    QString movedAsideTo;  // where the unreadable file went before a fresh one was written; empty otherwise
};

struct PeopleSave : PeopleChange {
    Person saved;  // the person's entry as the file now holds it
};

struct PeopleEdit : PeopleChange {
    Person result;  // the entry as the file now holds it
    std::optional<Person>
        joinedWith;  // the other entry of the same person that it was joined with, as it was
};

struct PeopleImport : PeopleChange {
    int added = 0;            // people not in the list before
    int joined = 0;           // entries joined with the list's entry of the same person
    int held = 0;             // entries the list already held as they are
    int skipped = 0;          // entries that cannot be used
    QStringList skipReasons;  // "entry 3: the date of birth 1990-02-30 does not exist", one per skipped entry
};

class PeopleFile {
public:
    // Asked, with a question in the user's words, before a file that cannot be read is set aside for a new
    // list; true to go on.
    using AskToStartAnew = std::function<bool(const QString& question)>;

    // people.json in the program's folder of the user's data (XDG_DATA_HOME on Linux).
    static QString defaultPath();
    // Where earlier versions kept it (the program's name twice in the path); moved to defaultPath() once.
    static QString oldDefaultPath();

    // Without a path, the default one, taking over the file of the old place when there is none yet.
    explicit PeopleFile(QString path = {}, Clock clock = SystemClock());

    const QString& path() const;

    // Without an answer, a change never sets an unreadable file aside: it fails and says why.
    void setAskToStartAnew(AskToStartAnew ask) { m_ask = std::move(ask); }
    // How long a change waits for another copy of the program to finish its own.
    void setLockWait(int milliseconds) { m_lockWaitMs = milliseconds; }

    // Nothing is ever written by reading. Entries of one person are shown as one, joined; the file is
    // written so at the next change.
    PeopleRead read() const;

    // Save Person: adds the person, or joins them with the entry of the same person (its note kept, `used`
    // now).
    PeopleSave save(const Person& person);
    // Edit: the entry of `before` becomes `after`, keeping its dates of adding and use and the fields of
    // later versions. When `after` is the same person as another entry, the two are joined and that entry
    // is named in `joinedWith`.
    PeopleEdit edit(const Person& before, const Person& after);
    // Removes, in one change, every entry of the same person as one of `people`; for an entry that cannot be
    // used, that entry alone (the first one spelt exactly so), as it may share its key, such as no names at
    // all, with others.
    PeopleChange remove(const QList<Person>& people);
    PeopleChange remove(const Person& person) { return remove(QList<Person>{person}); }
    // Undo: removes the entries of `taking` and puts `people` back as they were (their dates of adding and
    // use, an entry that cannot be used as it came), in one change. A person who is in the file again
    // meanwhile stays as they are now.
    PeopleChange restore(const QList<Person>& people, const QList<Person>& taking = {});
    // Merges a file that exportJson or exportCsv wrote, joining each person with their entry here: an older
    // entry never takes the place of a newer one, and importing a file twice changes nothing the second time.
    PeopleImport import(const QString& exportedPath);

    static PeopleChange exportJson(const QString& path, const QList<Person>& people);
    static PeopleChange exportCsv(const QString& path, const QList<Person>& people);

private:
    // Reads the file, lets `edit` change the people (false: nothing to write) and writes them, under the
    // lock.
    PeopleChange change(const std::function<bool(QList<Person>&)>& edit);
    QString asideName() const;
    QString moveAside(QString& movedTo) const;
    void takeOverOldFile() const;

    mutable QString m_path;
    Clock m_clock;
    AskToStartAnew m_ask;
    int m_lockWaitMs = 2000;
    // Set while the file of the old place is still to be taken over.
    mutable QString m_oldPath;
    // The file's bytes when it was last read, and the people they hold.
    struct LastRead {
        QByteArray bytes;
        PeopleRead read;
    };
    mutable std::optional<LastRead> m_lastRead;
};

}  // namespace qx
