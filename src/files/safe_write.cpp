#include "files/safe_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace qx {

QString WriteFileWhole(const QString& path, const QByteArray& content, FileAccess access) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("the folder \"%1\" could not be made").arg(QDir::toNativeSeparators(folder));
    }
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk) must show here; a buffered flush drops what does not fit and
    // still reports success.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Set on the file being written, so that the finished file is never readable by others, not even briefly.
    written = written && (access == FileAccess::AsUsual ||
                          file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    for (qint64 done = 0; written && done < content.size();) {
        const qint64 n = file.write(content.constData() + done, content.size() - done);
        written = n > 0;
        done += n;
    }
    if (written) {
        written = file.commit();
    } else {
        file.cancelWriting();
    }
    if (written) {
        return {};
    }
    return file.errorString().isEmpty() ? QStringLiteral("unknown error") : file.errorString();
}

}  // namespace qx
