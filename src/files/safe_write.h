#pragma once
// Writes a whole file or nothing: the old file stays byte for byte as it was until the new one is complete.

#include <QByteArray>
#include <QString>

namespace qx {

enum class FileAccess {
    AsUsual,    // as the user's umask, or the file it replaces, has it
    OwnerOnly,  // readable and writable by the user alone, from the moment it exists
};

// Makes the folder when it is missing and writes `content` to `path`. Returns why it failed, as the end of
// a sentence ("No space left on device"); empty when written.
QString WriteFileWhole(const QString& path, const QByteArray& content, FileAccess access);

}  // namespace qx
