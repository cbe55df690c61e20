#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace qx::test {

// Deletes what was handed to deleteLater, as the event loop would between two clicks.
inline void SettleEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qx::test
