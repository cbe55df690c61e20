#include "app/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

#include "build_config.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace qx {

namespace {
QString userTag() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? QStringLiteral("user") : name;
#endif
}
}  // namespace

SingleInstance::SingleInstance(QString lockPath) : m_requestedPath(std::move(lockPath)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Result SingleInstance::acquire() {
    QStringList candidates;
    if (!m_requestedPath.isEmpty()) {
        candidates << m_requestedPath;
    } else {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) {
            candidates << QDir(runtime).filePath(QStringLiteral(QX_EXECUTABLE_NAME ".lock"));
        }
        // The temporary folder is shared between users: the user's id keeps the rule per user.
        candidates
            << QDir(QDir::tempPath()).filePath(QStringLiteral(QX_EXECUTABLE_NAME "-%1.lock").arg(userTag()));
    }
    for (const QString& path : candidates) {
        auto lock = std::make_unique<QLockFile>(path);
        // Held for the whole run: only a holder that no longer lives makes the lock stale, never its age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_heldPath = path;
            return Result::Acquired;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            return Result::HeldByAnother;
        }
    }
    return Result::Unavailable;
}

}  // namespace qx
