#pragma once
// The program's names for itself: its title on the message boxes, and its caption with the version on the
// windows.

#include <QString>

#include "build_config.h"

namespace qx {

inline const QString kAppTitle = QStringLiteral(QX_APP_TITLE);
inline const QString kWindowCaption = QStringLiteral(QX_APP_TITLE " v" QX_VERSION_TEXT);

}  // namespace qx
