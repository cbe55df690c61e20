// The life chart window: (a) from the click on the result window's Life Chart until the chart window has
// been painted and flushed, the real program's windows on a real display (run under Xvfb; the platform is
// forced to xcb); (b) writing the PDF of the 100-year chart.
// Prints the median of each over the runs.
//
// Usage: bench_chart [RUNS]   (15 by default)

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/controller.h"
#include "windows/chart/life_chart_window.h"
#include "windows/common/message_box.h"
#include "windows/main/main_window.h"
#include "windows/result/result_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the window with the given object name has been painted and flushed after `arm`.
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());  // private (0700), as Qt wants it
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("qx-bench"));  // a settings store of its own
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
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
    main->findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("JOHN"));
    main->findChild<QLineEdit*>(QStringLiteral("txtMiddleName"))->setText(QStringLiteral("QUINCY"));
    main->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(QStringLiteral("PUBLIC"));
    auto* year = main->findChild<QComboBox*>(QStringLiteral("cboYear"));
    year->setCurrentIndex(year->findText(QStringLiteral("1986")));
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    QWidget* result = program.resultWindow();
    auto* lifeChart =
        result != nullptr ? result->findChild<QPushButton*>(QStringLiteral("cmdLifeChart")) : nullptr;
    if (lifeChart == nullptr || !QTest::qWaitForWindowExposed(result)) {
        std::fputs("no result window with a Life Chart button on the display\n", stderr);
        return 1;
    }

    PaintWatch watch;
    app.installEventFilter(&watch);
    std::vector<double> opens;
    std::vector<double> pdfs;
    QTemporaryDir dir;
    const int warmUp = 2;
    for (int run = 0; run < warmUp + runs; ++run) {
        watch.arm(QStringLiteral("lifeChartWindow"));
        const Clock::time_point clicked = Clock::now();
        QTest::mouseClick(lifeChart, Qt::LeftButton);
        if (!WaitFor(watch) || program.lifeChartWindows().isEmpty()) {
            std::fprintf(stderr, "the chart window was not painted within 10 s\n");
            return 1;
        }
        qx::LifeChartWindow* window = program.lifeChartWindows().back();
        const QString path = dir.filePath(QStringLiteral("chart-%1.pdf").arg(run));
        const Clock::time_point pdfStart = Clock::now();
        if (!window->savePdf(path)) {
            return 1;
        }
        const Clock::time_point pdfEnd = Clock::now();
        if (run >= warmUp) {
            opens.push_back(Ms(watch.when() - clicked));
            pdfs.push_back(Ms(pdfEnd - pdfStart));
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::printf(
        "Life Chart clicked until the chart window is painted (Xvfb, xcb): median %.2f ms over %d runs "
        "(fastest %.2f, slowest %.2f; target: median under 16 ms)\n",
        Median(opens), runs, *std::min_element(opens.begin(), opens.end()),
        *std::max_element(opens.begin(), opens.end()));
    std::printf(
        "PDF of the 100-year chart written: median %.2f ms over %d runs (fastest %.2f, slowest %.2f; target: "
        "under 300 ms)\n",
        Median(pdfs), runs, *std::min_element(pdfs.begin(), pdfs.end()),
        *std::max_element(pdfs.begin(), pdfs.end()));
    qx::MessageBox::clearHook();
    std::fflush(stdout);
    std::_Exit(0);  // the figures are out; leaving through the exit window is not what is measured
}
