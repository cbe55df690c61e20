// The program: its start (single instance, the main window, the drawn promotional label), the road of one
// reckoning (Next, Back), the ways out to the exit window, About, and the end.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <functional>

#include "app/controller.h"
#include "app/promo_draw.h"
#include "essence/essence.h"
#include "essence/result_text.h"
#include "support/find_child.h"
#include "support/recorders.h"
#include "support/rules_test_support.h"
#include "support/settle_events.h"
#include "windows/chart/life_chart_window.h"
#include "windows/exit/exit_window.h"
#include "windows/main/main_window.h"
#include "windows/people/people_window.h"
#include "windows/result/result_window.h"

using namespace qx;
using namespace qx::test;

namespace {

// Collects the top-level widgets that are visible right now. Most checks compare this list with
// the one window they expect, so any extra window left on screen makes them fail.
QWidgetList visibleWindows() {
    QWidgetList out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            out << w;
        }
    }
    return out;
}

// Gives the names of the visible top-level windows, sorted so that the order Qt lists them in does
// not matter, and joined by '+'. With nothing on screen the result is an empty string.
QString visibleWindowNames() {
    QStringList shown;
    for (QWidget* w : visibleWindows()) {
        shown << w->objectName();
    }
    shown.sort();
    return shown.join('+');
}

// One day for every start of these tests, so that the update reminder asks only when a test wants it to.
const QDate kToday(2024, 6, 1);

// With the default draw of 0.5, the drawn number is round(0.5 * 6 + 1) = 4, which the promoDraw
// table maps to the full-brand label. The clock always returns kToday, so ages and the reminder
// check are the same on every run.
Controller::Options options(const QString& lockPath, double draw = 0.5) {
    // Each test's people file beside its lock, never the user's.
    return {StoppedClock(kToday), [draw] { return draw; }, lockPath,
            lockPath + QStringLiteral(".people.json")};
}

// Stores the reminder's last date as ISO text under Settings/Duration. sync writes it out at once,
// so a Controller that reads its own QSettings at start sees it.
void storeReminderDate(QDate date) {
    QSettings settings;
    settings.setValue(QStringLiteral("Settings/Duration"), date.toString(Qt::ISODate));
    settings.sync();
}

// What the result box shows for a number: the box keeps each CR LF as one line break.
QString ShownResultText(EssenceNumber number) {
    return QString::fromStdString(ResultText(number)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Calls the reckoning itself with a QDate turned into std::chrono year, month and day. Expected
// values therefore come from the same function the program uses. The QDate is taken as valid
// without any check.
EssenceNumber Reckon(const char16_t* first, const char16_t* middle, const char16_t* last,
                     const char16_t* year, QDate today) {
    return ComputeEssenceCycleNumber(
        first, middle, last, year,
        std::chrono::year_month_day{std::chrono::year{today.year()},
                                    std::chrono::month{static_cast<unsigned>(today.month())},
                                    std::chrono::day{static_cast<unsigned>(today.day())}});
}

// While it lives, counts the show events that reach the objects `counted` picks out.
class ShowCounter : public QObject {
public:
    // Installing the filter on the watched object (qApp in every use here) sends each event for
    // any object through eventFilter first. The destructor removes the filter, so counting stops
    // when the counter goes out of scope.
    ShowCounter(QObject* watched, std::function<bool(QObject*)> counted)
        : m_watched(watched), m_counted(std::move(counted)) {
        m_watched->installEventFilter(this);
    }
    ~ShowCounter() override { m_watched->removeEventFilter(this); }
    // Number of Show events seen so far for objects that `counted` accepted.
    int shows = 0;

protected:
    // Only looks at events: returning false lets each event go on to its receiver, so counting
    // never changes what is shown.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && m_counted(object)) {
            ++shows;
        }
        return false;
    }

private:
    QObject* m_watched;
    std::function<bool(QObject*)> m_counted;
};

// Fills the first and last names, and the year only when one is given. The middle name, month and
// day keep whatever they held before, which later rounds of some slots rely on.
void enterNames(MainWindow* main, const QString& first, const QString& last, const QString& year = {}) {
    child<QLineEdit>(main, "txtFirstName")->setText(first);
    child<QLineEdit>(main, "txtLastName")->setText(last);
    if (!year.isEmpty()) {
        child<QComboBox>(main, "cboYear")->setCurrentText(year);
    }
}

// Clicks the Next button with the mouse, as a user would, then returns whatever the controller now
// holds as its result window, or null if none was made.
ResultWindow* clickNext(Controller& controller) {
    QTest::mouseClick(child<QPushButton>(controller.mainWindow(), "cmdNext"), Qt::LeftButton);
    return controller.resultWindow();
}

}  // namespace

