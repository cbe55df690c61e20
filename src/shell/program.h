#pragma once
// The hidden start-up object: runs the start-up sequence, knows the program's windows and ends the program.

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QSettings;
class QWidget;

namespace qx {

class MainWindow;
class ExitWindow;

class Program : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Today's date; invalid means the system clock's date at construction.
        QDate today;
        // Uniform draws in [0, 1); empty means a generator seeded from the clock.
        std::function<double()> draw;
        // Path of the single-instance lock file; empty means one in the per-user runtime folder.
        QString instanceLockPath;
    };

    explicit Program(Options options = {});
    ~Program() override;

    // The start-up sequence. Returns false when another instance is running: the user was told and the
    // program has ended; no main window was created.
    bool start();

    QDate today() const { return m_today; }
    double draw();
    // The per-user settings store of the program (application name = the executable's base name).
    QSettings& settings();

    MainWindow* mainWindow() const;
    void showMainWindow();

    ExitWindow* exitWindow() const;
    // Creates the exit window when needed and shows it without taking the focus.
    void showExitWindow();
    void hideExitWindow();

    // The start-up object is never shown, so hiding it changes nothing; kept as the one place that does it.
    void hideStartup() {}

    // Shows the About window modally over the given window.
    void showAbout(QWidget* parent);

    // Closes every window of the program (their own closing steps included) and ends the event loop with
    // exit code 0. Safe to call again from inside a closing window.
    void endProgram();
    bool ending() const { return m_ending; }

private:
    Options m_options;
    QDate m_today;
    std::function<double()> m_draw;
    std::unique_ptr<QSettings> m_settings;
    QPointer<MainWindow> m_main;
    QPointer<ExitWindow> m_exit;
    bool m_ending = false;
};

}  // namespace qx
