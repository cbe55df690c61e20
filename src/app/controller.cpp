#include "app/controller.h"

#include <QApplication>
#include <QThread>
#include <chrono>
#include <random>

#include "app/promo_draw.h"
#include "essence/essence.h"
#include "windows/about/about_window.h"
#include "windows/chart/life_chart_window.h"
#include "windows/common/message_box.h"
#include "windows/common/qt_text.h"
#include "windows/exit/exit_window.h"
#include "windows/main/main_window.h"
#include "windows/result/result_window.h"

namespace qx {

namespace {
std::function<double()> clockSeededDraw() {
    auto engine = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

std::chrono::year_month_day ToYearMonthDay(QDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}
}  // namespace

Controller::Controller(Options options)
    : m_clock(options.clock ? std::move(options.clock) : SystemClock()),
      m_draw(std::move(options.draw)),
      m_instance(std::move(options.instanceLockPath)) {}

Controller::~Controller() {
    for (const QPointer<LifeChartWindow>& chart : m_charts) {
        delete chart.data();
    }
    delete m_result.data();
    delete m_exit.data();
    delete m_main.data();
}

bool Controller::start() {
    // One instance per user. A second start says so above every window of the first one (its exit window
    // stays on top) and ends. When no lock can be made at all the program runs without the rule.
    if (m_instance.acquire() == SingleInstance::Result::HeldByAnother) {
        MessageBox::show(nullptr, QMessageBox::Information, QStringLiteral("Application is already running"),
                         QMessageBox::Ok, MessageOptions{.stayOnTop = true});
        endProgram();
        return false;
    }
    // Every start draws differently.
    if (!m_draw) {
        m_draw = clockSeededDraw();
    }
    // The main window; its load steps (the update reminder among them) run before it is shown.
    m_main = new MainWindow(m_settings, m_clock);
    connect(m_main, &MainWindow::nextRequested, this, &Controller::showResult);
    connect(m_main, &MainWindow::aboutRequested, this, &Controller::showAbout);
    connect(m_main, &MainWindow::lifeChartRequested, this, [this] { showLifeChart(m_main->input()); });
    connect(m_main, &MainWindow::closed, this, &Controller::showExitWindow);
    m_main->show();
    // One of the two promotional labels to the front, drawn.
    switch (FrontLabelFor(PromoDrawNumber(draw()))) {
        case FrontLabel::CoBrand:
            m_main->bringPromoLabelToFront(MainWindow::PromoLabel::CoBrand);
            break;
        case FrontLabel::FullBrand:
            m_main->bringPromoLabelToFront(MainWindow::PromoLabel::FullBrand);
            break;
        case FrontLabel::Unchanged:
            break;
    }
    return true;
}

MainWindow* Controller::mainWindow() const {
    return m_main;
}

ResultWindow* Controller::resultWindow() const {
    return m_result;
}

ExitWindow* Controller::exitWindow() const {
    return m_exit;
}

QList<LifeChartWindow*> Controller::lifeChartWindows() const {
    QList<LifeChartWindow*> open;
    for (const QPointer<LifeChartWindow>& chart : m_charts) {
        if (chart) {
            open << chart.data();
        }
    }
    return open;
}

double Controller::draw() {
    if (!m_draw) {
        m_draw = clockSeededDraw();
    }
    return m_draw();
}

void Controller::showResult() {
    if (m_ending || !m_main) {
        return;
    }
    const EssenceInput input = m_main->input();
    m_resultInput = input;
    m_main->hide();
    // Only one result is ever on screen; a new one replaces it whole.
    delete m_result.data();
    m_result = new ResultWindow;
    connect(m_result, &ResultWindow::backRequested, this, &Controller::back);
    connect(m_result, &ResultWindow::closed, this, &Controller::showExitWindow);
    connect(m_result, &ResultWindow::lifeChartRequested, this, [this] { showLifeChart(m_resultInput); });
    m_result->show();
    // Today is read now, not at start: a program left open over New Year reckons with the new age.
    const EssenceNumber number = ComputeEssenceCycleNumber(
        Utf16View(input.firstName), Utf16View(input.middleName), Utf16View(input.lastName),
        Utf16View(input.birthYear), ToYearMonthDay(m_clock()));
    m_result->ComposeResultText(number);
}

void Controller::back() {
    if (m_ending) {
        return;
    }
    // The exit window is loaded, as after the closing steps, but never shown on the way back.
    loadExitWindow();
    if (m_result) {
        m_result->dismiss();
    }
    if (m_main) {
        m_main->show();
    }
}

ExitWindow* Controller::loadExitWindow() {
    if (!m_exit) {
        m_exit = new ExitWindow(draw());
        connect(m_exit, &ExitWindow::exitRequested, this, &Controller::endProgram);
    }
    return m_exit;
}

void Controller::showExitWindow() {
    // While the program ends, the closing windows must not bring up new ones.
    if (m_ending) {
        return;
    }
    loadExitWindow()->show();
}

void Controller::showAbout() {
    if (m_ending) {
        return;
    }
    // On the heap: should the program end while the box is open, it is deleted with the other windows.
    QPointer<AboutWindow> about = new AboutWindow(m_main);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

void Controller::showLifeChart(const EssenceInput& input) {
    if (m_ending) {
        return;
    }
    // The birth year comes from the checked list of years, so it is always a number.
    const LifeChartInput chartInput{input.firstName, input.middleName, input.lastName,
                                    input.birthYear.toInt()};
    auto* chart = new LifeChartWindow(chartInput, m_clock());
    m_charts.removeAll(nullptr);
    m_charts << chart;
    chart->show();
    chart->raise();
    chart->activateWindow();
}

void Controller::endProgram() {
    if (m_ending) {
        return;
    }
    m_ending = true;
    // This program's windows: another start in the same process (as in the tests) keeps its own.
    QList<QPointer<QWidget>> windows{m_result.data(), m_exit.data(), m_main.data()};
    for (const QPointer<LifeChartWindow>& chart : m_charts) {
        windows << chart.data();
    }
    // Each window runs its own closing steps; a window closing from inside this call is left to finish.
    for (const QPointer<QWidget>& w : windows) {
        if (w) {
            w->close();
        }
    }
    // Deleted once control is back in the event loop (or when it has ended): this may run inside a window's
    // own handler.
    for (const QPointer<QWidget>& w : windows) {
        if (w) {
            w->deleteLater();
        }
    }
    // Ends the event loop; with none running yet (a second instance refused before it started), main() sees
    // ending() and returns at once.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

}  // namespace qx
