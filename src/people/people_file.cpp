#include "people/people_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <utility>

#include "files/safe_write.h"
#include "people/people_json.h"

namespace qx {

namespace {

// Far more than any list of people; a larger file is not one of ours and is not read into memory.
constexpr qint64 kLargestFile = qint64(256) * 1024 * 1024;

QString Quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

QString Unreadable(const QString& path, const QString& reason) {
    return QStringLiteral("The list of people %1 cannot be read: %2.").arg(Quoted(path), reason);
}

PeopleChange WriteFailure(const QString& path, const QString& reason) {
    PeopleChange result;
    result.message = QStringLiteral("%1 could not be saved: %2.").arg(Quoted(path), reason);
    return result;
}

PeopleChange Write(const QString& path, const QByteArray& content) {
    const QString failure = WriteFileWhole(path, content, FileAccess::OwnerOnly);
    if (!failure.isEmpty()) {
        return WriteFailure(path, failure);
    }
    PeopleChange result;
    result.done = true;
    return result;
}

// The file's bytes; nullopt when there is no file (`result` stays fine) or it cannot be read (`result` says
// why).
std::optional<QByteArray> FileBytes(const QString& path, PeopleRead& result) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return std::nullopt;
    }
    result.status = PeopleRead::Status::Unreadable;
    if (info.isDir()) {
        result.message = Unreadable(path, QStringLiteral("it is a folder"));
        return std::nullopt;
    }
    // A pipe or a device would be read until it ends, which it may never do.
    if (!info.isFile()) {
        result.message = Unreadable(path, QStringLiteral("it is not a file"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.message = Unreadable(path, file.errorString());
        return std::nullopt;
    }
    // In pieces, as large as the file says it is: asking for the largest size at once would set that much
    // memory aside on every read.
    QByteArray bytes;
    bytes.reserve(std::min(info.size(), kLargestFile) + 1);
    while (bytes.size() <= kLargestFile) {
        const QByteArray piece = file.read(std::max<qint64>(info.size() + 1 - bytes.size(), 64 * 1024));
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    if (bytes.size() > kLargestFile) {
        result.message = Unreadable(path, QStringLiteral("it is too large to be a list of people"));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        result.message = Unreadable(path, file.errorString());
        return std::nullopt;
    }
    result.status = PeopleRead::Status::Fine;
    return bytes;
}

// Where the entry of `person` is: by its key, or for an entry that cannot be used, by how it was spelt.
qsizetype IndexOf(const QList<Person>& people, const Person& person) {
    if (!person.usable() && !person.original.isUndefined()) {
        for (qsizetype i = 0; i < people.size(); ++i) {
            if (!people[i].usable() && people[i].original == person.original) {
                return i;
            }
        }
        return -1;
    }
    const PersonKey key(person);
    for (qsizetype i = 0; i < people.size(); ++i) {
        if (people[i].usable() && key.matches(people[i])) {
            return i;
        }
    }
    return -1;
}

// Only the fields of later versions; undefined when there are none, as for a person made here.
QJsonValue OnlyExtraFields(const QJsonValue& original) {
    const QJsonObject extra = ExtraFields(original);
    return extra.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(extra);
}

// Joins the entries of one person into the first of them, in place. Entries that cannot be used are each
// their own.
void JoinSamePeople(QList<Person>& people, QStringList* places = nullptr) {
    QHash<PersonKey, qsizetype> first;
    first.reserve(people.size());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < people.size(); ++i) {
        if (people[i].usable()) {
            const PersonKey key(people[i]);
            if (const auto at = first.constFind(key); at != first.cend()) {
                people[*at] = JoinedPerson(people[*at], people[i]);
                continue;
            }
            first.insert(key, kept);
        }
        if (kept != i) {
            people[kept] = std::move(people[i]);
            if (places) {
                (*places)[kept] = (*places)[i];
            }
        }
        ++kept;
    }
    people.resize(kept);
    if (places) {
        places->resize(kept);
    }
}

PeopleRead PeopleOf(const QString& path, const QByteArray& bytes) {
    PeopleRead result;
    ParsedPeople parsed = ParsePeople(bytes);
    if (!parsed.readable) {
        result.status = PeopleRead::Status::Unreadable;
        result.laterFormat = parsed.laterFormat;
        result.message = Unreadable(path, parsed.reason);
        return result;
    }
    result.people = std::move(parsed.people);
    JoinSamePeople(result.people);
    return result;
}

QString DataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QCoreApplication::applicationName());
}

}  // namespace

