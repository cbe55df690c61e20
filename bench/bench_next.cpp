// Time from a click on Next until the result window has been painted, over many rounds of Next and Back, in
// the real program's windows on a real display (run under Xvfb; the platform is forced to xcb).
//
// Usage: bench_next [ROUNDS]

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/controller.h"
#include "windows/common/message_box.h"
#include "windows/main/main_window.h"

namespace {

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

bool WaitFor(const PaintWatch& watch) {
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

QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());  // private (0700), as Qt wants it
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("qx-bench"));  // a settings store of its own

    // Any message box would spoil the figures: there should be none.
    qx::MessageBox::setHook([](const qx::MessageRequest& request) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        std::exit(1);
        return QMessageBox::Ok;
    });
    qx::Controller::Options options;
    options.instanceLockPath = QDir(home.path()).filePath(QStringLiteral("instance.lock"));
    qx::Controller program(options);
    if (!program.start()) {
        std::fputs("the program did not start\n", stderr);
        return 1;
    }
    QWidget* main = program.mainWindow();
    if (main == nullptr || !QTest::qWaitForWindowExposed(main)) {
        std::fputs("no main window on the display\n", stderr);
        return 1;
    }
    auto* first = main->findChild<QLineEdit*>(QStringLiteral("txtFirstName"));
    auto* last = main->findChild<QLineEdit*>(QStringLiteral("txtLastName"));
    auto* year = main->findChild<QComboBox*>(QStringLiteral("cboYear"));
    auto* next = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    if (first == nullptr || last == nullptr || year == nullptr || next == nullptr) {
        std::fputs("the main window lacks its name boxes, year list or Next button\n", stderr);
        return 1;
    }
    first->setText(QStringLiteral("JOHN"));
    last->setText(QStringLiteral("SMITH"));
    year->setCurrentIndex(year->findText(QStringLiteral("1994")));

    PaintWatch watch;
    app.installEventFilter(&watch);
    std::vector<double> ms;
    const int warmUp = 5;
    for (int round = 0; round < warmUp + rounds; ++round) {
        watch.arm(QStringLiteral("resultWindow"));
        const auto clicked = Clock::now();
        QTest::mouseClick(next, Qt::LeftButton);
        if (!WaitFor(watch)) {
            std::fputs("the result window was not painted\n", stderr);
            return 1;
        }
        if (round >= warmUp) {
            ms.push_back(std::chrono::duration<double, std::milli>(watch.when() - clicked).count());
        }
        QWidget* result = TopLevel(QStringLiteral("resultWindow"));
        auto* back = result != nullptr ? result->findChild<QPushButton*>(QStringLiteral("cmdback")) : nullptr;
        if (back == nullptr) {
            std::fputs("no result window with a Back button\n", stderr);
            return 1;
        }
        watch.arm(QStringLiteral("mainWindow"));
        QTest::mouseClick(back, Qt::LeftButton);
        if (!WaitFor(watch)) {
            std::fputs("the main window was not painted again\n", stderr);
            return 1;
        }
    }
    std::printf("Next until the result window is painted (Xvfb, xcb), %d rounds:\n", rounds);
    std::printf(
        "  median %.2f ms, 90th percentile %.2f ms, fastest %.2f ms, slowest %.2f ms (target: median under "
        "16 ms)\n",
        Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 0.0), Percentile(ms, 1.0));
    qx::MessageBox::clearHook();
    std::fflush(stdout);
    std::_Exit(0);  // the figures are out; leaving through the exit window is not what is measured
}
