#include "people/people_file.h"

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
// A change takes milliseconds: a copy that holds the lock longer has hung or the lock is stale.
constexpr int kLockWaitMs = 2000;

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

// Puts `person` in place of the first entry of the same person and drops any later ones; appends it when
// there is none. Returns whether there was one.
bool Replace(QList<Person>& people, const Person& person) {
    const PersonKey key(person);
    bool found = false;
    for (qsizetype i = 0; i < people.size();) {
        if (!key.matches(people[i])) {
            ++i;
        } else if (!found) {
            people[i] = person;
            found = true;
            ++i;
        } else {
            people.removeAt(i);
        }
    }
    if (!found) {
        people.append(person);
    }
    return found;
}

}  // namespace

QString PeopleFile::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("people.json"));
}

PeopleFile::PeopleFile(QString path, Clock clock) : m_path(std::move(path)), m_clock(std::move(clock)) {}

namespace {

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.message = Unreadable(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.read(kLargestFile + 1);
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

PeopleRead PeopleOf(const QString& path, const QByteArray& bytes) {
    PeopleRead result;
    ParsedPeople parsed = ParsePeople(bytes);
    if (!parsed.readable) {
        result.status = PeopleRead::Status::Unreadable;
        result.message = Unreadable(path, parsed.reason);
        return result;
    }
    result.people = std::move(parsed.people);
    return result;
}

}  // namespace

PeopleRead ReadPeopleFile(const QString& path) {
    PeopleRead result;
    const std::optional<QByteArray> bytes = FileBytes(path, result);
    return bytes ? PeopleOf(path, *bytes) : result;
}

PeopleRead PeopleFile::read() const {
    PeopleRead result;
    const std::optional<QByteArray> bytes = FileBytes(m_path, result);
    if (!bytes) {
        return result;
    }
    // Every change reads the file again; when no one has written it since, its people are already known.
    if (m_lastRead && m_lastRead->bytes == *bytes) {
        result.people = m_lastRead->people;
        return result;
    }
    result = PeopleOf(m_path, *bytes);
    if (result.fine()) {
        m_lastRead = LastRead{*bytes, result.people};
    }
    return result;
}

QString PeopleFile::moveAside(QString& movedTo) const {
    const QString stem = m_path + QStringLiteral(".unreadable-") + m_clock().date().toString(Qt::ISODate);
    movedTo = stem;
    for (int n = 2; QFileInfo::exists(movedTo) || QFileInfo(movedTo).isSymLink(); ++n) {
        movedTo = stem + QLatin1Char('-') + QString::number(n);
    }
    QFile file(m_path);
    if (!file.rename(movedTo)) {
        return QStringLiteral("it cannot be read, and it could not be moved aside to %1 (%2)")
            .arg(Quoted(movedTo), file.errorString());
    }
    return {};
}

PeopleChange PeopleFile::change(const std::function<void(QList<Person>&)>& edit) {
    // Between reading and writing, another copy of the program must not write: its change would be lost.
    // Where no lock can be made at all (the folder cannot be written) the write says why.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        return WriteFailure(m_path, QStringLiteral("another copy of the program is changing it; try again"));
    }
    PeopleRead current = read();
    QString movedTo;
    if (!current.fine()) {
        const QString failure = moveAside(movedTo);
        if (!failure.isEmpty()) {
            return WriteFailure(m_path, failure);
        }
    }
    edit(current.people);
    PeopleChange result = Write(m_path, PeopleJson(current.people));
    if (!movedTo.isEmpty()) {
        result.movedAsideTo = movedTo;
        const QString moved =
            QStringLiteral("%1 could not be read and was moved to %2.").arg(Quoted(m_path), Quoted(movedTo));
        result.message = result.message.isEmpty() ? moved : moved + QLatin1Char(' ') + result.message;
    }
    return result;
}

PeopleChange PeopleFile::save(const Person& person) {
    if (!IsListedBirthDay(person.born)) {
        return WriteFailure(m_path, QStringLiteral("the date of birth must be a day of the years %1 to %2")
                                        .arg(kFirstBirthYear)
                                        .arg(kLastBirthYear));
    }
    const QDateTime now = m_clock();
    return change([&](QList<Person>& people) {
        Person saved = person;
        saved.problem.clear();
        saved.bornText = person.born.toString(Qt::ISODate);
        saved.used = now;
        saved.added = now;
        const PersonKey key(person);
        for (const Person& known : std::as_const(people)) {
            if (key.matches(known)) {
                saved.added = known.added.isValid() ? known.added : now;
                if (saved.original.isUndefined()) {
                    saved.original = known.original;
                }
                break;
            }
        }
        Replace(people, saved);
    });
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
        for (const QJsonValue& original : std::as_const(entries)) {
            const auto entry = std::find_if(people.cbegin(), people.cend(), [&](const Person& known) {
                return !known.usable() && known.original == original;
            });
            if (entry != people.cend()) {
                people.erase(entry);
            }
        }
        if (!keys.isEmpty()) {
            people.removeIf([&](const Person& known) { return keys.contains(PersonKey(known)); });
        }
    });
}

PeopleChange PeopleFile::restore(const QList<Person>& restored) {
    return change([&](QList<Person>& people) {
        for (const Person& person : restored) {
            const PersonKey key(person);
            if (!person.usable() || std::none_of(people.cbegin(), people.cend(),
                                                 [&](const Person& p) { return key.matches(p); })) {
                people.append(person);
            }
        }
    });
}

PeopleImport PeopleFile::import(const QString& exportedPath) {
    PeopleImport counts;
    if (!QFileInfo::exists(exportedPath)) {
        counts.message = QStringLiteral("There is no file %1 to import.").arg(Quoted(exportedPath));
        return counts;
    }
    const PeopleRead imported = ReadPeopleFile(exportedPath);
    if (!imported.fine()) {
        counts.message = imported.message;
        return counts;
    }
    PeopleChange written = change([&](QList<Person>& people) {
        counts.added = counts.updated = counts.skipped = 0;
        QHash<PersonKey, qsizetype> where;
        for (qsizetype i = 0; i < people.size(); ++i) {
            const PersonKey key(people[i]);
            if (!where.contains(key)) {
                where.insert(key, i);  // the first entry of a person, as save keeps
            }
        }
        QSet<PersonKey> seen;
        for (const Person& person : imported.people) {
            const PersonKey key(person);
            if (!person.usable() || seen.contains(key)) {
                ++counts.skipped;
                continue;
            }
            seen.insert(key);
            Person merged = person;
            merged.original = QJsonValue(QJsonValue::Undefined);
            const auto known = where.constFind(key);
            if (known == where.cend()) {
                where.insert(key, people.size());
                people.append(merged);
                ++counts.added;
                continue;
            }
            const Person& before = people[*known];
            // Who came first stays first; the entry keeps what a later version of the program put in it.
            if (before.added.isValid() && (!merged.added.isValid() || before.added < merged.added)) {
                merged.added = before.added;
            }
            merged.original = before.original;
            people[*known] = merged;
            ++counts.updated;
        }
    });
    static_cast<PeopleChange&>(counts) = written;
    if (!written.done) {
        counts.added = counts.updated = counts.skipped = 0;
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
