// The start-up sequence, the single-instance rule, the promotional-label draw and the end of the program.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <algorithm>

#include "resources/app_icon.h"
#include "shell/exit_window.h"
#include "shell/program.h"
#include "support/recorders.h"
#include "windows/main/main_window.h"
#include "windows/result/result_window.h"

using namespace qx;
using namespace qx::test;

namespace {

// Two labels in one rectangle, like the main window's promotional pair.
struct BrandFixture {
    // Creates the other label first and the named one last, so the named label starts on top. Any
    // name other than "lblCobrand" puts lblCobrand behind it.
    explicit BrandFixture(const QString& initiallyInFront) {
        window.resize(400, 100);
        const QString second = initiallyInFront == QLatin1String("lblCobrand")
                                   ? QStringLiteral("lblFullBrand")
                                   : QStringLiteral("lblCobrand");
        // The one made last is in front.
        for (const QString& name : {second, initiallyInFront}) {
            auto* label = new QLabel(name, &window);
            label->setObjectName(name);
            // Both labels get the same rectangle, so they overlap completely. The probe point
            // (150, 30) in front() lies inside both, because x runs from 8 to 308 and y from 16 to
            // 57.
            label->setGeometry(8, 16, 300, 41);
            // Paints each label's background opaquely, so the label in front hides the one behind
            // it on screen as well as for childAt.
            label->setAutoFillBackground(true);
        }
    }
    // childAt returns the topmost child under the point, so the result names whichever label is
    // stacked in front. It gives an empty string when nothing is there.
    QString front() const {
        const QWidget* w = window.childAt(QPoint(150, 30));
        return w ? w->objectName() : QString();
    }
    QWidget window;
};

// Only windows that are shown count. Windows that still exist but are hidden are left out, which
// lets the tests tell "loaded" from "on screen".
QWidgetList visibleWindows() {
    QWidgetList out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            out << w;
        }
    }
    return out;
}

// Delivers pending deleteLater events without running the event loop, so windows closed with
// deletion are really gone before the next check.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One day for every start of these tests, so that the update reminder asks only when a test wants it to.
const QDate kToday(2024, 6, 1);

