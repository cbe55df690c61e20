#pragma once
// Start-up measurement. With QX_REPORT_FIRST_PAINT=1 in the environment, once the top-level window with the
// given object name has been painted and flushed for the first time, the process prints
//     first-paint <steady clock in nanoseconds>
// on standard output and ends at once with exit code 0. bench/startup_launcher reads that line. Without the
// variable nothing is installed.

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qx::bench {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QString windowName, QObject* parent)
        : QObject(parent), m_windowName(std::move(windowName)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->objectName() == m_windowName) {
                m_seen = true;
                // Paint events are delivered while the backing store is drawn; the queued call runs after the
                // whole window has been drawn and flushed to the display.
                QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf(
            "first-paint %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    QString m_windowName;
    bool m_seen = false;
};

inline void InstallFirstPaintProbe(QApplication& app, const char* windowName) {
    const char* flag = std::getenv("QX_REPORT_FIRST_PAINT");
    if (flag != nullptr && std::strcmp(flag, "1") == 0) {
        app.installEventFilter(new FirstPaintProbe(QString::fromLatin1(windowName), &app));
    }
}

}  // namespace qx::bench
