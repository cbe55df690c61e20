// Odd and huge names put into the real main window, by setting the text and by pasting: Next gives the number
// (or the refusal for a name without a letter A to Z) straight away.

#include <QClipboard>
#include <QKeySequence>

#include "odd_text.h"
#include "running_program.h"

using qx::test::RunningProgram;

using qx::test::kMillion;
using qx::test::Repeated;

namespace {

enum class Way { SetText, Paste };

void Enter(QLineEdit* box, const QString& text, Way way) {
    if (way == Way::SetText) {
        box->setText(text);
        return;
    }
    box->clear();
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class TestNamesInMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_run = std::make_unique<RunningProgram>();  // today is 1 June 2025
        QVERIFY(m_run->start());
    }
    void cleanupTestCase() { m_run.reset(); }

    void oddNameGivesItsNumberOrRefusal_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<int>("number");  // -1: refused
        QTest::addColumn<QString>("message");

        // The box keeps what fits; A..I repeated puts H (8) at 125 years, JOHN puts O (6): 14 gives 5.
        QTest::newRow("million capitals")
            << Repeated(u"ABCDEFGHI"_qs, kMillion) << QString() << u"JOHN"_qs << 1900 << 5 << QString();
        // Lower case becomes capitals in the boxes: JOHN at 31 gives H (8), SMITH gives I (9); 17 gives 8.
        QTest::newRow("million lower-case letters")
            << Repeated(u"john "_qs, kMillion) << QString() << u"smith"_qs << 1994 << 8 << QString();
        // EVE and OX at age 0 give 5 + 6 = 11, reduced to 2; the marks count for nothing.
        QTest::newRow("combining marks")
            << u"E\u0301VE\u0308"_qs << QString() << u"O\u0327X\u20DD"_qs << 2025 << 2 << QString();
        QTest::newRow("right-to-left text around the letters")
            << u"\u202EJOHN\u202C"_qs << u"\u05D3\u05D5\u05D3 A"_qs << u"\u200FSMITH\u0627"_qs << 1994 << 9
            << QString();  // with A (1) in the middle: 8 + 1 + 9 = 18, reduced to 9
        QTest::newRow("NUL characters")
            << u"JO\0HN"_qs << QString() << u"\0SMITH\0"_qs << 1994 << 8 << QString();
        QTest::newRow("unpaired surrogates")
            << u"\xD800JOHN"_qs << QString() << u"SMITH\xDC00"_qs << 1994 << 8 << QString();

        QTest::newRow("million NULs as first name")
            << QString(kMillion, QChar(u'\0')) << QString() << u"SMITH"_qs << 1994 << -1
            << u"Please Enter Your First Name Using The Letters A To Z"_qs;
        QTest::newRow("Hebrew first name")
            << u"\u05D3\u05D5\u05D3"_qs << QString() << u"SMITH"_qs << 1994 << -1
            << u"Please Enter Your First Name Using The Letters A To Z"_qs;
        QTest::newRow("lone surrogates as middle name")
            << u"JOHN"_qs << u"\xDC00\xD800"_qs << u"SMITH"_qs << 1994 << -1
            << u"Please Enter Your Middle Name Using The Letters A To Z"_qs;
        QTest::newRow("combining marks as last name")
            << u"JOHN"_qs << QString() << u"\u0301\u0308"_qs << 1994 << -1
            << u"Please Enter Your Last Name Using The Letters A To Z"_qs;
    }
    void oddNameGivesItsNumberOrRefusal() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, birthYear);
        QFETCH(int, number);
        QFETCH(QString, message);

        for (const Way way : {Way::SetText, Way::Paste}) {
            const QString how = way == Way::SetText ? QStringLiteral("set") : QStringLiteral("pasted");
            m_run->fill(QString(), QString(), QString(), 1, 6, birthYear);
            Enter(m_run->firstName, first, way);
            Enter(m_run->middleName, middle, way);
            Enter(m_run->lastName, last, way);
            m_run->messages.clear();

            QWidget* result = m_run->clickNext();
            if (number < 0) {
                QVERIFY2(result == nullptr, qPrintable(how));
                QCOMPARE(m_run->messages, QStringList{message});
                QVERIFY(m_run->main->isVisible());
                continue;
            }
            QVERIFY2(result != nullptr, qPrintable(how + QLatin1Char(' ') + m_run->messages.join(u", ")));
            const QString header = QStringLiteral("Your Ririvoz Idazi Vividu is: %1\r\n").arg(number);
            const QString shown = qx::test::DisplayedText(result);
            QVERIFY2(
                shown.startsWith(header) || shown.startsWith(QString(header).replace(u"\r\n"_qs, u"\n"_qs)),
                qPrintable(how + QStringLiteral(": ") + shown.left(40)));
            QVERIFY(RunningProgram::clickBack(result));
            QVERIFY(m_run->main->isVisible());
        }
    }

private:
    std::unique_ptr<RunningProgram> m_run;
};

QTEST_MAIN(TestNamesInMainWindow)
#include "test_names_in_main_window.moc"