// The draw function returns the same value on every call, so the drawn label is predictable. An
// empty lock path lets the program choose its own location.
Program::Options options(const QString& lockPath, double draw = 0.5) {
    return {kToday, [draw] { return draw; }, lockPath};
}

}  // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The settings and every lock file of these tests live in this directory, so nothing can
        // run without it.
        QVERIFY(m_dir.isValid());
        // Settings of these tests only, empty at the start.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
    }

    // Each test starts with a hook that answers and counts any box no recorder catches. A test
    // that forgets a MessageRecorder then fails in cleanup() instead of hanging.
    void init() { UnexpectedMessages::expectNone(); }

    void cleanup() {
        // Every test leaves no window behind for the next.
        flushDeletes();
        // Collects guarded pointers before deleting anything. Deleting one window may delete
        // another top-level window it owns; that pointer then reads null, and deleting null does
        // nothing.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            left << w;
        }
        for (const QPointer<QWidget>& w : left) {
            delete w.data();
        }
        // takeUnexpected also removes the hook and resets the count, so the next test's init()
        // starts from zero.
        QCOMPARE(UnexpectedMessages::takeUnexpected(), 0);
    }

    // Every row runs from both starting stackings. The expected front follows from n: 1, 3 and 5
    // bring lblCobrand forward, 2, 4 and 6 bring lblFullBrand forward, and 7 keeps the starting
    // front.
    void coBrandFrontLabel_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("initialFront");
        QTest::addColumn<QString>("front");

        struct Row {
            const char* tag;
            double r;
            int n;
        };
        // n = round(r * 6 + 1), exactly halfway to the even integer.
        const Row rows[] = {
            {"r=0 -> 1", 0.0, 1},           {"r=0.05 -> 1.3 -> 1", 0.05, 1},
            {"r=0.1 -> 1.6 -> 2", 0.1, 2},  {"r=0.25 -> 2.5 -> 2", 0.25, 2},
            {"r=0.4 -> 3.4 -> 3", 0.4, 3},  {"r=0.5 -> 4", 0.5, 4},
            {"r=0.6 -> 4.6 -> 5", 0.6, 5},  {"r=0.75 -> 5.5 -> 6", 0.75, 6},
            {"r=0.9 -> 6.4 -> 6", 0.9, 6},  {"r=0.95 -> 6.7 -> 7", 0.95, 7},
            {"r=0.99999 -> 7", 0.99999, 7},
        };
        for (const QString& initial : {QStringLiteral("lblCobrand"), QStringLiteral("lblFullBrand")}) {
            for (const Row& row : rows) {
                QString front = initial;  // 7 leaves the stacking as it was
                // n = 7 is odd but is excluded here, so it falls through to the starting value.
                if (row.n % 2 == 1 && row.n != 7) {
                    front = QStringLiteral("lblCobrand");
                } else if (row.n % 2 == 0) {
                    front = QStringLiteral("lblFullBrand");
                }
                QTest::addRow("%s, %s in front", row.tag, qPrintable(initial))
                    << row.r << row.n << initial << front;
            }
        }
    }
    // Checks the starting front first, so a wrong result cannot come from the fixture itself. Then
    // one call must return the row's n and leave the expected label on top.
    void coBrandFrontLabel() {
        QFETCH(double, r);
        QFETCH(int, n);
        QFETCH(QString, initialFront);
        QFETCH(QString, front);

        BrandFixture fixture(initialFront);
        QCOMPARE(fixture.front(), initialFront);
        QList<QRect> before;
        for (QLabel* l : fixture.window.findChildren<QLabel*>()) {
            before << l->geometry();
        }

        QCOMPARE(CoBrand_Randomize(fixture.window, r), n);
        QCOMPARE(fixture.front(), front);
        // Only the stacking changes: place, size and text stay.
        QList<QRect> after;
        for (QLabel* l : fixture.window.findChildren<QLabel*>()) {
            after << l->geometry();
            // The fixture set each text equal to its object name, so this shows the call left the
            // texts untouched.
            QCOMPARE(l->text(), l->objectName());
        }
        QCOMPARE(after, before);
    }

    // Draws sit at (i + 0.5) / 1200, the midpoints of 1200 equal slices. The boundaries r = k/12
    // fall between draws, so no draw lands on a tie. n = 1 needs r*6+1 < 1.5, that is r < 1/12:
    // 100 draws.
    void coBrandDrawShares() {
        // Evenly spread draws: n = 1 and n = 7 take a twelfth each, n = 2..6 a sixth each.
        constexpr int kDraws = 1200;
        QMap<int, int> count;
        // A widget without the labels. Only the returned numbers are counted here.
        QWidget empty;
        for (int i = 0; i < kDraws; ++i) {
            ++count[CoBrand_Randomize(empty, (i + 0.5) / kDraws)];
        }
        QCOMPARE(count.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(count[1], 100);
        QCOMPARE(count[7], 100);
        for (int n = 2; n <= 6; ++n) {
            QCOMPARE(count[n], 200);
        }
        // Out-of-range draws still give a number the rule knows.
        QCOMPARE(CoBrand_Randomize(empty, 1.0), 7);
        // -0.5 * 6 + 1 gives -2, yet the result is 1, so low values are held at 1. A NaN draw also
        // gives 1.
        QCOMPARE(CoBrand_Randomize(empty, -0.5), 1);
        QCOMPARE(CoBrand_Randomize(empty, std::nan("")), 1);
    }

    void startShowsOnlyTheMainWindowThenDraws() {
        MessageRecorder boxes;
        bool mainShownWhenDrawn = false;
        int draws = 0;
        Program* self = nullptr;
        // The lambda is built before the program exists, so it reaches it through self, which is
        // set right after construction. The draw is only called inside start(), by which time self
        // is valid.
        Program program({kToday,
                         [&] {
                             ++draws;
                             mainShownWhenDrawn = self->mainWindow() && self->mainWindow()->isVisible();
                             // 0.1 gives 0.1 * 6 + 1 = 1.6, which rounds to n = 2.
                             return 0.1;
                         },
                         m_dir.filePath("a.lock")});
        self = &program;
        QVERIFY(program.start());
        QCOMPARE(program.objectName(), QStringLiteral("frmStartup"));
        QVERIFY(program.mainWindow());
        QCOMPARE(program.mainWindow()->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(visibleWindows(), QWidgetList{program.mainWindow()});
        QCOMPARE(draws, 1);
        // Shows the draw happens only after the main window is already visible.
        QVERIFY(mainShownWhenDrawn);
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(!program.exitWindow());
        QCOMPARE(program.instanceLockPath(), m_dir.filePath("a.lock"));
    }

    void reminderAsksWithTheLockHeldBeforeTheMainWindowShows() {
        // The stored date lies 20 days back: the main window's load asks its question.
        {
            Program probe(options(QString()));
            probe.settings().setValue(QStringLiteral("Settings/Duration"),
                                      kToday.addDays(-20).toString(Qt::ISODate));
            probe.settings().sync();
        }
        const QString lockPath = m_dir.filePath("order.lock");
        int draws = 0;
        QStringList seen;
        // A separate QLockFile tries the lock without waiting. It fails with LockFailedError only
        // while some other holder has the lock, so that failure means "held". Answering No
        // declines the reminder.
        MessageBox::setHook([&](const MessageRequest&) {
            QLockFile probe(lockPath);
            const bool lockHeld = !probe.tryLock(0) && probe.error() == QLockFile::LockFailedError;
            seen << QStringLiteral("question: lock %1, %2 windows shown, %3 draws")
                        .arg(lockHeld ? "held" : "free")
                        .arg(visibleWindows().size())
                        .arg(draws);
            return QMessageBox::No;
        });
        Program program({kToday,
                         [&] {
                             ++draws;
                             return 0.5;
                         },
                         lockPath});
        QVERIFY(program.start());
        // At the moment of the question the lock is already taken, no window is shown yet, and the
        // draw has not run. So the order is: lock, main window load (with its question), show,
        // draw.
        QCOMPARE(seen, QStringList{"question: lock held, 0 windows shown, 0 draws"});
        QCOMPARE(visibleWindows(), QWidgetList{program.mainWindow()});
        QCOMPARE(draws, 1);
    }

    void startPutsTheDrawnLabelInFront_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("front");
        QTest::newRow("n = 1") << 0.0 << "lblCobrand";
        QTest::newRow("n = 2 (2.5 to even)") << 0.25 << "lblFullBrand";
        QTest::newRow("n = 5") << 0.6 << "lblCobrand";
        QTest::newRow("n = 6 (5.5 to even)") << 0.75 << "lblFullBrand";
    }
    // Asks the label's parent which child lies at the label's own center. The answer must be the
    // label itself, so the drawn label is on top after a full start.
    void startPutsTheDrawnLabelInFront() {
        QFETCH(double, r);
        QFETCH(QString, front);
        Program program(options(m_dir.filePath("front.lock"), r));
        QVERIFY(program.start());
        auto* shown = program.mainWindow()->findChild<QWidget*>(front);
        QVERIFY(shown);
        const QWidget* at = shown->parentWidget()->childAt(shown->geometry().center());
        QCOMPARE(at ? at->objectName() : QString(), front);
    }

    // The draws give n = 7, 1, 7, 2, 7 in turn. Every Program is destroyed at the end of its loop
    // pass, so the same lock path can be reused by the next start.
    void layoutStackingStaysOnSeven() {
        QStringList fronts;
        for (double r : {0.95, 0.0, 0.95, 0.25, 0.95}) {
            Program program(options(m_dir.filePath("seven.lock"), r));
            QVERIFY(program.start());
            auto* label = program.mainWindow()->findChild<QWidget*>(QStringLiteral("lblCobrand"));
            const QWidget* at = label->parentWidget()->childAt(label->geometry().center());
            fronts << at->objectName();
        }
        // Each start builds its window afresh: a draw of 7 always shows the layout's own front label.
        QCOMPARE(fronts[0], fronts[2]);
        QCOMPARE(fronts[2], fronts[4]);
        QCOMPARE(fronts[1], QStringLiteral("lblCobrand"));
        QCOMPARE(fronts[3], QStringLiteral("lblFullBrand"));
    }

    void closingTheMainWindowKeepsTheProgramRunningUntilExit() {
        // The event loop runs as in the program, with Qt ending it when the last window closes.
        QApplication::setQuitOnLastWindowClosed(true);
        Program program(options(m_dir.filePath("loop.lock")));
        QVERIFY(program.start());
        QPointer<MainWindow> mainWindow = program.mainWindow();
        bool exitShownAlone = false;
        // Closes the main window only once the event loop is running, as a user click would.
        QTimer::singleShot(0, [&] { mainWindow->close(); });
        QTimer::singleShot(300, [&] {
            // The loop still runs, with the exit window as the only window on screen.
            exitShownAlone = program.exitWindow() && visibleWindows() == QWidgetList{program.exitWindow()};
            if (program.exitWindow()) {
                QTest::mouseClick(program.exitWindow()->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                                  Qt::LeftButton);
            }
        });
        // Ends the loop with code 99 after five seconds, so a window that never closes fails the
        // test instead of hanging the run.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        const int code = QCoreApplication::exec();
        // Code 0 means the loop ended by the last window closing, not by the guard.
        QCOMPARE(code, 0);
        QVERIFY(exitShownAlone);
        QVERIFY(program.ending());
        // After the loop no top-level widget survives, so every window the program made has been
        // deleted.
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
    }

    void closingTheResultWindowShowsTheExitWindowAndBackHidesIt() {
        QApplication::setQuitOnLastWindowClosed(true);
        Program program(options(m_dir.filePath("result.lock")));
        QVERIFY(program.start());
        MainWindow* mainWindow = program.mainWindow();
        // Both name fields are filled before Next is clicked, so the result window opens.
        mainWindow->findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("ANN"));
        mainWindow->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(QStringLiteral("LEE"));
        QStringList steps;
        const auto next = [&] {
            QTest::mouseClick(mainWindow->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
            return mainWindow->resultWindow();
        };
        // The names of the shown windows are sorted and joined with '+', so the check does not
        // depend on window order.
        const auto state = [&] {
            QStringList shown;
            for (QWidget* w : visibleWindows()) {
                shown << w->objectName();
            }
            shown.sort();
            return shown.join('+');
        };
        QTimer::singleShot(0, [&] {
            // Back: the main window again, and the exit window (shown by the closing) hidden, still loaded.
            QPointer<QWidget> result = next();
            steps << state();
            QTest::mouseClick(result->findChild<QPushButton*>(QStringLiteral("cmdback")), Qt::LeftButton);
            steps << state() + (program.exitWindow() ? " (exit window loaded)" : "");
            // Closing the result window: the exit window alone.
            result = next();
            // Captures result by value. The outer lambda and its local are gone by the time this
            // timer fires.
            QTimer::singleShot(0, [&, result] {
                result->close();
                // The 300 ms wait leaves time for the exit window to appear after the result
                // window closes. Closing the exit window then ends the loop.
                QTimer::singleShot(300, [&] {
                    steps << state();
                    program.exitWindow()->close();
                });
            });
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        // frmEssenceNo is the result window and frmNagScreen2 the exit window. Only the result
        // window is visible after Next, and the exit window stays loaded but hidden after Back.
        QCOMPARE(steps, (QStringList{"frmEssenceNo", "frmMain (exit window loaded)", "frmNagScreen2"}));
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
    }

    void secondInstanceIsRefused_data() {
        QTest::addColumn<bool>("otherProcess");
        QTest::newRow("held by another process") << true;
        QTest::newRow("held by another start in this process") << false;
    }
    // What a request asks for is what the box shown does.
    void stayOnTopReachesTheBox_data() {
        QTest::addColumn<bool>("stayOnTop");
        QTest::newRow("ordinary box") << false;
        QTest::newRow("box on top") << true;
    }
    // Removing the hook lets a real QMessageBox appear. The zero timer fires inside the box's own
    // modal loop, reads the flags of the box on screen, and presses Return so that Ok answers it.
    void stayOnTopReachesTheBox() {
        QFETCH(bool, stayOnTop);
        MessageBox::clearHook();
        Qt::WindowFlags shownFlags;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            shownFlags = box->windowFlags();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(MessageBox::show(nullptr, QMessageBox::Information,
                                  QStringLiteral("Application is already running"), QMessageBox::Ok,
                                  MessageOptions{.stayOnTop = stayOnTop}),
                 QMessageBox::Ok);
        // The stay-on-top flag must follow the request exactly, both when asked for and when not.
        QCOMPARE(bool(shownFlags & Qt::WindowStaysOnTopHint), stayOnTop);
    }

    void secondInstanceIsRefused() {
        QFETCH(bool, otherProcess);
        const QString lockPath = m_dir.filePath("b.lock");
        QProcess holder;
        std::unique_ptr<Program> first;
        if (otherProcess) {
            // The lock is held either by a separate helper process or by a first Program started
            // in this process.
            startHolder(holder, lockPath);
        } else {
            first = std::make_unique<Program>(options(lockPath));
            QVERIFY(first->start());
        }

        MessageRecorder boxes;
        Program second(options(lockPath));
        // The refused start shows exactly one information box with only an Ok button, and it must
        // be on top.
        QVERIFY(!second.start());
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(boxes.requests[0].title, QStringLiteral("QX Ririvoz Idazi Vividu"));
        QCOMPARE(boxes.requests[0].icon, QMessageBox::Information);
        QCOMPARE(boxes.requests[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The first instance's exit window stays on top; the refusal must not hide beneath it.
        QVERIFY(boxes.requests[0].stayOnTop);
        // A refused start ends at once and never builds a main window.
        QVERIFY(second.ending());
        QVERIFY(!second.mainWindow());
        flushDeletes();

        if (otherProcess) {
            // The refusal leaves the other holder running and does not take its lock.
            QCOMPARE(holder.state(), QProcess::Running);
            stopHolder(holder);
        } else {
            // The second start's refusal does not end the first program.
            QVERIFY(!first->ending());
            first.reset();
            // Its end frees the rule for the next start.
            Program third(options(lockPath));
            QVERIFY(third.start());
        }
    }

    void crashedInstanceDoesNotBlock_data() {
        QTest::addColumn<bool>("killHolder");
        QTest::newRow("holder killed with SIGKILL") << true;
        QTest::newRow("lock file naming a dead process") << false;
    }
    // Both cases leave a lock file whose owner is gone. A SIGKILL gives the holder no chance to
    // remove its file; the other case writes such a file by hand.
    void crashedInstanceDoesNotBlock() {
        QFETCH(bool, killHolder);
        const QString lockPath = m_dir.filePath("c.lock");
        if (killHolder) {
            QProcess holder;
            startHolder(holder, lockPath);
            holder.kill();
            QVERIFY(holder.waitForFinished(5000));
        } else {
            // A process that has come and gone leaves its number free.
            QProcess gone;
            gone.start(QStringLiteral("/bin/true"));
            QVERIFY(gone.waitForFinished(5000));
            // processId() reads 0 once a process has finished. In that case the fixed number
            // 999999 is written as the owner instead.
            const qint64 pid = gone.processId() > 0 ? gone.processId() : 0;
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const qint64 deadPid = pid > 0 ? pid : 999999;
            // The file records an owner number, this program's name and this host's name, one per
            // line.
            file.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() +
                       "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            file.close();
        }
        // Makes sure the start below really meets an existing lock file.
        QVERIFY(QFile::exists(lockPath));

        MessageRecorder boxes;
        Program program(options(lockPath));
        // The program takes over the abandoned lock: it shows no box and shows its main window.
        QVERIFY(program.start());
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(program.mainWindow() && program.mainWindow()->isVisible());
        QLockFile probe(lockPath);
        // Another attempt on the same path now fails with LockFailedError, so the lock belongs to
        // the new program.
        QVERIFY(!probe.tryLock(0));
        QCOMPARE(probe.error(), QLockFile::LockFailedError);
    }

    void lockFallsBackToTemporaryFolder() {
        // A runtime folder that cannot be made: below a plain file.
        QTemporaryFile plain;
        QVERIFY(plain.open());
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", (plain.fileName() + "/runtime").toLocal8Bit());
        MessageRecorder boxes;
        const QRegularExpression runtimeError(QStringLiteral("error creating runtime directory"));
        // Qt's critical message about the runtime directory is declared twice, so both messages
        // are expected and do not fail the test.
        QTest::ignoreMessage(QtCriticalMsg, runtimeError);
        QTest::ignoreMessage(QtCriticalMsg, runtimeError);
        Program program(options(QString()));
        const bool started = program.start();
        // The variable is restored before any QVERIFY can return early from the test. Otherwise
        // later tests would inherit the broken runtime directory.
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(started);
        // The lock lands directly in the temporary folder. The path is printed on failure.
        QVERIFY2(program.instanceLockPath().startsWith(QDir::tempPath() + '/'),
                 qPrintable(program.instanceLockPath()));
        QVERIFY(QFile::exists(program.instanceLockPath()));

        // The rule holds there as well.
        qputenv("XDG_RUNTIME_DIR", (plain.fileName() + "/runtime").toLocal8Bit());
        Program second(options(QString()));
        const bool secondStarted = second.start();
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(!secondStarted);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Application is already running")});
    }

    void lockInRuntimeFolderByDefault() {
        MessageRecorder boxes;
        Program program(options(QString()));
        QVERIFY(program.start());
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(!runtime.isEmpty());
        // The lock file's folder must be Qt's runtime location itself.
        QCOMPARE(QFileInfo(program.instanceLockPath()).absolutePath(), QFileInfo(runtime).absoluteFilePath());
    }

    void startsWhenNoLockCanBeMade() {
        QTemporaryFile plain;
        QVERIFY(plain.open());
        MessageRecorder boxes;
        // The lock file's folder would have to sit below a plain file, so it cannot be made.
        Program program(options(plain.fileName() + "/sub/x.lock"));
        QVERIFY(program.start());
        QVERIFY(boxes.requests.isEmpty());
        // When no lock can be made, the program still starts, shows no box and reports an empty
        // lock path.
        QVERIFY(program.instanceLockPath().isEmpty());
        QVERIFY(program.mainWindow() && program.mainWindow()->isVisible());
    }

    void endProgramLeavesNoWindow() {
        MessageRecorder boxes;
        Program program(options(m_dir.filePath("d.lock")));
        QVERIFY(program.start());
        program.showExitWindow();
        QVERIFY(program.exitWindow() && program.exitWindow()->isVisible());
        program.mainWindow()->hide();

        // Starts from a state where only the exit window is visible.
        program.endProgram();
        QVERIFY(program.ending());
        QVERIFY(visibleWindows().isEmpty());
        // Called again (as a closing window does), and asked for new windows while ending: nothing happens.
        program.endProgram();
        program.showExitWindow();
        program.showMainWindow();
        QVERIFY(visibleWindows().isEmpty());
        // Only after the deferred deletions have run are the windows gone, and then both accessors
        // return null.
        flushDeletes();
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
        QVERIFY(!program.mainWindow());
        QVERIFY(!program.exitWindow());
    }

    // The windows carry the small window sizes; the pictures of the icon in the About and exit windows are
    // drawn from every size.
    void programIconHasEverySize() {
        Program program(options(m_dir.filePath("i.lock")));
        QList<QSize> expected;
        // The expected list keeps the order of kAppIconSizes, while the available sizes are sorted
        // by width. So the comparison also needs that array to be in ascending order without
        // repeats.
        for (const int size : kAppIconSizes) {
            expected << QSize(size, size);
        }
        // The program is never started here, so the icon is complete from construction alone.
        QList<QSize> available = program.programIcon().availableSizes();
        std::sort(available.begin(), available.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        QCOMPARE(available, expected);
    }

    void exitWindowShowsAndHides() {
        MessageRecorder boxes;
        Program program(options(m_dir.filePath("e.lock")));
        QVERIFY(program.start());
        program.showExitWindow();
        ExitWindow* exitWindow = program.exitWindow();
        QVERIFY(exitWindow && exitWindow->isVisible());
        // The exit window stays on top but is not modal, so other windows remain usable while it
        // is shown.
        QVERIFY(exitWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!exitWindow->isModal());
        // A second show keeps the same window (its load ran once).
        program.showExitWindow();
        QCOMPARE(program.exitWindow(), exitWindow);

        program.hideExitWindow();
        QVERIFY(!exitWindow->isVisible());
        // Hiding keeps the same loaded window rather than deleting it.
        QCOMPARE(program.exitWindow(), exitWindow);

        // With nothing else on screen the exit window stays: the program never runs on without a window.
        program.showExitWindow();
        program.mainWindow()->hide();
        // The main window is hidden, so hiding the exit window would leave nothing on screen. The
        // request is ignored.
        program.hideExitWindow();
        QVERIFY(exitWindow->isVisible());
    }

private:
    // Starts the helper at QX_LOCK_HOLDER with the lock path. Waiting for its "locked" line makes
    // sure the lock is held before the test goes on.
    void startHolder(QProcess& holder, const QString& lockPath) {
        holder.start(QStringLiteral(QX_LOCK_HOLDER), {lockPath});
        QVERIFY(holder.waitForStarted(5000));
        QVERIFY(holder.waitForReadyRead(5000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
    }
    // Kills the helper and waits until it has ended.
    void stopHolder(QProcess& holder) {
        holder.kill();
        QVERIFY(holder.waitForFinished(5000));
    }

    // One temporary directory for the whole run holds the settings and every lock file. It is
    // removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

// QTEST_MAIN creates the QApplication that the windows and message boxes need.
QTEST_MAIN(TestProgram)
#include "test_program.moc"
