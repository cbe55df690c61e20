#pragma once
// Writes a whole file or nothing: the old file stays byte for byte as it was until the new one is complete.

#include <QByteArray>
#include <QString>

namespace qx {

// Makes the folder when it is missing and writes `content` to `path`, readable and writable by the user
// alone. Returns why it failed, as the end of a sentence ("No space left on device"); empty when written.
QString WriteFileWhole(const QString& path, const QByteArray& content);

}  // namespace qx