// Drives a real Controller through its windows. Each slot builds its own Controller on a lock path
// inside m_dir. init and cleanup reset the settings, the message checks and the windows around
// every slot.
class TestController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // m_dir is made when the test object is built. If it were invalid, every lock path and
        // people path below would be unusable.
        QVERIFY(m_dir.isValid());
        // The program's settings, in Qt's test folder, empty at the start.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("qx-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("test_controller"));
        // Clearing once before any slot removes settings left by an earlier run, so
        // Settings/Duration and the Rules group start empty.
        QSettings().clear();
    }

    void init() {
        // Setting the reminder date to the clock's own day keeps the update question from coming
        // at start. Only the reminder slot stores an older date.
        storeReminderDate(kToday);
        // Every test starts by this program's own rules.
        QSettings().remove(QStringLiteral("Rules"));
        // Any message box a slot does not expect is counted from here on and checked in cleanup.
        UnexpectedMessages::expectNone();
    }

    void cleanup() {
        // A loop that the program ended leaves Qt's own request to quit (its last window closed) queued;
        // delivered now, it would end the next test's loops at once.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        // Every test leaves no window behind for the next.
        SettleEvents();
        // The QPointer entries turn null when a window has already been deleted along with an
        // earlier one, for example as its child. So the loop never deletes a widget twice, and
        // deleting a null pointer does nothing.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            left << w;
        }
        for (const QPointer<QWidget>& w : left) {
            delete w.data();
        }
        // A message box that no slot asked for fails the slot here, after its windows are gone.
        QCOMPARE(UnexpectedMessages::takeUnexpected(), 0);
    }

    // Leaves no settings from this run behind in Qt's test folder.
    void cleanupTestCase() { QSettings().clear(); }

    // --- start ---

    void promoDraw_data() {
        // r is the draw, n is the number PromoDrawNumber must give, and front is the FrontLabel
        // that FrontLabelFor picks for n. front is held as an int so QTest can carry it in a
        // column.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("front");
        const int coBrand = int(FrontLabel::CoBrand);
        const int fullBrand = int(FrontLabel::FullBrand);
        const int unchanged = int(FrontLabel::Unchanged);
        // n = round(r * 6 + 1), exactly halfway to the even integer.
        QTest::newRow("r=0 -> 1") << 0.0 << 1 << coBrand;
        QTest::newRow("r=0.05 -> 1.3 -> 1") << 0.05 << 1 << coBrand;
        // 0.1 * 6 + 1 = 1.6 rounds to 2, so a draw just past a twelfth already leaves n = 1
        // behind.
        QTest::newRow("r=0.1 -> 1.6 -> 2") << 0.1 << 2 << fullBrand;
        // 2.5 lies exactly between 2 and 3 and goes to the even 2, not up to 3; row 0.75 does the
        // same, going from 5.5 to 6.
        QTest::newRow("r=0.25 -> 2.5 -> 2") << 0.25 << 2 << fullBrand;
        QTest::newRow("r=0.4 -> 3.4 -> 3") << 0.4 << 3 << coBrand;
        QTest::newRow("r=0.5 -> 4") << 0.5 << 4 << fullBrand;
        QTest::newRow("r=0.6 -> 4.6 -> 5") << 0.6 << 5 << coBrand;
        QTest::newRow("r=0.75 -> 5.5 -> 6") << 0.75 << 6 << fullBrand;
        QTest::newRow("r=0.9 -> 6.4 -> 6") << 0.9 << 6 << fullBrand;
        // 0.95 * 6 + 1 = 6.7 rounds to 7, the only number whose label stays as the layout has it.
        QTest::newRow("r=0.95 -> 6.7 -> 7") << 0.95 << 7 << unchanged;
        QTest::newRow("r=0.99999 -> 7") << 0.99999 << 7 << unchanged;
        // Out-of-range draws still give a number the rule knows.
        QTest::newRow("r=1 -> 7") << 1.0 << 7 << unchanged;
        QTest::newRow("r=-0.5 -> 1") << -0.5 << 1 << coBrand;
        // A NaN draw gives 1, the same as the lowest in-range draw. Together with the rows for 1
        // and -0.5, this shows that every draw, however bad, ends up within 1..7.
        QTest::newRow("NaN -> 1") << std::nan("") << 1 << coBrand;
    }
    void promoDraw() {
        QFETCH(double, r);
        QFETCH(int, n);
        QFETCH(int, front);
        // Both steps are checked: the draw to a number, then the number to the label that comes to
        // the front.
        QCOMPARE(PromoDrawNumber(r), n);
        QCOMPARE(int(FrontLabelFor(n)), front);
    }

    void promoDrawShares() {
        // Evenly spread draws: n = 1 and n = 7 take a twelfth each, n = 2..6 a sixth each.
        constexpr int kDraws = 1200;
        QMap<int, int> count;
        // These are midpoint draws (i + 0.5) / 1200, so r * 6 + 1 = (i + 0.5) / 200 + 1. That can
        // never equal k + 0.5 for a whole i, so no draw here depends on the tie rule.
        for (int i = 0; i < kDraws; ++i) {
            ++count[PromoDrawNumber((i + 0.5) / kDraws)];
        }
        QCOMPARE(count.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        // n = 1 takes every r below 1/12, that is i + 0.5 < 100, so i = 0..99, which is 100 draws.
        // n = 7 mirrors this at the top end.
        QCOMPARE(count[1], 100);
        QCOMPARE(count[7], 100);
        for (int n = 2; n <= 6; ++n) {
            QCOMPARE(count[n], 200);
        }
    }

    void startShowsOnlyTheMainWindowThenDraws() {
        MessageRecorder boxes;
        bool mainShownWhenDrawn = false;
        int draws = 0;
        // self is set only after construction so that the draw lambda can reach the controller.
        // The lambda reads it only once start runs.
        Controller* self = nullptr;
        Controller controller({StoppedClock(kToday),
                               [&] {
                                   ++draws;
                                   // The draw of 0.1 gives n = 2. The pointer is tested before
                                   // visibility, since a draw made before the main window exists
                                   // would find a null window and record false.
                                   mainShownWhenDrawn = self->mainWindow() && self->mainWindow()->isVisible();
                                   return 0.1;
                               },
                               m_dir.filePath("a.lock"), m_dir.filePath("a.people.json")});
        self = &controller;
        QVERIFY(controller.start());
        QVERIFY(controller.mainWindow());
        QCOMPARE(controller.mainWindow()->objectName(), QStringLiteral("mainWindow"));
        // After start, only the main window is on screen. No exit window has been loaded, and no
        // message box was asked for.
        QCOMPARE(visibleWindows(), QWidgetList{controller.mainWindow()});
        QCOMPARE(draws, 1);
        QVERIFY(mainShownWhenDrawn);
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(!controller.exitWindow());
        QCOMPARE(controller.instanceLockPath(), m_dir.filePath("a.lock"));
    }

    void reminderAsksWithTheLockHeldBeforeTheMainWindowShows() {
        // The stored date lies 20 days back: the main window's load asks its question.
        storeReminderDate(kToday.addDays(-20));
        const QString lockPath = m_dir.filePath("order.lock");
        int draws = 0;
        QStringList seen;
        // The hook replaces the message box. From inside it, the slot records whether the lock is
        // held, how many windows are shown and how many draws were made, all at the moment the
        // question comes.
        MessageBox::setHook([&](const MessageRequest&) {
            QLockFile probe(lockPath);
            // tryLock(0) returns at once. A failure for any reason other than LockFailedError
            // counts as free, not held.
            const bool lockHeld = !probe.tryLock(0) && probe.error() == QLockFile::LockFailedError;
            seen << QStringLiteral("question: lock %1, %2 windows shown, %3 draws")
                        .arg(lockHeld ? "held" : "free")
                        .arg(visibleWindows().size())
                        .arg(draws);
            // The answer No ends the question, and start goes on to show the main window.
            return QMessageBox::No;
        });
        Controller controller({StoppedClock(kToday),
                               [&] {
                                   ++draws;
                                   return 0.5;
                               },
                               lockPath, lockPath + QStringLiteral(".people.json")});
        QVERIFY(controller.start());
        // Exactly one question, asked while the lock is held, before any window shows and before
        // the single draw.
        QCOMPARE(seen, QStringList{"question: lock held, 0 windows shown, 0 draws"});
        QCOMPARE(visibleWindows(), QWidgetList{controller.mainWindow()});
        QCOMPARE(draws, 1);
        // The answer's date went to the program's own settings.
        QCOMPARE(controller.settings().value(QStringLiteral("Settings/Duration")).toString(),
                 kToday.toString(Qt::ISODate));
    }

    void startPutsTheDrawnLabelInFront_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("front");
        QTest::newRow("n = 1") << 0.0 << "lblCoBrand";
        QTest::newRow("n = 2 (2.5 to even)") << 0.25 << "lblFullBrand";
        QTest::newRow("n = 5") << 0.6 << "lblCoBrand";
        QTest::newRow("n = 6 (5.5 to even)") << 0.75 << "lblFullBrand";
    }
    void startPutsTheDrawnLabelInFront() {
        QFETCH(double, r);
        QFETCH(QString, front);
        Controller controller(options(m_dir.filePath("front.lock"), r));
        QVERIFY(controller.start());
        auto* shown = controller.mainWindow()->findChild<QWidget*>(front);
        QVERIFY(shown);
        // childAt on the parent at the label's centre returns the topmost child there. So the
        // label is in front exactly when childAt finds it.
        const QWidget* at = shown->parentWidget()->childAt(shown->geometry().center());
        // A null from childAt becomes an empty name, so the comparison fails instead of crashing.
        QCOMPARE(at ? at->objectName() : QString(), front);
    }

    // Runs five starts, each with its own Controller destroyed at the end of its turn, which frees
    // the lock path for the next one.
    void layoutStackingStaysOnSeven() {
        QStringList fronts;
        // A draw of 0.95 gives 7, 0.0 gives 1 and 0.25 gives 2. The runs between the sevens put a
        // chosen label in front, so any stacking carried over would show up at the next seven.
        for (double r : {0.95, 0.0, 0.95, 0.25, 0.95}) {
            Controller controller(options(m_dir.filePath("seven.lock"), r));
            QVERIFY(controller.start());
            auto* label = controller.mainWindow()->findChild<QWidget*>(QStringLiteral("lblCoBrand"));
            const QWidget* at = label->parentWidget()->childAt(label->geometry().center());
            // The label named lblCoBrand serves as the probe: whatever childAt finds at its centre
            // is the label in front.
            fronts << at->objectName();
        }
        // Each start builds its window afresh: a draw of 7 always shows the layout's own front label.
        QCOMPARE(fronts[0], fronts[2]);
        QCOMPARE(fronts[2], fronts[4]);
        QCOMPARE(fronts[1], QStringLiteral("lblCoBrand"));
        QCOMPARE(fronts[3], QStringLiteral("lblFullBrand"));
    }

    void secondInstanceIsRefused_data() {
        QTest::addColumn<QString>("first");
        QTest::newRow("held by another process") << "process";
        QTest::newRow("held by another start in this process") << "start";
        QTest::newRow("held while its exit window is shown") << "exit window";
    }
    void secondInstanceIsRefused() {
        QFETCH(QString, first);
        const QString lockPath = m_dir.filePath("b.lock");
        // holder runs only for the "process" row, and firstStart only for the other two rows.
        QProcess holder;
        std::unique_ptr<Controller> firstStart;
        if (first == "process") {
            // QX_LOCK_HOLDER names a helper program that is given the lock path. It must print
            // locked before the second start is tried, so the lock is held by then.
            holder.start(QStringLiteral(QX_LOCK_HOLDER), {lockPath});
            QVERIFY(holder.waitForStarted(5000));
            QVERIFY(holder.waitForReadyRead(5000));
            QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
        } else {
            firstStart = std::make_unique<Controller>(options(lockPath));
            QVERIFY(firstStart->start());
            if (first == "exit window") {
                // Closing the main window brings up the exit window, while the first controller
                // keeps its lock.
                firstStart->mainWindow()->close();
                QVERIFY(firstStart->exitWindow() && firstStart->exitWindow()->isVisible());
            }
        }

        MessageRecorder boxes;
        Controller second(options(lockPath));
        // For a refused start, start returns false after one information box with only an OK
        // button.
        QVERIFY(!second.start());
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(boxes.requests[0].title, QStringLiteral("QX Ririvoz Idazi Vividu"));
        QCOMPARE(boxes.requests[0].icon, QMessageBox::Information);
        QCOMPARE(boxes.requests[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The first instance's exit window stays on top; the refusal must not hide beneath it.
        QVERIFY(boxes.requests[0].stayOnTop);
        // The refused controller is left ending and never builds a main window.
        QVERIFY(second.ending());
        QVERIFY(!second.mainWindow());
        // Events queued by the refusal are delivered before the first holder is checked.
        SettleEvents();

        if (first == "process") {
            // The refusal must leave the other process running.
            QCOMPARE(holder.state(), QProcess::Running);
            holder.kill();
            QVERIFY(holder.waitForFinished(5000));
        } else {
            QVERIFY(!firstStart->ending());
            // Destroying the first controller releases its lock, so a third start on the same path
            // succeeds.
            firstStart.reset();
            // Its end frees the rule for the next start.
            Controller third(options(lockPath));
            QVERIFY(third.start());
        }
    }

    // What a request asks for is what the box shown does.
    void stayOnTopReachesTheBox_data() {
        QTest::addColumn<bool>("stayOnTop");
        QTest::newRow("ordinary box") << false;
        QTest::newRow("box on top") << true;
    }
    void stayOnTopReachesTheBox() {
        QFETCH(bool, stayOnTop);
        // With no hook, MessageBox::show puts up a real box, so its window flags can be read.
        MessageBox::clearHook();
        Qt::WindowFlags shownFlags;
        // The zero timer fires inside the box's own modal loop, where the box is the active modal
        // widget. Return presses its default OK button and ends that loop.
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
        // The stay-on-top flag of the shown box must match the request in both rows, set and not
        // set.
        QCOMPARE(bool(shownFlags & Qt::WindowStaysOnTopHint), stayOnTop);
    }

    void startsWhenNoLockCanBeMade() {
        QTemporaryFile plain;
        QVERIFY(plain.open());
        MessageRecorder boxes;
        // The lock path lies beneath a plain file, so its folder can never be created and no lock
        // file can be made.
        Controller controller(options(plain.fileName() + "/sub/x.lock"));
        QVERIFY(controller.start());
        QVERIFY(boxes.requests.isEmpty());
        // With no lock made, the controller reports an empty lock path, yet it starts without any
        // message box.
        QVERIFY(controller.instanceLockPath().isEmpty());
        QVERIFY(controller.mainWindow() && controller.mainWindow()->isVisible());
    }

    // --- Next and Back ---

    void nextShowsTheReckonedResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("number");
        // Reckoned by hand; today is 1 June 2026.
        QTest::newRow("JOHN SMITH, 30") << "JOHN"
                                        << ""
                                        << "SMITH" << 1996 << 8;
        QTest::newRow("A A, born this year") << "A"
                                             << ""
                                             << "A" << 2026 << 2;
        QTest::newRow("A B A, born this year") << "A"
                                               << "B"
                                               << "A" << 2026 << 4;
        // This row expects 0 for a birth year after the clock's year.
        QTest::newRow("born after this year") << "JOHN"
                                              << ""
                                              << "SMITH" << 2030 << 0;
    }
    void nextShowsTheReckonedResult() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, year);
        QFETCH(int, number);
        const QString yearText = QString::number(year);
        const QDate today(2026, 6, 1);
        // The row's number is first checked against the reckoning itself, so a wrong table row
        // fails here, before any window is involved.
        QCOMPARE(Reckon(reinterpret_cast<const char16_t*>(first.utf16()),
                        reinterpret_cast<const char16_t*>(middle.utf16()),
                        reinterpret_cast<const char16_t*>(last.utf16()),
                        reinterpret_cast<const char16_t*>(yearText.utf16()), today),
                 number);

        // This clock is not kToday, so the reminder date is set to the same day to keep the
        // question away.
        storeReminderDate(today);
        Controller controller({StoppedClock(today), [] { return 0.5; }, m_dir.filePath("next.lock"),
                               m_dir.filePath("next.people.json")});
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, first, last, yearText);
        child<QLineEdit>(main, "txtMiddleName")->setText(middle);
        ResultWindow* result = clickNext(controller);
        QVERIFY(result);
        // Next hides the form and shows the result as a window of its own, with no parent, and
        // deleted when closed.
        QVERIFY(!main->isVisible());
        QVERIFY(result->isVisible());
        QVERIFY(result->isWindow());
        QVERIFY(!result->parentWidget());
        QVERIFY(result->testAttribute(Qt::WA_DeleteOnClose));
        auto* text = child<QPlainTextEdit>(result, "txtDisplay");
        QCOMPARE(text->toPlainText(), ShownResultText(number));
        // The first line carries the number; the rest of the text follows ResultText.
        QCOMPARE(text->document()->firstBlock().text(),
                 QStringLiteral("Your Ririvoz Idazi Vividu is: ") + QString::number(number));
        // The text opens at the top, with the cursor at 0 and nothing selected.
        QCOMPARE(text->textCursor().position(), 0);
        QVERIFY(!text->textCursor().hasSelection());
    }

    // The age is this year minus the birth year: the day and the month of birth take no part, even when the
    // birthday is still to come this year.
    void resultIgnoresTheDayAndMonthOfBirth() {
        Controller controller(options(m_dir.filePath("day.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, QStringLiteral("JOHN"), QStringLiteral("SMITH"), QStringLiteral("1996"));
        const QString expected = QStringLiteral("Your Ririvoz Idazi Vividu is: %1")
                                     .arg(Reckon(u"JOHN", u"", u"SMITH", u"1996", kToday));  // age 28
        // (month, day) positions: 1 January, 29 February, 1 June (today), 2 June, 31 December.
        const QList<QPair<int, int>> dates{{0, 0}, {1, 28}, {5, 0}, {5, 1}, {11, 30}};
        QStringList shown;
        for (const auto& [month, day] : dates) {
            // Month and day are set by 0-based index, so the pair (1, 28) is the 29th day of the
            // second month.
            child<QComboBox>(main, "cboMonth")->setCurrentIndex(month);
            child<QComboBox>(main, "cboDay")->setCurrentIndex(day);
            ResultWindow* result = clickNext(controller);
            QVERIFY(result);
            shown << child<QPlainTextEdit>(result, "txtDisplay")->document()->firstBlock().text();
            // Back hides the result and shows the form again with its fields intact, so the next
            // round only changes month and day.
            QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        }
        // All five rounds must show the same line, the one reckoned from the year difference
        // alone.
        QCOMPARE(shown, QStringList(dates.size(), expected));
    }

    void nextReadsTheClockEachTime() {
        // Left open over New Year: the second Next reckons with the new age.
        QDate today(2024, 12, 31);
        storeReminderDate(today);
        // The clock lambda holds today by reference. Changing today between the two Next clicks is
        // therefore what the controller sees the next time it reads the clock.
        Controller controller({[&today] { return StoppedClock(today)(); }, [] { return 0.5; },
                               m_dir.filePath("clock.lock"), m_dir.filePath("clock.people.json")});
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("JOHN"), QStringLiteral("SMITH"),
                   QStringLiteral("1996"));
        const EssenceNumber before = Reckon(u"JOHN", u"", u"SMITH", u"1996", QDate(2024, 12, 31));  // 3
        const EssenceNumber after = Reckon(u"JOHN", u"", u"SMITH", u"1996", QDate(2025, 1, 1));     // 8
        // If both days gave one number, the second comparison would also pass for a controller
        // that read the clock only once at start.
        QVERIFY2(before != after, "the two ages must give two numbers for this test to mean anything");

        ResultWindow* first = clickNext(controller);
        QCOMPARE(child<QPlainTextEdit>(first, "txtDisplay")->document()->firstBlock().text(),
                 QStringLiteral("Your Ririvoz Idazi Vividu is: %1").arg(before));
        // Back comes before the date changes, as for a user who leaves the form open.
        QTest::mouseClick(child<QPushButton>(first, "cmdBack"), Qt::LeftButton);
        today = QDate(2025, 1, 1);
        ResultWindow* second = clickNext(controller);
        QCOMPARE(child<QPlainTextEdit>(second, "txtDisplay")->document()->firstBlock().text(),
                 QStringLiteral("Your Ririvoz Idazi Vividu is: %1").arg(after));
    }

    void backKeepsTheInputsAndNextShowsOnlyTheNewResult() {
        Controller controller(options(m_dir.filePath("back.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, QStringLiteral("JOHN"), QStringLiteral("SMITH"), QStringLiteral("1996"));
        child<QLineEdit>(main, "txtMiddleName")->setText(QStringLiteral("PAUL"));
        // Month index 4 shows as May and day index 20 as 21, the texts checked after Back.
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(4);
        child<QComboBox>(main, "cboDay")->setCurrentIndex(20);
        QPointer<ResultWindow> firstResult = clickNext(controller);
        QVERIFY(firstResult);

        // The result window must be active for Alt+B to reach it.
        firstResult->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(firstResult));
        QTest::keyClick(firstResult, Qt::Key_B, Qt::AltModifier);
        // The result window is deleted later, not at once; QTRY_VERIFY waits until the QPointer
        // turns null.
        QTRY_VERIFY(!firstResult);
        QCOMPARE(visibleWindows(), QWidgetList{main});
        QCOMPARE(child<QLineEdit>(main, "txtFirstName")->text(), QStringLiteral("JOHN"));
        QCOMPARE(child<QLineEdit>(main, "txtMiddleName")->text(), QStringLiteral("PAUL"));
        QCOMPARE(child<QLineEdit>(main, "txtLastName")->text(), QStringLiteral("SMITH"));
        QCOMPARE(child<QComboBox>(main, "cboYear")->currentText(), QStringLiteral("1996"));
        QCOMPARE(child<QComboBox>(main, "cboMonth")->currentText(), QStringLiteral("May"));
        QCOMPARE(child<QComboBox>(main, "cboDay")->currentText(), QStringLiteral("21"));

        enterNames(main, QStringLiteral("ANNA"), QStringLiteral("LEE"), QStringLiteral("2024"));
        child<QLineEdit>(main, "txtMiddleName")->clear();
        // The action is triggered directly, the second way to Next besides the button.
        child<QAction>(main, "actionNext")->trigger();
        ResultWindow* second = controller.resultWindow();
        QVERIFY(second);
        // Only the new person's text is shown, not the first result's.
        QCOMPARE(child<QPlainTextEdit>(second, "txtDisplay")->toPlainText(),
                 ShownResultText(Reckon(u"ANNA", u"", u"LEE", u"2024", kToday)));
    }

    void backNeverShowsTheExitWindow_data() {
        QTest::addColumn<bool>("exitWindowLoaded");
        QTest::newRow("first Back") << false;
        QTest::newRow("exit window already loaded") << true;
    }
    void backNeverShowsTheExitWindow() {
        QFETCH(bool, exitWindowLoaded);
        Controller controller(options(m_dir.filePath("flash.lock")));
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("ANN"), QStringLiteral("LEE"));
        // One Next and Back first makes the controller load its exit window. The second row
        // therefore starts with an exit window present but hidden.
        if (exitWindowLoaded) {
            QTest::mouseClick(child<QPushButton>(clickNext(controller), "cmdBack"), Qt::LeftButton);
            QVERIFY(controller.exitWindow());
        }
        QPointer<ResultWindow> result = clickNext(controller);
        // Every exit window, the one loaded before and one made during Back, is watched for show events.
        ShowCounter shows(qApp, [](QObject* o) { return qobject_cast<ExitWindow*>(o) != nullptr; });

        QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        // The result window is deleted later, so the slot waits for its pointer to turn null
        // before reading the count.
        QTRY_VERIFY(!result);
        // No Show event reached any exit window, not even briefly during Back.
        QCOMPARE(shows.shows, 0);
        // Afterwards as the closing steps leave it: loaded and hidden.
        QVERIFY(controller.exitWindow());
        QVERIFY(!controller.exitWindow()->isVisible());
        QCOMPARE(visibleWindows(), QWidgetList{controller.mainWindow()});
    }

    // --- the life chart ---

    void lifeChartFromTheMainWindow() {
        Controller controller(options(m_dir.filePath("chart.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, QStringLiteral("JOHN"), QStringLiteral("SMITH"), QStringLiteral("1996"));
        // Ctrl+L only reaches the main window when it is active, so the slot waits for activation
        // first.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(controller.lifeChartWindows().size(), 1);
        LifeChartWindow* chart = controller.lifeChartWindows().front();
        QVERIFY(chart->isVisible());
        // The chart selects the age kToday.year() - 1996, that is 28.
        QCOMPARE(chart->selectedAge(), kToday.year() - 1996);
        // The form stays on screen as it was, and nothing else came up.
        QCOMPARE(visibleWindows().size(), 2);
        QVERIFY(main->isVisible());
        QVERIFY(!controller.resultWindow());
    }

    void lifeChartFromTheResultShowsTheSameNumber() {
        Controller controller(options(m_dir.filePath("chart2.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, QStringLiteral("ANNA"), QStringLiteral("LEE"), QStringLiteral("1990"));
        child<QLineEdit>(main, "txtMiddleName")->setText(QStringLiteral("MARIA"));
        ResultWindow* result = clickNext(controller);
        const QString shown = child<QPlainTextEdit>(result, "txtDisplay")->document()->firstBlock().text();
        // The form changes behind the result: the chart is the result's.
        child<QLineEdit>(main, "txtFirstName")->setText(QStringLiteral("ZED"));
        QTest::mouseClick(child<QPushButton>(result, "cmdLifeChart"), Qt::LeftButton);
        QCOMPARE(controller.lifeChartWindows().size(), 1);
        QPointer<LifeChartWindow> chart = controller.lifeChartWindows().front();
        QCOMPARE(child<QLabel>(chart, "lblFirstName")->text(), QStringLiteral("ANNA"));
        QCOMPARE(child<QLabel>(chart, "lblMiddleName")->text(), QStringLiteral("MARIA"));
        auto* table = child<QTableWidget>(chart, "table");
        const int row = table->currentRow();
        // Column 1 of the current row holds the age, kToday.year() - 1990 = 34.
        QCOMPARE(table->item(row, 1)->text(), QString::number(kToday.year() - 1990));  // age
        // The last column holds the number, so the prefix plus that cell must rebuild the result's
        // first line.
        QCOMPARE(QStringLiteral("Your Ririvoz Idazi Vividu is: ") +
                     table->item(row, table->columnCount() - 1)->text(),
                 shown);

        // Closing the chart only closes it: the result stays, no exit window comes.
        QVERIFY(chart->close());
        // close deletes the chart later; the QPointer shows when it is gone.
        QTRY_VERIFY(!chart);
        QCOMPARE(visibleWindows(), QWidgetList{result});
        QVERIFY(!controller.exitWindow());
        QVERIFY(!controller.ending());
    }

    void endingClosesTheLifeCharts() {
        Controller controller(options(m_dir.filePath("chart3.lock")));
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("ANN"), QStringLiteral("LEE"),
                   QStringLiteral("2000"));
        child<QAction>(controller.mainWindow(), "actionLifeChart")->trigger();
        // A changed first name makes the second trigger a different person, so a second chart
        // opens instead of the first one being raised.
        child<QLineEdit>(controller.mainWindow(), "txtFirstName")->setText(QStringLiteral("ANNA"));
        child<QAction>(controller.mainWindow(), "actionLifeChart")->trigger();
        QCOMPARE(controller.lifeChartWindows().size(), 2);
        // endProgram closes both charts. Once pending deletions run, no top-level widget remains.
        controller.endProgram();
        SettleEvents();
        QVERIFY(controller.lifeChartWindows().isEmpty());
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
    }

    // Asked again for the same person, the open chart comes forward instead of a second one.
    void lifeChartAskedTwiceRaisesTheOpenOne() {
        Controller controller(options(m_dir.filePath("chart4.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, QStringLiteral("ANN"), QStringLiteral("LEE"), QStringLiteral("2000"));
        child<QAction>(main, "actionLifeChart")->trigger();
        QPointer<LifeChartWindow> first = controller.lifeChartWindows().front();
        // The chart is minimized first so that raising can be seen: the second trigger must
        // restore this chart, not open another.
        first->showMinimized();
        main->activateWindow();
        child<QAction>(main, "actionLifeChart")->trigger();
        QCOMPARE(controller.lifeChartWindows(), QList<LifeChartWindow*>{first.data()});
        QVERIFY(!first->isMinimized());
        // Another date of birth is another person.
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(5);
        child<QAction>(main, "actionLifeChart")->trigger();
        // The changed birth date makes the third trigger open a second chart beside the first.
        QCOMPARE(controller.lifeChartWindows().size(), 2);
    }

    // New rules reckon again what is on screen: the result's number and text, and every open chart.
    void rulesChangedReckonTheResultAndTheChartsAgain() {
        Controller controller(options(m_dir.filePath("rules.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        // JOHN SMITH, born 1996, is 28 in 2024: H of JOHN and M of SMITH rule, 8 + 0 + 4 = 12, number 3 by
        // the program's own rules; with the last name counted twice, 8 + 4 + 4 = 16, number 7.
        enterNames(main, QStringLiteral("JOHN"), QStringLiteral("SMITH"), QStringLiteral("1996"));
        ResultWindow* result = clickNext(controller);
        auto* text = child<QPlainTextEdit>(result, "txtDisplay");
        QCOMPARE(text->toPlainText(), ShownResultText(3));
        QTest::mouseClick(child<QPushButton>(result, "cmdLifeChart"), Qt::LeftButton);
        LifeChartWindow* chart = controller.lifeChartWindows().front();
        auto* table = child<QTableWidget>(chart, "table");
        // Column 6 of the chart's current row holds the number, 3 under the program's rules.
        QCOMPARE(table->item(table->currentRow(), 6)->text(), QStringLiteral("3"));

        Rules twice;
        twice.noMiddleName = NoMiddleName::LastNameTwice;
        // setRules reckons again at once. The same text widget and table show the new number
        // without a new Next.
        controller.setRules(twice);
        QCOMPARE(text->toPlainText(), QString::fromStdString(ResultText(7, twice))
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(text->toPlainText().contains(
            QStringLiteral("Reckoned by these rules: the last name counts twice")));
        // Column 3 now shows M 4, the letter of the last name with its value.
        QCOMPARE(table->item(table->currentRow(), 3)->text(), QStringLiteral("M 4"));
        QCOMPARE(table->item(table->currentRow(), 6)->text(), QStringLiteral("7"));
        QCOMPARE(child<QLabel>(chart, "lblRules")->text(),
                 QStringLiteral("Rules: the last name counts twice without a middle name"));
        // Kept in the settings for the next start.
        QSettings settings;
        // Both keys are written, CycleEnd included, although the slot never set it, so setRules
        // stores the whole set.
        QCOMPARE(settings.value(QStringLiteral("Rules/NoMiddleName")).toString(),
                 QStringLiteral("LastNameTwice"));
        QCOMPARE(settings.value(QStringLiteral("Rules/CycleEnd")).toString(),
                 QStringLiteral("LastLetterHolds"));
        // Putting the program's rules back shows number 3 again in the same result text.
        controller.setRules(kProgramRules);
        QCOMPARE(text->toPlainText(), ShownResultText(3));
    }

    // The rules come from the settings at start: the keys switch them as the rules window does.
    void rulesComeFromTheSettings() {
        {
            // The block destroys this QSettings before start, so the controller reads what was
            // written.
            QSettings settings;
            settings.setValue(QStringLiteral("Rules/NoMiddleName"), QStringLiteral("LastNameTwice"));
            // An unknown CycleEnd value leaves that rule at its default: expected differs from a
            // default Rules only in noMiddleName.
            settings.setValue(QStringLiteral("Rules/CycleEnd"), QStringLiteral("NoSuchValue"));
        }
        Controller controller(options(m_dir.filePath("rules2.lock")));
        QVERIFY(controller.start());
        Rules expected;
        expected.noMiddleName = NoMiddleName::LastNameTwice;
        // The rules are compared with == and the bool result passed to QCOMPARE.
        QCOMPARE(controller.rules() == expected, true);
        enterNames(controller.mainWindow(), QStringLiteral("JOHN"), QStringLiteral("SMITH"),
                   QStringLiteral("1996"));
        ResultWindow* result = clickNext(controller);
        QCOMPARE(child<QPlainTextEdit>(result, "txtDisplay")->toPlainText(),
                 QString::fromStdString(ResultText(7, expected))
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // File, Reckoning Rules in the main window and in a chart: Cancel changes nothing, OK takes the rules
    // chosen, keeps them and reckons the open chart again.
    void rulesWindowFromTheMenus() {
        Controller controller(options(m_dir.filePath("rules3.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        // answer schedules the dialog's reply before the action runs. The zero timer then fires
        // inside the modal loop that the trigger starts.
        const auto answer = [](const char* button) {
            QTimer::singleShot(0, [button] {
                QWidget* window = QApplication::activeModalWidget();
                QVERIFY(window && window->objectName() == QStringLiteral("rulesWindow"));
                if (qstrcmp(button, "book") == 0) {
                    child<QPushButton>(window, "bookRulesButton")->click();
                    child<QDialogButtonBox>(window, "buttonBox")->button(QDialogButtonBox::Ok)->click();
                } else {
                    // Cancel also picks the book rules first, so the checks below prove that
                    // Cancel discards a real change.
                    child<QPushButton>(window, "bookRulesButton")->click();
                    child<QDialogButtonBox>(window, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
                }
            });
        };
        answer("cancel");
        child<QAction>(main, "actionRules")->trigger();
        QCOMPARE(controller.rules() == kProgramRules, true);
        // Rules/Age is among the keys written once the book rules are taken, and its absence shows
        // nothing was stored.
        QVERIFY(!QSettings().contains(QStringLiteral("Rules/Age")));

        enterNames(main, QStringLiteral("THOMAS"), QStringLiteral("MAPOTHER"), QStringLiteral("1962"));
        child<QAction>(main, "actionLifeChart")->trigger();
        LifeChartWindow* chart = controller.lifeChartWindows().front();
        answer("book");
        // The chart's own menu opens the same window. OK there changes the chart's label and its
        // first column header.
        child<QAction>(chart, "actionRules")->trigger();
        QCOMPARE(controller.rules() == kBookRules, true);
        QCOMPARE(QSettings().value(QStringLiteral("Rules/Age")).toString(), QStringLiteral("Birthday"));
        QCOMPARE(child<QLabel>(chart, "lblRules")->text(), QStringLiteral("Rules: book rules"));
        QCOMPARE(child<QTableWidget>(chart, "table")->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Days"));
        // Both dialogs are gone once their triggers return.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // --- the people ---

    // A person saved today is there at the next start: File, People lists them, Open fills the form and Life
    // Chart charts them; saving the same person again keeps one entry.
    void personSavedIsThereAtTheNextStart() {
        const QString path = m_dir.filePath("kept.people.json");
        // The file is removed first so that one left by an earlier run cannot add rows.
        QFile::remove(path);
        {
            Controller::Options first = options(m_dir.filePath("people1.lock"));
            first.peoplePath = path;
            Controller controller(first);
            QVERIFY(controller.start());
            MainWindow* main = controller.mainWindow();
            enterNames(main, QStringLiteral("ANNA"), QStringLiteral("LEE"), QStringLiteral("1990"));
            child<QLineEdit>(main, "txtMiddleName")->setText(QStringLiteral("MARIA"));
            child<QAction>(main, "actionSavePerson")->trigger();
            // Saving the same person twice must leave a single row in the list below.
            child<QAction>(main, "actionSavePerson")->trigger();
            QVERIFY(QFile::exists(path));
            // The first program ends and its events settle, so the file is complete before the
            // second start reads it.
            controller.endProgram();
            SettleEvents();
        }
        Controller::Options second = options(m_dir.filePath("people2.lock"));
        second.peoplePath = path;
        Controller controller(second);
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        // The second start opens with an empty form; the saved person only comes back through the
        // People window.
        QCOMPARE(child<QLineEdit>(main, "txtFirstName")->text(), QString());
        child<QAction>(main, "actionPeople")->trigger();
        PeopleWindow* people = controller.peopleWindow();
        QVERIFY(people && people->isVisible());
        auto* list = child<QAbstractItemView>(people, "peopleList");
        QCOMPARE(list->model()->rowCount(), 1);
        list->setCurrentIndex(list->model()->index(0, 0));
        child<QPushButton>(people, "openButton")->click();
        QCOMPARE(child<QLineEdit>(main, "txtFirstName")->text(), QStringLiteral("ANNA"));
        QCOMPARE(child<QLineEdit>(main, "txtMiddleName")->text(), QStringLiteral("MARIA"));
        QCOMPARE(child<QLineEdit>(main, "txtLastName")->text(), QStringLiteral("LEE"));
        QCOMPARE(child<QComboBox>(main, "cboYear")->currentText(), QStringLiteral("1990"));
        QVERIFY(main->isVisible());

        child<QPushButton>(people, "lifeChartButton")->click();
        QCOMPARE(controller.lifeChartWindows().size(), 1);
        // The chart from the People window is for the person now in the form.
        QVERIFY(controller.lifeChartWindows().front()->input() == main->input());
        // Asked again, the People window comes forward rather than a second one.
        child<QAction>(main, "actionPeople")->trigger();
        QCOMPARE(controller.peopleWindow(), people);
    }

    // One person, one number: under every set of rules, the list shows the number that Open, then Next
    // shows, whatever the case of the names as a file of an older version or a hand wrote them.
    void listNumberIsWhatOpenNextShows_data() {
        QTest::addColumn<Rules>("rules");
        QTest::newRow("this program's rules") << kProgramRules;
        QTest::newRow("book rules") << kBookRules;
        // A copy of the program's rules with the letters rule set to fold marks.
        QTest::newRow("letters with marks")
            << qx::test::With(kProgramRules, Rule::Letters, int(LetterRule::FoldMarks));
    }
    void listNumberIsWhatOpenNextShows() {
        QFETCH(Rules, rules);
        const QString lock = m_dir.filePath("same-number.lock");
        const QString path = lock + QStringLiteral(".people.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Builds one person entry in the people file's JSON shape. The names go in as given, in
        // any case and with spaces.
        const auto entry = [](const char* first, const char* middle, const char* last, const char* born) {
            return QStringLiteral(
                       R"({"first": "%1", "middle": "%2", "last": "%3", "born": "%4", "note": "", )"
                       R"("added": "2026-01-01T10:00:00.000Z", "used": "2026-01-01T10:00:00.000Z"})")
                .arg(QString::fromUtf8(first), QString::fromUtf8(middle), QString::fromUtf8(last),
                     QString::fromUtf8(born));
        };
        // Mixed case, marked letters, spaces and a tab check that the list and the form read the
        // names alike.
        const QStringList entries{entry("Thomas", "", "Lee", "1975-03-09"),
                                  entry("mary", "ann", "jones", "1980-05-05"),
                                  entry("jos\u00e9", "", "m\u00fcller", "1962-07-03"),
                                  entry(" sue ", "ANN", "DUNN\t", "2000-02-29")};
        // The file declares format 1 and is written before the controller starts, so start reads
        // it.
        file.write(("{\"format\": 1, \"people\": [" + entries.join(QStringLiteral(", ")) + "]}").toUtf8());
        file.close();

        Controller controller(options(lock));
        QVERIFY(controller.start());
        // The rules are set after start, so the People window opened next lists its numbers under
        // them.
        controller.setRules(rules);
        MainWindow* main = controller.mainWindow();
        child<QAction>(main, "actionPeople")->trigger();
        PeopleWindow* people = controller.peopleWindow();
        QVERIFY(people);
        auto* list = child<QAbstractItemView>(people, "peopleList");
        QCOMPARE(list->model()->rowCount(), entries.size());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            // The listed number and first name are read from the row before it is opened.
            const QString listed = list->model()->index(row, PeopleModel::NumberColumn).data().toString();
            const QString name = list->model()->index(row, PeopleModel::FirstColumn).data().toString();
            list->setCurrentIndex(list->model()->index(row, 0));
            child<QPushButton>(people, "openButton")->click();
            // Next after Open must show exactly the listed number, so the list and the result
            // reckon from the same names.
            ResultWindow* result = clickNext(controller);
            QVERIFY(result);
            QCOMPARE(child<QPlainTextEdit>(result, "txtDisplay")->document()->firstBlock().text(),
                     QStringLiteral("Your Ririvoz Idazi Vividu is: ") + listed);
            QCOMPARE(child<QLineEdit>(main, "txtFirstName")->text(), name);
            QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
            // Back and the deletion of the result finish before the next row is tried.
            SettleEvents();
        }
        // The names as the list shows them: trimmed, every letter a capital.
        QStringList firsts;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            firsts << list->model()->index(row, PeopleModel::FirstColumn).data().toString();
        }
        firsts.sort();
        QCOMPARE(firsts, (QStringList{"JOS\u00C9", "MARY", "SUE", "THOMAS"}));
    }

    // A list of people that cannot be read is set aside for a new one only when the user says so, asked
    // before the first change; Cancel leaves the file as it was.
    void unreadableListIsReplacedOnlyWhenAsked_data() {
        QTest::addColumn<bool>("startAnew");
        QTest::newRow("cancel") << false;
        QTest::newRow("yes") << true;
    }
    void unreadableListIsReplacedOnlyWhenAsked() {
        QFETCH(bool, startAnew);
        const QString lock = m_dir.filePath(startAnew ? "anew-yes.lock" : "anew-no.lock");
        const QString path = lock + QStringLiteral(".people.json");
        // The format number is one this program does not read, so the file counts as unreadable.
        const QByteArray garbage("{\"format\": 7, \"people\": []}");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();
        Controller controller(options(lock));
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("ANNA"), QStringLiteral("LEE"),
                   QStringLiteral("1990"));
        // The recorder answers every box with Yes or Cancel, as the row asks.
        MessageRecorder messages(startAnew ? QMessageBox::Yes : QMessageBox::Cancel);
        // Saving is the first change, and the question must come then, not at start.
        child<QAction>(controller.mainWindow(), "actionSavePerson")->trigger();
        SettleEvents();
        QVERIFY(!messages.requests.isEmpty());
        // Only Yes and Cancel are offered.
        QCOMPARE(messages.requests[0].buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QVERIFY2(messages.texts()[0].contains(QStringLiteral("a later version of this program wrote it")),
                 qPrintable(messages.texts()[0]));
        QVERIFY2(messages.texts()[0].contains(
                     QStringLiteral("Start a new list? The unreadable file will be kept as ")),
                 qPrintable(messages.texts()[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        file.close();
        // On Cancel there is one box only, and the file's bytes are unchanged.
        if (!startAnew) {
            QCOMPARE(messages.requests.size(), 1);
            QCOMPARE(now, garbage);
            return;
        }
        QVERIFY(now.contains("\"ANNA\""));
        // The old file is kept beside the new one, under the people file's name followed by
        // .unreadable- and a suffix. Exactly one such file must exist.
        const QStringList aside =
            QDir(m_dir.path()).entryList({QFileInfo(path).fileName() + ".unreadable-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(m_dir.filePath(aside[0]));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);
    }

    // Open in the People window while a result is shown brings the filled form forward, as Back does: the
    // result goes, and the exit window does not come.
    void openWhileAResultIsShownBringsTheFilledFormForward() {
        Controller::Options o = options(m_dir.filePath("open-over-result.lock"));
        // Removing the people file first makes the saved ANNA the list's only row, row 0.
        QFile::remove(o.peoplePath);
        Controller controller(o);
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        enterNames(main, QStringLiteral("ANNA"), QStringLiteral("LEE"), QStringLiteral("1990"));
        child<QAction>(main, "actionSavePerson")->trigger();
        enterNames(main, QStringLiteral("JOHN"), QStringLiteral("SMITH"), QStringLiteral("1996"));
        QPointer<ResultWindow> result = clickNext(controller);
        QVERIFY(result && result->isVisible());
        QVERIFY(!main->isVisible());

        // The action of the hidden main window still opens the People window.
        child<QAction>(main, "actionPeople")->trigger();
        PeopleWindow* people = controller.peopleWindow();
        QVERIFY(people);
        auto* list = child<QAbstractItemView>(people, "peopleList");
        list->setCurrentIndex(list->model()->index(0, 0));
        child<QPushButton>(people, "openButton")->click();
        // Open removes the result window, as Back does.
        QTRY_VERIFY(!result);
        QVERIFY(main->isVisible());
        QCOMPARE(child<QLineEdit>(main, "txtFirstName")->text(), QStringLiteral("ANNA"));
        QCOMPARE(child<QComboBox>(main, "cboYear")->currentText(), QStringLiteral("1990"));
        // The exit window may or may not be loaded, but it must not be on screen.
        QVERIFY(controller.exitWindow() == nullptr || !controller.exitWindow()->isVisible());
        QVERIFY(people->isVisible());
    }

    // Save Person says on the main window that the person was saved, without a box to answer and without
    // changing the window's size; an open People window shows and chooses the person saved.
    void savePersonSaysItSavedAndThePeopleWindowChoosesThem() {
        Controller::Options o = options(m_dir.filePath("saved-notice.lock"));
        QFile::remove(o.peoplePath);
        Controller controller(o);
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        // Size and form geometry are kept to prove that the notice takes no room of its own.
        const QSize size = main->size();
        const QRect form = main->centralWidget()->geometry();
        // Three people are saved first, so the list has rows and row 0 is chosen before the fourth
        // save.
        for (const char* last : {"ADAMS", "BAKER", "CLARK"}) {
            enterNames(main, QStringLiteral("ZED"), QString::fromLatin1(last), QStringLiteral("1980"));
            child<QAction>(main, "actionSavePerson")->trigger();
        }
        child<QAction>(main, "actionPeople")->trigger();
        PeopleWindow* people = controller.peopleWindow();
        QVERIFY(people);
        auto* list = child<QAbstractItemView>(people, "peopleList");
        list->setCurrentIndex(list->model()->index(0, 0));

        enterNames(main, QStringLiteral("JOHN"), QStringLiteral("SMITH"), QStringLiteral("1994"));
        child<QLineEdit>(main, "txtMiddleName")->setText(QStringLiteral("PAUL"));
        child<QAction>(main, "actionSavePerson")->trigger();
        auto* notice = main->findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        // The notice spells the full name, middle name included.
        QCOMPARE(notice->text(), QStringLiteral("Saved JOHN PAUL SMITH to your people."));
        // Screen readers get the same text as the accessible name.
        QCOMPARE(notice->accessibleName(), notice->text());
        QVERIFY(main->centralWidget()->rect().contains(notice->geometry()));
        QCOMPARE(main->size(), size);
        QCOMPARE(main->centralWidget()->geometry(), form);

        QCOMPARE(list->model()->rowCount(), 4);
        // Exactly one row is chosen, the new JOHN, and it is also the current row.
        const QModelIndexList chosen = list->selectionModel()->selectedRows();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.constFirst().data().toString(), QStringLiteral("JOHN"));
        QCOMPARE(list->currentIndex().row(), chosen.constFirst().row());
    }

    // A people file that cannot be written gives a message naming it, and the program goes on.
    void savingToAFileThatCannotBeWrittenSaysSo() {
        // A plain file where the people folder should be makes the people file impossible to
        // write.
        QFile plain(m_dir.filePath("not-a-folder"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Controller::Options o = options(m_dir.filePath("people3.lock"));
        o.peoplePath = m_dir.filePath("not-a-folder/people.json");
        Controller controller(o);
        QVERIFY(controller.start());
        MessageRecorder messages;
        enterNames(controller.mainWindow(), QStringLiteral("ANNA"), QStringLiteral("LEE"),
                   QStringLiteral("1990"));
        child<QAction>(controller.mainWindow(), "actionSavePerson")->trigger();
        // There is one message, it names the file, and the program is not ending.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().front().contains(QStringLiteral("people.json")),
                 qPrintable(messages.texts().front()));
        QVERIFY(!controller.ending());
    }

    // --- the ways out ---

    void everyWayOutOfTheMainWindowShowsTheExitWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close box";
        QTest::newRow("File, Exit") << "File, Exit";
        QTest::newRow("Exit button") << "Exit button";
    }
    void everyWayOutOfTheMainWindowShowsTheExitWindow() {
        QFETCH(QString, way);
        Controller controller(options(m_dir.filePath("way.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        if (way == "close box") {
            QVERIFY(main->close());
        } else if (way == "File, Exit") {
            child<QAction>(main, "actionExit")->trigger();
        } else {
            child<QPushButton>(main, "cmdExit")->click();
        }
        QVERIFY(controller.exitWindow());
        QCOMPARE(visibleWindows(), QWidgetList{controller.exitWindow()});
        // Each of the three ways leaves only the exit window, kept on top of other windows but not
        // modal.
        QVERIFY(controller.exitWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!controller.exitWindow()->isModal());
        QVERIFY(!controller.ending());
    }

    void closingTheResultWindowLeavesTheMainWindowHidden() {
        Controller controller(options(m_dir.filePath("close.lock")));
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("JOHN"), QStringLiteral("SMITH"));
        QPointer<ResultWindow> result = clickNext(controller);
        // Closing the result window deletes it later; QTRY_VERIFY waits for that.
        QVERIFY(result && result->close());
        QTRY_VERIFY(!result);
        QVERIFY(controller.exitWindow());
        QCOMPARE(visibleWindows(), QWidgetList{controller.exitWindow()});
        // A second close of a later result keeps the one exit window (its load ran once).
        ExitWindow* exitWindow = controller.exitWindow();
        // The main window is shown again by hand so that a second result can be reached.
        controller.mainWindow()->show();
        result = clickNext(controller);
        QVERIFY(result->close());
        // The second close reuses the exit window already made.
        QCOMPARE(controller.exitWindow(), exitWindow);
    }

    void closingTheMainWindowKeepsTheProgramRunningUntilExit() {
        // The event loop runs as in the program, with Qt ending it when the last window closes.
        QApplication::setQuitOnLastWindowClosed(true);
        Controller controller(options(m_dir.filePath("loop.lock")));
        QVERIFY(controller.start());
        QPointer<MainWindow> mainWindow = controller.mainWindow();
        bool exitShownAlone = false;
        // The close is posted so that it runs inside the event loop that exec starts below.
        QTimer::singleShot(0, [&] { mainWindow->close(); });
        // 300 ms later, the loop must still be running with only the exit window shown. Clicking
        // its Exit button should then end the loop with code 0.
        QTimer::singleShot(300, [&] {
            // The loop still runs, with the exit window as the only window on screen.
            exitShownAlone =
                controller.exitWindow() && visibleWindows() == QWidgetList{controller.exitWindow()};
            if (controller.exitWindow()) {
                QTest::mouseClick(child<QPushButton>(controller.exitWindow(), "cmdExit"), Qt::LeftButton);
            }
        });
        // After 5 seconds the guard ends the loop with 99, so a hang fails the slot instead of
        // blocking it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        // exec returns the code the loop ended with.
        const int code = QCoreApplication::exec();
        QCOMPARE(code, 0);
        QVERIFY(exitShownAlone);
        QVERIFY(controller.ending());
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
    }

    void closingTheResultWindowShowsTheExitWindowAndBackDoesNot() {
        QApplication::setQuitOnLastWindowClosed(true);
        Controller controller(options(m_dir.filePath("result.lock")));
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("ANN"), QStringLiteral("LEE"));
        QStringList steps;
        QTimer::singleShot(0, [&] {
            // Back: the main window again; the exit window loaded but not on screen.
            QPointer<QWidget> result = clickNext(controller);
            steps << visibleWindowNames();
            QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
            steps << visibleWindowNames() + (controller.exitWindow() ? " (exit window loaded)" : "");
            // Closing the result window: the exit window alone.
            result = clickNext(controller);
            // The result pointer is captured by value, so it is the one from the second Next.
            // Closing it waits for a later turn of the loop.
            QTimer::singleShot(0, [&, result] {
                result->close();
                // After 300 ms only the exit window should be on screen; closing it ends the
                // program and the loop.
                QTimer::singleShot(300, [&] {
                    steps << visibleWindowNames();
                    controller.exitWindow()->close();
                });
            });
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        // Back leaves the exit window loaded but hidden, while closing a result shows the exit
        // window alone.
        QCOMPARE(steps, (QStringList{"resultWindow", "mainWindow (exit window loaded)", "exitWindow"}));
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
    }

    void leavingTheExitWindowEndsTheProgram_data() {
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("Exit button") << true;
        QTest::newRow("close box") << false;
    }
    void leavingTheExitWindowEndsTheProgram() {
        QFETCH(bool, exitButton);
        Controller controller(options(m_dir.filePath("x.lock")));
        QVERIFY(controller.start());
        controller.mainWindow()->close();
        ExitWindow* window = controller.exitWindow();
        QVERIFY(window);
        if (exitButton) {
            QTest::mouseClick(child<QPushButton>(window, "cmdExit"), Qt::LeftButton);
        } else {
            window->close();
        }
        // Both ways set ending at once; the windows go only once pending deletions run.
        QVERIFY(controller.ending());
        SettleEvents();
        QVERIFY(!controller.exitWindow());
        QVERIFY(!controller.mainWindow());
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
    }

    void endProgramLeavesNoWindow() {
        MessageRecorder boxes;
        Controller controller(options(m_dir.filePath("d.lock")));
        QVERIFY(controller.start());
        enterNames(controller.mainWindow(), QStringLiteral("ANN"), QStringLiteral("LEE"));
        clickNext(controller);
        QVERIFY(controller.resultWindow()->isVisible());

        // endProgram is called while a result is shown, unlike the other ways out.
        controller.endProgram();
        QVERIFY(controller.ending());
        // The closing result window brought up no exit window.
        QVERIFY(visibleWindows().isEmpty());
        QVERIFY(!controller.exitWindow());
        // Called again, as a closing window does: nothing happens.
        controller.endProgram();
        QVERIFY(visibleWindows().isEmpty());
        SettleEvents();
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
        QVERIFY(!controller.mainWindow());
        QVERIFY(!controller.resultWindow());
        // No message box came at any point of the ending.
        QVERIFY(boxes.requests.isEmpty());
    }

    // --- About ---

    void aboutOpensModallyOverTheMainWindow() {
        Controller controller(options(m_dir.filePath("about.lock")));
        QVERIFY(controller.start());
        MainWindow* main = controller.mainWindow();
        QString seen;
        // The zero timer runs inside About's modal loop. It records the window's name, parent and
        // modality, then closes it.
        QTimer::singleShot(0, [&] {
            QWidget* about = QApplication::activeModalWidget();
            // With no modal window there is nothing to record, seen stays empty, and the
            // comparison below fails.
            if (!about) {
                return;
            }
            seen = QStringLiteral("%1 over %2, %3")
                       .arg(about->objectName(),
                            about->parentWidget() ? about->parentWidget()->objectName() : "-",
                            about->isModal() ? "modal" : "not modal");
            about->close();  // its close box
        });
        QTimer guard;
        guard.setSingleShot(true);
        // The guard closes any modal window still open after 5 seconds, so a stuck About cannot
        // block the slot.
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                w->close();
            }
        });
        guard.start(5000);
        child<QAction>(main, "actionAbout")->trigger();  // returns once the About window has closed
        QCOMPARE(seen, QStringLiteral("aboutWindow over mainWindow, modal"));
        QVERIFY(!QApplication::activeModalWidget());
        SettleEvents();
        QCOMPARE(visibleWindows(), QWidgetList{main});
        for (QWidget* w : QApplication::topLevelWidgets()) {  // deleted once closed
            QVERIFY(w->objectName() != QLatin1String("aboutWindow"));
        }
    }

private:
    // A temporary folder holding every lock and people file the slots use; it is removed when the
    // test object goes.
    QTemporaryDir m_dir;
};

// Creates the application object and runs each private slot, with init and cleanup around every
// test slot.
QTEST_MAIN(TestController)
#include "test_controller.moc"
