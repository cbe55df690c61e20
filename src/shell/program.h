#pragma once
// The hidden start-up object: runs the start-up sequence, knows the program's windows and ends the program.

#include <QDate>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QLockFile;
class QSettings;
class QWidget;

namespace qx {

class MainWindow;
class ExitWindow;

// Brings one of the two overlapping promotional labels of the main window ("lblCobrand", "lblFullBrand") to
// the front, chosen by the draw r in [0, 1): n = r * 6 + 1 rounded half to even; 1, 3, 5 bring lblCobrand to
// the front, 2, 4, 6 lblFullBrand, 7 leaves the stacking as it is. Returns n.
int CoBrand_Randomize(QWidget& mainWindow, double r);

class Program : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Today's date; invalid means the system clock's date at construction.
        QDate today;
        // Uniform draws in [0, 1); empty means a generator seeded from the clock.
        std::function<double()> draw;
        // Path of the single-instance lock file; empty means one in the per-user runtime folder (or, when
        // that cannot be written, in the temporary folder).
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
    // The program's icon in all its sizes, for the windows that draw it; made when first asked for.
    QIcon programIcon() const;

    MainWindow* mainWindow() const;
    void showMainWindow();

    ExitWindow* exitWindow() const;
    // Creates the exit window when needed (its load steps run then, once) and shows it, not modal, without
    // taking the focus. Does nothing once the program is ending.
    void showExitWindow();
    // Hides the exit window; it stays loaded. It is left on screen when no other window of the program would
    // be visible, so that the program never runs on without a window.
    void hideExitWindow();

    // The closing steps of the main and the result window: the exit window comes up (not while the program
    // ends) and the start-up object steps back.
    void runClosingSteps();

    // The start-up object is never shown, so hiding it changes nothing; kept as the one place that does it.
    void hideStartup() {}

    // Shows the About window modally over the given window.
    void showAbout(QWidget* parent);

    // Closes every window of the program (their own closing steps included), deletes them and ends the event
    // loop with exit code 0. Safe to call again from inside a closing window.
    void endProgram();
    bool ending() const { return m_ending; }

    // The lock file that holds this instance, or an empty string when none could be made.
    QString instanceLockPath() const;

private:
    enum class InstanceLock { Acquired, HeldByAnother, Unavailable };
    InstanceLock acquireInstanceLock();

    Options m_options;
    QDate m_today;
    std::function<double()> m_draw;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockPath;
    mutable QIcon m_icon;
    QPointer<MainWindow> m_main;
    QPointer<ExitWindow> m_exit;
    bool m_ending = false;
};

}  // namespace qx
