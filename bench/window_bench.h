#pragma once
// What the window benchmarks share: the real program on a real display (run under Xvfb; the platform is
// forced to xcb) with settings and a lock of its own, and a watch for the moment a window has been painted.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/controller.h"
#include "windows/common/message_box.h"
#include "windows/main/main_window.h"

namespace qx::bench {

using Clock = std::chrono::steady_clock;

// Notes when a window with the given object name has been painted and flushed after `arm`.
class PaintWatch : public QObject {
public:
    void arm(const QString& windowName) {
        m_windowName = windowName;
        m_pending = true;
        m_flushed.reset();
    }
    bool done() const { return m_flushed.has_value(); }
    Clock::time_point when() const { return *m_flushed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_pending && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == m_windowName) {
            m_pending = false;
            // Delivered while the backing store is drawn; the queued call runs once it has been flushed.
            QMetaObject::invokeMethod(
                this, [this] { m_flushed = Clock::now(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_windowName;
    bool m_pending = false;
    std::optional<Clock::time_point> m_flushed;
};

// Runs the event loop until the watched window has been painted; false after ten seconds.
inline bool WaitFor(const PaintWatch& watch) {
    QElapsedTimer timer;
    timer.start();
    while (!watch.done()) {
        if (timer.hasExpired(10'000)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The program started as a user starts it, in a private home: its main window is on the display.
class BenchProgram {
public:
    BenchProgram(int& argc, char** argv) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_home.path().toLocal8Bit());  // private (0700), as Qt wants it
        m_app = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("qx-bench"));  // a settings store of its own
        // Any message box would spoil the figures: there should be none.
        MessageBox::setHook([](const MessageRequest& request) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
            std::exit(1);
            return QMessageBox::Ok;
        });
        Controller::Options options;
        options.instanceLockPath = QDir(m_home.path()).filePath(QStringLiteral("instance.lock"));
        controller = std::make_unique<Controller>(options);
        if (!controller->start() || !QTest::qWaitForWindowExposed(controller->mainWindow())) {
            std::fputs("the program did not start with its main window on the display\n", stderr);
            std::exit(1);
        }
        m_app->installEventFilter(&paints);
    }

    // The figures are out: leaving through the exit window is not what is measured.
    [[noreturn]] static void finish() {
        MessageBox::clearHook();
        std::fflush(stdout);
        std::_Exit(0);
    }

    std::unique_ptr<Controller> controller;
    PaintWatch paints;

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_app;
};

}  // namespace qx::bench
