// The life chart window: (a) from the click on the result window's Life Chart until the chart window has
// been painted and flushed, the real program's windows on a real display (run under Xvfb); (b) writing the
// PDF of the 100-year chart; (c) from switching the open chart's rules (this program's rules to book rules,
// and back) until it has been painted again. Prints the median of each over the runs.
//
// Usage: bench_chart [RUNS]   (15 by default)

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "window_bench.h"
#include "windows/chart/life_chart_window.h"
#include "windows/result/result_window.h"

namespace {

using qx::bench::Clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void PrintFigure(const char* what, const std::vector<double>& ms, const char* target) {
    std::printf("%s: median %.2f ms over %zu runs (fastest %.2f, slowest %.2f; target: %s)\n", what,
                Median(ms), ms.size(), *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()), target);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    qx::bench::BenchProgram program(argc, argv);
    qx::Controller& controller = *program.controller;
    QWidget* main = controller.mainWindow();
    main->findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("JOHN"));
    main->findChild<QLineEdit*>(QStringLiteral("txtMiddleName"))->setText(QStringLiteral("QUINCY"));
    main->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(QStringLiteral("PUBLIC"));
    auto* year = main->findChild<QComboBox*>(QStringLiteral("cboYear"));
    year->setCurrentIndex(year->findText(QStringLiteral("1986")));
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    QWidget* result = controller.resultWindow();
    auto* lifeChart =
        result != nullptr ? result->findChild<QPushButton*>(QStringLiteral("cmdLifeChart")) : nullptr;
    if (lifeChart == nullptr || !QTest::qWaitForWindowExposed(result)) {
        std::fputs("no result window with a Life Chart button on the display\n", stderr);
        return 1;
    }

    std::vector<double> opens;
    std::vector<double> pdfs;
    std::vector<double> switches;
    QTemporaryDir dir;
    const int warmUp = 2;
    for (int run = 0; run < warmUp + runs; ++run) {
        program.paints.arm(QStringLiteral("lifeChartWindow"));
        const Clock::time_point clicked = Clock::now();
        QTest::mouseClick(lifeChart, Qt::LeftButton);
        if (!qx::bench::WaitFor(program.paints) || controller.lifeChartWindows().isEmpty()) {
            std::fputs("the chart window was not painted within 10 s\n", stderr);
            return 1;
        }
        const double opened = Ms(program.paints.when() - clicked);
        qx::LifeChartWindow* window = controller.lifeChartWindows().back();
        const QString path = dir.filePath(QStringLiteral("chart-%1.pdf").arg(run));
        const Clock::time_point pdfStart = Clock::now();
        if (!window->savePdf(path)) {
            return 1;
        }
        const Clock::time_point pdfEnd = Clock::now();
        // To book rules and back: each switch until the chart has been painted again.
        std::vector<double> switchTimes;
        for (const qx::Rules& rules : {qx::kBookRules, qx::kProgramRules}) {
            program.paints.arm(QStringLiteral("lifeChartWindow"));
            const Clock::time_point switched = Clock::now();
            window->setRules(rules);
            if (!qx::bench::WaitFor(program.paints)) {
                std::fputs("the chart window was not painted again within 10 s\n", stderr);
                return 1;
            }
            switchTimes.push_back(Ms(program.paints.when() - switched));
        }
        if (run >= warmUp) {
            opens.push_back(opened);
            pdfs.push_back(Ms(pdfEnd - pdfStart));
            switches.insert(switches.end(), switchTimes.begin(), switchTimes.end());
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    PrintFigure("Life Chart clicked until the chart window is painted (Xvfb, xcb)", opens,
                "median under 16 ms");
    PrintFigure("PDF of the 100-year chart written", pdfs, "under 300 ms");
    PrintFigure("Rules of the open chart switched until it is painted again", switches, "under 16 ms");
    qx::bench::BenchProgram::finish();
}
