#pragma once
// Helpers for the window tests: the shared recorders, and a check that every caption can be read in full.

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "support/recorders.h"

namespace qx::test {

// The first label under `root` whose text does not fit in what the label and all its containers up to
// `root` leave visible, described for a failure message; empty when every caption can be read in full.
inline QString ClippedCaption(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isHidden()) {
            continue;
        }
        QRect visible = label->rect();
        for (QWidget* w = label; w != root && w->parentWidget(); w = w->parentWidget()) {
            QWidget* container = w->parentWidget();
            const QRect containerArea(label->mapFrom(container, QPoint(0, 0)), container->size());
            visible = visible.intersected(containerArea);
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        if (!visible.contains(needed)) {
            return QStringLiteral("%1 needs %2x%3 px at %4,%5 but shows %6x%7 px at %8,%9")
                .arg(label->objectName())
                .arg(needed.width())
                .arg(needed.height())
                .arg(needed.x())
                .arg(needed.y())
                .arg(visible.width())
                .arg(visible.height())
                .arg(visible.x())
                .arg(visible.y());
        }
    }
    return {};
}

}  // namespace qx::test