QString PeopleFile::defaultPath() {
    return QDir(DataFolder()).filePath(QStringLiteral("people.json"));
}

QString PeopleFile::oldDefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("people.json"));
}

PeopleFile::PeopleFile(QString path, Clock clock) : m_clock(std::move(clock)) {
    if (path.isEmpty()) {
        m_path = defaultPath();
        if (oldDefaultPath() != m_path) {
            m_oldPath = oldDefaultPath();
        }
    } else {
        m_path = std::move(path);
    }
}

const QString& PeopleFile::path() const {
    takeOverOldFile();
    return m_path;
}

void PeopleFile::takeOverOldFile() const {
    if (m_oldPath.isEmpty()) {
        return;
    }
    const QString old = std::exchange(m_oldPath, QString());
    const QFileInfo oldInfo(old);
    // With a file at the new place, that one is the list; the old one is left as it is.
    if (!oldInfo.isFile() || QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
        return;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(m_lockWaitMs);
    if (QFileInfo::exists(m_path)) {
        return;  // another copy took it over meanwhile
    }
    if (QFile::rename(old, m_path) || QFile::copy(old, m_path)) {
        QDir().rmdir(oldInfo.absolutePath());  // only when nothing else is left in it
        return;
    }
    // Where it cannot be moved, the list stays where it is rather than seem lost.
    m_path = old;
}

PeopleRead PeopleFile::read() const {
    takeOverOldFile();
    PeopleRead result;
    const std::optional<QByteArray> bytes = FileBytes(m_path, result);
    if (!bytes) {
        return result;
    }
    // Every change reads the file again; when no one has written it since, its people are already known.
    if (m_lastRead && m_lastRead->bytes == *bytes) {
        return m_lastRead->read;
    }
    result = PeopleOf(m_path, *bytes);
    m_lastRead = LastRead{*bytes, result};
    return result;
}

QString PeopleFile::asideName() const {
    const QString stem = m_path + QStringLiteral(".unreadable-") + IsoDayText(Today(m_clock));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
        name = stem + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

QString PeopleFile::moveAside(QString& movedTo) const {
    movedTo = asideName();
    QFile file(m_path);
    if (!file.rename(movedTo)) {
        return QStringLiteral("it cannot be read, and it could not be moved aside to %1 (%2)")
            .arg(Quoted(movedTo), file.errorString());
    }
    return {};
}

PeopleChange PeopleFile::change(const std::function<bool(QList<Person>&)>& edit) {
    takeOverOldFile();
    bool startAnew = false;
    while (true) {
        // Between reading and writing, another copy of the program must not write: its change would be
        // lost. Where no lock can be made at all (the folder cannot be written) the write says why.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QLockFile lock(m_path + QStringLiteral(".lock"));
        if (!lock.tryLock(m_lockWaitMs) && lock.error() == QLockFile::LockFailedError) {
            return WriteFailure(m_path,
                                QStringLiteral("another copy of the program is changing it; try again"));
        }
        PeopleRead current = read();
        // The list is changed in place rather than copied first: it is read again from the bytes written.
        m_lastRead.reset();
        if (!current.fine() && !startAnew) {
            // The user decides whether the list starts anew; no other copy waits on the lock meanwhile.
            lock.unlock();
            const QString question =
                QStringLiteral("%1\n\nStart a new list? The unreadable file will be kept as %2.")
                    .arg(current.message, QFileInfo(asideName()).fileName());
            if (!m_ask || !m_ask(question)) {
                PeopleChange result;
                result.cancelled = true;
                result.message = current.message;
                return result;
            }
            startAnew = true;
            continue;
        }
        QString movedTo;
        if (!current.fine()) {
            const QString failure = moveAside(movedTo);
            if (!failure.isEmpty()) {
                return WriteFailure(m_path, failure);
            }
        }
        if (!edit(current.people) && movedTo.isEmpty()) {
            PeopleChange unchanged;
            unchanged.done = true;
            return unchanged;
        }
        const QByteArray bytes = PeopleJson(current.people);
        PeopleChange result = Write(m_path, bytes);
        if (result.done) {
            // The next change finds these bytes on disk unless another copy wrote since: no need to parse
            // them.
            current.people.squeeze();
            m_lastRead = LastRead{bytes, PeopleRead{PeopleRead::Status::Fine, false, current.people, {}}};
        }
        if (!movedTo.isEmpty()) {
            result.movedAsideTo = movedTo;
            const QString moved = QStringLiteral("%1 could not be read and was moved to %2.")
                                      .arg(Quoted(m_path), Quoted(movedTo));
            result.message = result.message.isEmpty() ? moved : moved + QLatin1Char(' ') + result.message;
        }
        return result;
    }
}

namespace {

PeopleChange RefusedDate(const QString& path) {
    return WriteFailure(path, QStringLiteral("the date of birth must be a day of the years %1 to %2")
                                  .arg(kFirstBirthYear)
                                  .arg(kLastBirthYear));
}

// The person as a change writes them: canonical names, the date of birth as the file writes it.
Person Tidied(const Person& person) {
    Person tidy = WithCanonicalNames(person);
    tidy.problem.clear();
    tidy.bornText = IsoDayText(person.born);
    return tidy;
}

}  // namespace

PeopleSave PeopleFile::save(const Person& person) {
    PeopleSave result;
    if (!IsListedBirthDay(person.born)) {
        static_cast<PeopleChange&>(result) = RefusedDate(m_path);
        return result;
    }
    const QDateTime now = m_clock();
    Person saved = Tidied(person);
    saved.added = now;
    saved.used = now;
    static_cast<PeopleChange&>(result) = change([&](QList<Person>& people) {
        const qsizetype at = IndexOf(people, saved);
        if (at < 0) {
            people.append(saved);
            result.saved = saved;
        } else {
            people[at] = JoinedPerson(saved, people[at]);
            result.saved = people[at];
        }
        return true;
    });
    return result;
}

PeopleEdit PeopleFile::edit(const Person& before, const Person& after) {
    PeopleEdit result;
    if (!IsListedBirthDay(after.born)) {
        static_cast<PeopleChange&>(result) = RefusedDate(m_path);
        return result;
    }
    const QDateTime now = m_clock();
    static_cast<PeopleChange&>(result) = change([&](QList<Person>& people) {
        const qsizetype at = IndexOf(people, before);
        const Person was = at >= 0 ? people[at] : before;
        Person edited = Tidied(after);
        // An edit changes what the user typed, never when the person was added or last reckoned for.
        edited.added = was.added.isValid() ? was.added : now;
        edited.used = was.used.isValid() ? was.used : now;
        edited.original = OnlyExtraFields(was.original);
        const PersonKey key(edited);
        qsizetype other = -1;
        for (qsizetype i = 0; i < people.size(); ++i) {
            if (i != at && people[i].usable() && key.matches(people[i])) {
                other = i;
                break;
            }
        }
        if (other >= 0) {
            result.joinedWith = people[other];
            people[other] = JoinedPerson(edited, people[other]);
            result.result = people[other];
            if (at >= 0) {
                people.removeAt(at);
            }
        } else if (at >= 0) {
            people[at] = edited;
            result.result = edited;
        } else {
            people.append(edited);  // gone meanwhile: what the user typed is kept all the same
            result.result = edited;
        }
        return true;
    });
    return result;
}

PeopleChange PeopleFile::remove(const QList<Person>& removed) {
    QSet<PersonKey> keys;
    QList<QJsonValue> entries;  // as they came, of the entries that cannot be used
    for (const Person& person : removed) {
        if (!person.usable() && !person.original.isUndefined()) {
            entries.append(person.original);
        } else {
            keys.insert(PersonKey(person));
        }
    }
    return change([&](QList<Person>& people) {
        const qsizetype before = people.size();
        for (const QJsonValue& original : std::as_const(entries)) {
            const auto entry = std::find_if(people.cbegin(), people.cend(), [&](const Person& known) {
                return !known.usable() && known.original == original;
            });
            if (entry != people.cend()) {
                people.erase(entry);
            }
        }
        if (!keys.isEmpty()) {
            people.removeIf(
                [&](const Person& known) { return known.usable() && keys.contains(PersonKey(known)); });
        }
        return people.size() != before;
    });
}

PeopleChange PeopleFile::restore(const QList<Person>& restored, const QList<Person>& taking) {
    return change([&](QList<Person>& people) {
        for (const Person& person : taking) {
            if (const qsizetype at = IndexOf(people, person); at >= 0) {
                people.removeAt(at);
            }
        }
        QSet<PersonKey> here;
        for (const Person& person : std::as_const(people)) {
            if (person.usable()) {
                here.insert(PersonKey(person));
            }
        }
        for (const Person& person : restored) {
            if (!person.usable()) {
                people.append(person);
            } else if (const PersonKey key(person); !here.contains(key)) {
                here.insert(key);
                people.append(person);
            }
        }
        return true;
    });
}

PeopleImport PeopleFile::import(const QString& exportedPath) {
    PeopleImport counts;
    if (!QFileInfo::exists(exportedPath)) {
        counts.message = QStringLiteral("There is no file %1 to import.").arg(Quoted(exportedPath));
        return counts;
    }
    PeopleRead file;
    const std::optional<QByteArray> bytes = FileBytes(exportedPath, file);
    if (!bytes) {
        counts.message = file.message;
        return counts;
    }
    ParsedPeople imported = ParseExportedPeople(*bytes);
    if (!imported.readable) {
        counts.message =
            QStringLiteral("%1 cannot be imported: %2.").arg(Quoted(exportedPath), imported.reason);
        return counts;
    }
    JoinSamePeople(imported.people, &imported.places);
    const QDateTime now = m_clock();
    PeopleImport tally;
    const PeopleChange written = change([&](QList<Person>& people) {
        tally = PeopleImport{};
        QHash<PersonKey, qsizetype> where;
        where.reserve(people.size());
        for (qsizetype i = 0; i < people.size(); ++i) {
            if (people[i].usable()) {
                where.insert(PersonKey(people[i]), i);
            }
        }
        for (qsizetype i = 0; i < imported.people.size(); ++i) {
            Person person = imported.people[i];
            if (!person.usable()) {
                ++tally.skipped;
                tally.skipReasons.append(imported.places[i] + QStringLiteral(": ") + person.problem);
                continue;
            }
            // What a spreadsheet left out is taken as now, so that the entry reads back.
            person.added = person.added.isValid() ? person.added : now;
            person.used = person.used.isValid() ? person.used : now;
            const PersonKey key(person);
            const auto known = where.constFind(key);
            if (known == where.cend()) {
                person.original = OnlyExtraFields(person.original);
                where.insert(key, people.size());
                people.append(person);
                ++tally.added;
                continue;
            }
            Person& here = people[*known];
            const Person joined = JoinedPerson(here, person);
            if (joined == here && ExtraFields(joined.original) == ExtraFields(here.original)) {
                ++tally.held;
            } else {
                here = joined;
                ++tally.joined;
            }
        }
        return tally.added + tally.joined > 0;
    });
    static_cast<PeopleChange&>(counts) = written;
    if (written.done) {
        counts.added = tally.added;
        counts.joined = tally.joined;
        counts.held = tally.held;
        counts.skipped = tally.skipped;
        counts.skipReasons = tally.skipReasons;
    }
    return counts;
}

PeopleChange PeopleFile::exportJson(const QString& path, const QList<Person>& people) {
    return Write(path, PeopleJson(people));
}

PeopleChange PeopleFile::exportCsv(const QString& path, const QList<Person>& people) {
    return Write(path, PeopleCsv(people));
}

}  // namespace qx
