// Time from a click on Next until the result window has been painted, over many rounds of Next and Back, in
// the real program's windows on a real display (run under Xvfb; the platform is forced to xcb).
//
// Usage: bench_next [ROUNDS]

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "window_bench.h"

namespace {

using qx::bench::Clock;

// Returns the first visible top-level widget with this object name, or nullptr when none is shown,
// so a hidden result window is not found.
QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// Interpolates linearly between the two nearest sorted values; with 5 values and p = 0.9, at =
// 3.6, so the result is v[3] + 0.6 × (v[4] − v[3]). Needs at least one value, which the rounds
// always give.
double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // Clamped so that p = 1.0, where below is already the last index, reads no further than the
    // end.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

}  // namespace

int main(int argc, char* argv[]) {
    // A missing or non-numeric count still gives at least one measured round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    qx::bench::BenchProgram program(argc, argv);
    QWidget* main = program.controller->mainWindow();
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

    std::vector<double> ms;
    // The first five rounds warm caches and are timed but not kept.
    const int warmUp = 5;
    for (int round = 0; round < warmUp + rounds; ++round) {
        // Armed before the click so the paint the click causes cannot be missed.
        program.paints.arm(QStringLiteral("resultWindow"));
        const auto clicked = Clock::now();
        QTest::mouseClick(next, Qt::LeftButton);
        if (!qx::bench::WaitFor(program.paints)) {
            std::fputs("the result window was not painted\n", stderr);
            return 1;
        }
        if (round >= warmUp) {
            // Measured up to the flush the watch notes, not up to the end of the click.
            ms.push_back(std::chrono::duration<double, std::milli>(program.paints.when() - clicked).count());
        }
        QWidget* result = TopLevel(QStringLiteral("resultWindow"));
        auto* back = result != nullptr ? result->findChild<QPushButton*>(QStringLiteral("cmdBack")) : nullptr;
        if (back == nullptr) {
            std::fputs("no result window with a Back button\n", stderr);
            return 1;
        }
        // Waiting for the main window to be painted again means each round starts from the same
        // shown state.
        program.paints.arm(QStringLiteral("mainWindow"));
        QTest::mouseClick(back, Qt::LeftButton);
        if (!qx::bench::WaitFor(program.paints)) {
            std::fputs("the main window was not painted again\n", stderr);
            return 1;
        }
    }
    std::printf("Next until the result window is painted (Xvfb, xcb), %d rounds:\n", rounds);
    // Percentiles 0 and 1 are the fastest and slowest values.
    std::printf(
        "  median %.2f ms, 90th percentile %.2f ms, fastest %.2f ms, slowest %.2f ms (target: median under "
        "16 ms)\n",
        Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 0.0), Percentile(ms, 1.0));
    qx::bench::BenchProgram::finish();
}
