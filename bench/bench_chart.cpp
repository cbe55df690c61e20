// The life chart window: (a) from the call that opens it until it has been painted and flushed, on a real
// display (run under Xvfb; the platform is forced to xcb); (b) writing the PDF of the 100-year chart.
// Prints the median of each over the runs.
//
// Usage: bench_chart [RUNS]   (15 by default)

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "windows/chart/life_chart_window.h"
#include "windows/common/message_box.h"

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
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    qx::MessageBox::setHook([](const qx::MessageRequest& request) {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return QMessageBox::Ok;
    });
    const qx::LifeChartInput input{QStringLiteral("JOHN"), QStringLiteral("QUINCY"), QStringLiteral("PUBLIC"),
                                   1986};
    const QDate today(2026, 6, 1);

    PaintWatch watch;
    app.installEventFilter(&watch);
    std::vector<double> opens;
    std::vector<double> pdfs;
    QTemporaryDir dir;
    for (int run = 0; run < runs; ++run) {
        watch.arm(QStringLiteral("lifeChartWindow"));
        const Clock::time_point start = Clock::now();
        auto* window = new qx::LifeChartWindow(input, today);
        window->show();
        if (!WaitFor(watch)) {
            std::fprintf(stderr, "the window was not painted within 10 s\n");
            return 1;
        }
        opens.push_back(Ms(watch.when() - start));

        const QString path = dir.filePath(QStringLiteral("chart-%1.pdf").arg(run));
        const Clock::time_point pdfStart = Clock::now();
        if (!window->savePdf(path)) {
            return 1;
        }
        pdfs.push_back(Ms(Clock::now() - pdfStart));

        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::printf(
        "life chart window, open until painted: median %.2f ms over %d runs (fastest %.2f, slowest %.2f)\n",
        Median(opens), runs, *std::min_element(opens.begin(), opens.end()),
        *std::max_element(opens.begin(), opens.end()));
    std::printf("life chart PDF, 100 years: median %.2f ms over %d runs (fastest %.2f, slowest %.2f)\n",
                Median(pdfs), runs, *std::min_element(pdfs.begin(), pdfs.end()),
                *std::max_element(pdfs.begin(), pdfs.end()));
    return 0;
}
