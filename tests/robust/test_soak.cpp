// A long session in one process: a thousand rounds of Next and Back and a thousand refused inputs leave no
// window, object or message box behind, and the form keeps what the user typed.

#include <QMessageBox>
#include <QTimer>

#include "running_program.h"

using qx::test::Census;
using qx::test::Describe;
using qx::test::ListChange;
using qx::test::RunningProgram;

namespace {

constexpr int kRounds = 1000;

struct Refusal {
    QString first;
    QString middle;
    QString last;
    int day;
    int month;
    int year;
    QString message;
};

// Every way the form refuses, in the order the user might run into them.
const QList<Refusal>& Refusals() {
    static const QList<Refusal> list{
        {QString(), QString(), u"SMITH"_qs, 1, 1, 1990, u"Please Enter Your First Name"_qs},
        {u"JOHN"_qs, QString(), QString(), 1, 1, 1990, u"Please Enter Your Last Name"_qs},
        {u"123"_qs, QString(), u"SMITH"_qs, 1, 1, 1990,
         u"Please Enter Your First Name Using The Letters A To Z"_qs},
        {u"JOHN"_qs, u"--"_qs, u"SMITH"_qs, 1, 1, 1990,
         u"Please Enter Your Middle Name Using The Letters A To Z"_qs},
        {u"JOHN"_qs, QString(), u"\u05D3\u05D5\u05D3"_qs, 1, 1, 1990,
         u"Please Enter Your Last Name Using The Letters A To Z"_qs},
        {u"JOHN"_qs, QString(), u"SMITH"_qs, 30, 2, 2000, u"Please Enter Correct Date Or Month!"_qs},
        {u"JOHN"_qs, QString(), u"SMITH"_qs, 29, 2, 1999, u"Please Enter Correct Date Or Month!"_qs},
        {u"JOHN"_qs, QString(), u"SMITH"_qs, 31, 4, 1990, u"Please Enter Correct Date Or Month !"_qs},
        {u"JOHN"_qs, QString(), u"SMITH"_qs, 31, 11, 2050, u"Please Enter Correct Date Or Month !"_qs},
    };
    return list;
}

// Presses OK in the next message box that opens while it lives, and keeps its text.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_poll.stop();
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_poll.start(0);
    }
    QString text;

private:
    QTimer m_poll;
};

// Runs `rounds` refusals, cycling through every kind, and checks that the program's windows and objects are
// what they were before.
template <typename Refuse>
void RefuseLeavingNothingBehind(RunningProgram& run, int rounds, const Refuse& refuse) {
    qx::test::SettleEvents();
    const Census before = run.census();
    const QStringList objectsBefore = run.objectList();
    for (int round = 0; round < rounds; ++round) {
        refuse(Refusals()[round % Refusals().size()]);
        if (QTest::currentTestFailed()) {
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }
    qx::test::SettleEvents();
    const Census after = run.census();
    QVERIFY2(after == before, qPrintable(Describe(before) + QStringLiteral(" became ") + Describe(after) +
                                         QStringLiteral("; ") + ListChange(objectsBefore, run.objectList())));
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void thousandRoundsOfNextAndBack() {
        RunningProgram run;
        QVERIFY(run.start());
        run.fill(QStringLiteral("JOHN"), QString(), QStringLiteral("SMITH"), 17, 8, 1995);

        // The first rounds create what lives for the rest of the run (the exit window, hidden after Back, and
        // Qt's own caches).
        QWidget* result = nullptr;
        for (int round = 0; round < 3; ++round) {
            result = run.clickNext();
            QVERIFY(result != nullptr);
            QVERIFY(RunningProgram::clickBack(result));
        }
        const Census before = run.census();
        const QStringList objectsBefore = run.objectList();
        QCOMPARE(before.resultWindows, 0);
        QCOMPARE(before.visibleTopLevelWidgets, 1);

        for (int round = 0; round < kRounds; ++round) {
            result = run.clickNext();
            QVERIFY2(result != nullptr, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(!run.main->isVisible());
            QVERIFY(
                qx::test::DisplayedText(result).startsWith(QStringLiteral("Your Ririvoz Idazi Vividu is: ")));
            QVERIFY(RunningProgram::clickBack(result));
            QVERIFY(run.main->isVisible());
        }

        const Census after = run.census();
        QVERIFY2(after == before,
                 qPrintable(Describe(before) + QStringLiteral(" became ") + Describe(after) +
                            QStringLiteral("; ") + ListChange(objectsBefore, run.objectList())));
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(run.firstName->text(), QStringLiteral("JOHN"));
        QCOMPARE(run.lastName->text(), QStringLiteral("SMITH"));
        QCOMPARE(run.day->currentText(), QStringLiteral("17"));
        QCOMPARE(run.month->currentText(), QStringLiteral("August"));
        QCOMPARE(run.year->currentText(), QStringLiteral("1995"));
    }

    void thousandRefusedInputs() {
        RunningProgram run;
        QVERIFY(run.start());
        int shown = 0;
        const auto refuse = [&run, &shown](const Refusal& r) {
            run.fill(r.first, r.middle, r.last, r.day, r.month, r.year);
            QCOMPARE(run.clickNext(), nullptr);
            QCOMPARE(run.messages.size(), ++shown);
            QCOMPARE(run.messages.last(), r.message);
            QVERIFY(run.main->isVisible());
        };
        for (const Refusal& r : Refusals()) {  // first sight of each message
            refuse(r);
        }
        RefuseLeavingNothingBehind(run, kRounds, refuse);
    }

    // The same with real message boxes, answered by pressing their OK button: each box goes away with its
    // answer and leaves nothing behind.
    void refusalsShownInRealMessageBoxes() {
        RunningProgram run;
        QVERIFY(run.start());
        qx::MessageBox::clearHook();
        const auto refuse = [&run](const Refusal& r) {
            run.fill(r.first, r.middle, r.last, r.day, r.month, r.year);
            BoxAnswerer answerer;
            QCOMPARE(run.clickNext(), nullptr);
            QCOMPARE(answerer.text, r.message);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        };
        for (const Refusal& r : Refusals()) {
            refuse(r);
        }
        RefuseLeavingNothingBehind(run, 100, refuse);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
