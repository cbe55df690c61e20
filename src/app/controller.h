#pragma once
// The program itself: starts it (single instance, the main window, the promotional draw), wires the windows'
// signals to one another and ends it. The windows know nothing of it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

#include "app/single_instance.h"
#include "clock/clock.h"
#include "essence/reckoning.h"
#include "people/people_file.h"

class QWidget;

namespace qx {

class AboutWindow;
class ExitWindow;
class LifeChartWindow;
class MainWindow;
class PeopleWindow;
class ResultWindow;

class Controller : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The moment now, asked at each use; empty means the system clock.
        Clock clock;
        // Uniform draws in [0, 1); empty means a generator seeded from the clock.
        std::function<double()> draw;
        // Path of the single-instance lock file; empty means the per-user default (see SingleInstance).
        QString instanceLockPath;
        // Path of the people file; empty means people.json in the per-user data folder.
        QString peoplePath;
    };

    explicit Controller(Options options = {});
    ~Controller() override;

    // The start-up sequence. Returns false when another instance is running: the user was told and the
    // program has ended; no main window was created.
    bool start();

    // Closes every window of the program, deletes them and ends the event loop with exit code 0. Safe to
    // call again from inside a closing window.
    void endProgram();
    bool ending() const { return m_ending; }

    // The program's settings: the application's own per-user store.
    QSettings& settings() { return m_settings; }
    QString instanceLockPath() const { return m_instance.lockPath(); }

    MainWindow* mainWindow() const;
    ResultWindow* resultWindow() const;
    ExitWindow* exitWindow() const;
    // The life chart windows open now, oldest first.
    QList<LifeChartWindow*> lifeChartWindows() const;
    // The People window, while it is open.
    PeopleWindow* peopleWindow() const;

    // The rules every reckoning follows: read from the settings at start, changed in the rules window.
    const Rules& rules() const { return m_rules; }
    // Keeps new rules in the settings and reckons again whatever is on screen: the result and every chart.
    void setRules(const Rules& rules);

private:
    double draw();
    void showResult();
    void back();
    // The closing steps of the main and the result window: the exit window comes up.
    void showExitWindow();
    // The exit window is made (its load steps run then, once) but not shown.
    ExitWindow* loadExitWindow();
    void showAbout();
    // Opens a life chart window for the input over the window that asked, or raises the one already open for
    // it; it lives until it is closed and leaves the others alone.
    void showLifeChart(const EssenceInput& input, QWidget* opener);
    // The rules window, modal over the window that asked; OK takes the rules chosen.
    void showRules(QWidget* over);
    void reckonResult();
    // File, Save Person: the form's person into the people file.
    void savePerson();
    // File, People: the list of people, raised when it is open.
    void showPeople();
    // Open in the People window: the person into the form.
    void openPerson(const EssenceInput& input);

    Clock m_clock;
    std::function<double()> m_draw;
    SingleInstance m_instance;
    QSettings m_settings;
    QPointer<MainWindow> m_main;
    QPointer<ResultWindow> m_result;
    QPointer<ExitWindow> m_exit;
    QList<QPointer<LifeChartWindow>> m_charts;
    // The input behind the result on screen, for its Life Chart button.
    EssenceInput m_resultInput;
    Rules m_rules;
    PeopleFile m_people;
    QPointer<PeopleWindow> m_peopleWindow;
    bool m_ending = false;
};

}  // namespace qx
