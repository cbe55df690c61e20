#include "app/controller.h"

#include <QApplication>
#include <QDir>
#include <QThread>
#include <chrono>
#include <random>

#include "app/promo_draw.h"
#include "windows/about/about_window.h"
#include "windows/chart/life_chart_window.h"
#include "windows/common/message_box.h"
#include "windows/common/person_name.h"
#include "windows/common/qt_text.h"
#include "windows/common/rules_settings.h"
#include "windows/exit/exit_window.h"
#include "windows/main/main_window.h"
#include "windows/people/people_window.h"
#include "windows/result/result_window.h"
#include "windows/rules/rules_window.h"

namespace qx {

namespace {
std::function<double()> clockSeededDraw() {
    auto engine = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// Shows a window, restored if it was minimised, in front and with the keyboard.
void BringForward(QWidget& window) {
    window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace

Controller::Controller(Options options)
    : m_clock(options.clock ? std::move(options.clock) : SystemClock()),
      m_draw(std::move(options.draw)),
      m_instance(std::move(options.instanceLockPath)),
      m_people(options.peoplePath, m_clock) {}

Controller::~Controller() {
    for (const QPointer<LifeChartWindow>& chart : m_charts) {
        delete chart.data();
    }
    delete m_peopleWindow.data();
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
    m_rules = LoadRules(m_settings);
    // A list of people that cannot be read is set aside for a new one only when the user says so.
    m_people.setAskToStartAnew([](const QString& question) {
        return MessageBox::show(QApplication::activeWindow(), QMessageBox::Question, question,
                                QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
    });
    // The main window; its load steps (the update reminder among them) run before it is shown.
    m_main = new MainWindow(m_settings, m_clock);
    m_main->setLetterRule(m_rules.letters);
    connect(m_main, &MainWindow::nextRequested, this, &Controller::showResult);
    connect(m_main, &MainWindow::aboutRequested, this, &Controller::showAbout);
    connect(m_main, &MainWindow::lifeChartRequested, this,
            [this] { showLifeChart(m_main->input(), m_main); });
    connect(m_main, &MainWindow::rulesRequested, this, [this] { showRules(m_main); });
    connect(m_main, &MainWindow::savePersonRequested, this, &Controller::savePerson);
    connect(m_main, &MainWindow::peopleRequested, this, &Controller::showPeople);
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

PeopleWindow* Controller::peopleWindow() const {
    return m_peopleWindow;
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
    m_resultInput = m_main->input();
    m_main->hide();
    // Only one result is ever on screen; a new one replaces it whole.
    delete m_result.data();
    m_result = new ResultWindow;
    connect(m_result, &ResultWindow::backRequested, this, &Controller::back);
    connect(m_result, &ResultWindow::closed, this, &Controller::showExitWindow);
    connect(m_result, &ResultWindow::lifeChartRequested, this,
            [this] { showLifeChart(m_resultInput, m_result); });
    m_result->show();
    reckonResult();
}

void Controller::reckonResult() {
    // Today is read now, not at start: a program left open over New Year (or a birthday) reckons with the
    // new age.
    const EssenceNumber number =
        ReckonNumber(m_resultInput.names(), m_resultInput.born, m_rules, ToDate(Today(m_clock)));
    m_result->ComposeResultText(number, m_rules);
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

void Controller::showLifeChart(const EssenceInput& input, QWidget* opener) {
    if (m_ending) {
        return;
    }
    m_charts.removeAll(nullptr);
    // One window per person: asking again brings the open one forward.
    for (const QPointer<LifeChartWindow>& open : m_charts) {
        if (open->input() == input) {
            BringForward(*open);
            return;
        }
    }
    auto* chart = new LifeChartWindow(input, m_rules, m_clock);
    connect(chart, &LifeChartWindow::rulesRequested, this, [this, chart] { showRules(chart); });
    m_charts << chart;
    chart->placeOver(opener);
    BringForward(*chart);
}

namespace {

EssenceInput InputOf(const Person& person) {
    return {Utf16(person.first), Utf16(person.middle), Utf16(person.last), ToDate(person.born)};
}

}  // namespace

void Controller::savePerson() {
    if (m_ending || !m_main) {
        return;
    }
    const EssenceInput input = m_main->input();
    Person person;
    person.first = FromUtf16(input.firstName);
    person.middle = FromUtf16(input.middleName);
    person.last = FromUtf16(input.lastName);
    person.born = QDate(static_cast<int>(input.born.year), input.born.month, input.born.day);
    const PeopleSave saved = m_people.save(person);
    if (saved.cancelled) {
        return;
    }
    if (!saved.done) {
        MessageBox::show(m_main, QMessageBox::Warning, saved.message);
        return;
    }
    if (!saved.movedAsideTo.isEmpty()) {
        MessageBox::show(m_main, QMessageBox::Information, saved.message);
    }
    // The person as the list keeps them: their names in the one form the file holds.
    const Person& kept = saved.saved;
    m_main->showNotice(
        QStringLiteral("Saved %1 to your people.").arg(FullName(kept.first, kept.middle, kept.last)));
    if (m_peopleWindow) {
        m_peopleWindow->reload(kept);
    }
}

void Controller::showPeople() {
    if (m_ending) {
        return;
    }
    if (m_peopleWindow) {
        BringForward(*m_peopleWindow);
        return;
    }
    m_peopleWindow = new PeopleWindow(m_people, m_rules, m_clock);
    connect(m_peopleWindow, &PeopleWindow::openRequested, this,
            [this](const Person& person) { openPerson(InputOf(person)); });
    connect(m_peopleWindow, &PeopleWindow::lifeChartRequested, this,
            [this](const Person& person) { showLifeChart(InputOf(person), m_peopleWindow); });
    m_peopleWindow->placeOver(m_main);
    BringForward(*m_peopleWindow);
}

void Controller::openPerson(const EssenceInput& input) {
    if (m_ending || !m_main || !m_main->setInput(input)) {
        return;
    }
    // The form is shown with the person in it: a result on screen goes, as by Back.
    if (m_result) {
        back();
    }
    BringForward(*m_main);
}

void Controller::showRules(QWidget* over) {
    if (m_ending) {
        return;
    }
    // On the heap: should the program end while the window is open, it goes with its parent.
    QPointer<RulesWindow> window = new RulesWindow(m_rules, over);
    const bool accepted = window->exec() == QDialog::Accepted;
    if (!window) {
        return;
    }
    const Rules chosen = window->rules();
    delete window.data();
    if (accepted && !m_ending) {
        setRules(chosen);
    }
}

void Controller::setRules(const Rules& rules) {
    if (!SaveRules(m_settings, rules)) {
        MessageBox::show(
            m_main, QMessageBox::Warning,
            QStringLiteral("The reckoning rules could not be kept in \"%1\". They hold until the "
                           "program ends.")
                .arg(QDir::toNativeSeparators(m_settings.fileName())));
    }
    if (rules == m_rules) {
        return;
    }
    m_rules = rules;
    if (m_main) {
        m_main->setLetterRule(rules.letters);
    }
    for (const QPointer<LifeChartWindow>& chart : m_charts) {
        if (chart) {
            chart->setRules(rules);
        }
    }
    if (m_peopleWindow) {
        m_peopleWindow->setRules(rules);
    }
    if (m_result) {
        m_result->clearResultText();
        reckonResult();
    }
}

void Controller::endProgram() {
    if (m_ending) {
        return;
    }
    m_ending = true;
    // This program's windows: another start in the same process (as in the tests) keeps its own.
    QList<QPointer<QWidget>> windows{m_result.data(), m_exit.data(), m_main.data(), m_peopleWindow.data()};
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
