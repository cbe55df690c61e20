#pragma once
// Start-up timing for bench/startup_launcher. With QX_REPORT_FIRST_PAINT=1 in the environment, once the
// top-level window with the given object name has been painted and flushed for the first time, the process
// prints "first-paint <steady clock in nanoseconds>" on standard output and ends at once with exit code 0.
// Without the variable nothing is installed. Header-only, so the bare window it is compared with includes it
// without the program's library.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qx {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(const char* windowName, QObject* parent) : QObject(parent), m_windowName(windowName) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String(m_windowName)) {
            m_seen = true;
            // Paint events come while the backing store is drawn; the queued call runs once the whole
            // window has been drawn and flushed to the display.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    const char* m_windowName;
    bool m_seen = false;
};

inline void InstallFirstPaintProbe(QCoreApplication& app, const char* windowName) {
    const char* flag = std::getenv("QX_REPORT_FIRST_PAINT");
    if (flag != nullptr && std::strcmp(flag, "1") == 0) {
        app.installEventFilter(new FirstPaintProbe(windowName, &app));
    }
}

}  // namespace qx
