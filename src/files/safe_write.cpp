#include "files/safe_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace qx {

namespace {

QString Folder(const QString& folder) {
    return QLatin1Char('"') + QDir::toNativeSeparators(folder) + QLatin1Char('"');
}

// Why a write failed, in words that say what to do: the system's own words where they already do.
QString Reason(const QSaveFile& file, const QString& folder, bool opened) {
    const QString said = file.errorString();
    if (file.error() == QFileDevice::ResourceError || said == QString::fromLocal8Bit(std::strerror(ENOSPC))) {
        return QStringLiteral("the disk is full; make room on it and try again");
    }
    if (!opened) {
        return QStringLiteral("the folder %1 cannot be written to (%2)")
            .arg(Folder(folder), said.isEmpty() ? QStringLiteral("unknown error") : said);
    }
    return said.isEmpty() ? QStringLiteral("unknown error") : said;
}

}  // namespace

QString WriteFileWhole(const QString& path, const QByteArray& content, FileAccess access) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("the folder %1 cannot be made or written to").arg(Folder(folder));
    }
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk) must show here; a buffered flush drops what does not fit and
    // still reports success.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Set on the file being written, so that the finished file is never readable by others, not even briefly.
    bool written = opened && (access == FileAccess::AsUsual ||
                              file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    for (qint64 done = 0; written && done < content.size();) {
        const qint64 n = file.write(content.constData() + done, content.size() - done);
        written = n > 0;
        done += n;
    }
    if (written && file.commit()) {
        return {};
    }
    // Read before cancelling, which puts its own words in place of the system's.
    const QString reason = Reason(file, folder, opened);
    file.cancelWriting();
    return reason;
}

}  // namespace qx
