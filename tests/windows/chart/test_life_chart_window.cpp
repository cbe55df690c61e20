/*
 * Tests the life chart window, which is built from three names, a birth date, rules and a stopped
 * clock. Each test calls open() to replace the window; cleanup deletes it and fails the test if
 * any message box appeared that the test did not expect. The table is treated as the reference.
 * Selection in the picture and details, accessibility texts, clipboard copies, and the PDF and CSV
 * read back through pdftotext, pdfinfo and the local ReadCsv are all compared with its cells.
 * Saving is checked both directly and through the File menu's dialogs, and so are failed writes,
 * print preview and closing.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "essence/essence.h"
#include "support/file_size_limit.h"
#include "support/find_child.h"
#include "windows/chart/life_chart_picture.h"
#include "windows/chart/life_chart_window.h"
#include "windows/common/qt_text.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {

// Every window gets this date through StoppedClock, so the present year and age are fixed: born
// 1986, the present age is 2026 - 1986 = 40.
const QDate kToday(2026, 6, 1);
// The names as typed and a year of birth (the chart by calendar years reads no day or month).
struct ChartInput {
    QString first;
    QString middle;
    QString last;
    // A 64-bit year lets data rows give years no calendar holds, such as plus or minus two
    // billion, without overflowing when ages are added.
    qint64 birthYear = 0;
};
// The default input, whose present row is age 40 on kToday.
const ChartInput kInput{QStringLiteral("JOHN"), QStringLiteral("QUINCY"), QStringLiteral("PUBLIC"), 1986};

// A small RFC 4180 reader: records of fields, UTF-8. Anything the format does not allow (a line that does
// not end in CR LF, a quote inside a bare field, text after a closing quote) gives no records at all.
std::optional<QList<QStringList>> ReadCsv(const QByteArray& bytes) {
    QList<QStringList> records;
    QStringList record;
    QByteArray field;
    // While quoted is set, commas, CR and LF are field content rather than separators.
    bool quoted = false;
    const auto endField = [&] {
        record << QString::fromUtf8(field);
        field.clear();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                // A closing quote may only be followed by a comma, CR or the end of the bytes, so
                // "ab"c gives no records.
                quoted = false;
                if (i + 1 < bytes.size() && bytes[i + 1] != ',' && bytes[i + 1] != '\r') {
                    return std::nullopt;
                }
            }
        } else if (c == '"') {
            // A quote may only open a field, so a"b is rejected.
            if (!field.isEmpty()) {
                return std::nullopt;
            }
            quoted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r') {
            // A CR must be followed by an LF, and together they end the record. For example
            // "a,b\r\n" gives one record ["a","b"].
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
                return std::nullopt;
            }
            ++i;
            // The last field of the line is ended before the record is stored, so an empty line
            // gives a record with one empty field.
            endField();
            records << record;
            record.clear();
        } else if (c == '\n') {
            // A bare LF outside quotes is not a line end in this format.
            return std::nullopt;
        } else {
            field += c;
        }
    }
    // Empty input passes this check and gives an empty list of records, not nullopt.
    if (quoted || !field.isEmpty() || !record.isEmpty()) {
        return std::nullopt;  // the last line, too, ends in CR LF
    }
    return records;
}

QStringList Entries(const QString& dir) {
    // Lists every entry in the folder, hidden ones too but not . or .., sorted by name. The
    // failure tests compare this list before and after a save to prove nothing was added or
    // removed.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

class TestLifeChartWindow : public QObject {
    Q_OBJECT

private:
    // A QPointer becomes null once the window is deleted, including when it deletes itself on
    // closing, so a later delete acts on null and does nothing.
    QPointer<LifeChartWindow> m_window;

    // Deletes any previous window, then builds a new one whose date holds only the year, and shows
    // it. qFatal is used because QVERIFY returns without a value and cannot be used in a function
    // that returns a pointer.
    LifeChartWindow* open(const ChartInput& input = kInput, const QDate& today = kToday,
                          const Rules& rules = kProgramRules) {
        delete m_window;
        m_window = new LifeChartWindow(
            EssenceInput{Utf16(input.first), Utf16(input.middle), Utf16(input.last), Date{input.birthYear}},
            rules, StoppedClock(today));
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window)) {
            qFatal("the life chart window was not shown");
        }
        return m_window;
    }
    QTableWidget* table() const { return child<QTableWidget>(*m_window, "table"); }
    LifeChartPicture* picture() const { return child<LifeChartPicture>(*m_window, "picture"); }
    QPlainTextEdit* details() const { return child<QPlainTextEdit>(*m_window, "details"); }
    // Assumes the cell holds an item; a null item would crash here rather than fail the test.
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }

    // The table's current row, the picture and the details all show `age`.
    void checkSelected(int age) {
        QCOMPARE(m_window->selectedAge(), age);
        // Column 1 holds the age and column 0 the year, or the days when rules count by birthdays.
        QCOMPARE(cell(table()->currentRow(), 1), QString::number(age));
        QVERIFY(table()->selectionModel()->isRowSelected(table()->currentRow(), {}));
        QCOMPARE(picture()->selectedAge(), age);
        const QString heading =
            QStringLiteral("Year %1, age %2\n").arg(cell(table()->currentRow(), 0)).arg(age);
        QVERIFY2(details()->toPlainText().startsWith(heading), qPrintable(details()->toPlainText()));
        // How long the number lasts: the run of equal numbers around the row, scanned in the table.
        const int numberColumn = table()->columnCount() - 1;
        const int row = table()->currentRow();
        int first = row;
        int last = row;
        // The run is widened in both directions while neighbours match. For example, if rows 38 to
        // 42 hold the same number and row 40 is current, then first = 38 and last = 42.
        while (first > 0 && cell(first - 1, numberColumn) == cell(row, numberColumn)) {
            --first;
        }
        while (last + 1 < table()->rowCount() && cell(last + 1, numberColumn) == cell(row, numberColumn)) {
            ++last;
        }
        const QString lasts = QStringLiteral("This number lasts from age %1 to %2, %3 to %4.\n")
                                  .arg(cell(first, 1), cell(last, 1), cell(first, 0), cell(last, 0));
        QVERIFY2(details()->toPlainText().contains(lasts),
                 qPrintable(lasts + " in " + details()->toPlainText()));
    }

private slots:
    // Runs before each test, so each one starts with no message boxes expected.
    void init() { UnexpectedMessages::expectNone(); }
    void cleanup() {
        // The window is deleted before the count is taken, so messages raised while it is
        // destroyed are counted too.
        delete m_window;
        QCOMPARE(UnexpectedMessages::takeUnexpected(), 0);
    }

    void presentYearIsSelectedWithTheResultWindowsNumber_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<qint64>("birthYear");
        QTest::addColumn<int>("selected");
        const auto row = [](const char* name, const ChartInput& input, int selected) {
            QTest::newRow(name) << input.first << input.middle << input.last << input.birthYear << selected;
        };
        // The selected age is the present age held within 0 to 99. For example 2026 - 1950 = 76, a
        // birth year of 2031 gives -5 and so 0, and a birth year of 1900 gives 126 and so 99.
        row("age 40", {"JOHN", "QUINCY", "PUBLIC", 1986}, 40);
        row("blank middle name, lower case", {"Ann", "  ", "LEE-smith", 1950}, 76);
        row("born this year", {"ZOE", "", "KIM", 2026}, 0);
        row("age 99", {"MARY ANN", "B", "O'NEIL", 1927}, 99);
        row("born in a year to come: the first year", {"JOHN", "", "DOE", 2031}, 0);
        row("older than the chart: the last year", {"JOHN", "", "DOE", 1900}, 99);
        // Years far outside any calendar must still clamp to the last or the first row and not
        // fail.
        row("a year of birth no calendar gives, long ago", {"JOHN", "", "DOE", -2'000'000'000}, 99);
        row("a year of birth no calendar gives, to come", {"JOHN", "", "DOE", 2'000'000'000}, 0);
    }
    void presentYearIsSelectedWithTheResultWindowsNumber() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(qint64, birthYear);
        QFETCH(int, selected);
        open({first, middle, last, birthYear});

        QCOMPARE(table()->rowCount(), 100);
        checkSelected(selected);
        const int row = table()->currentRow();
        // The current row must also be scrolled into the visible part of the table.
        QVERIFY(table()->viewport()->rect().contains(table()->visualItemRect(table()->item(row, 0))));
        const qint64 age = kToday.year() - birthYear;
        // The number is only recomputed independently when the present age falls inside the chart.
        if (age >= 0 && age <= 99) {
            const QString birthYearText = QString::number(birthYear);
            // The birth year is passed as text and today as 1 June of the present year, matching
            // kToday. The table's number column must equal this result.
            const EssenceNumber shown = ComputeEssenceCycleNumber(
                Utf16View(first), Utf16View(middle), Utf16View(last), Utf16View(birthYearText),
                std::chrono::year_month_day{std::chrono::year{kToday.year()}, std::chrono::month{6},
                                            std::chrono::day{1}});
            QCOMPARE(cell(row, 6), QString::number(shown));
        }
        // Every row's year is the birth year plus its age.
        for (int r = 0; r < 100; ++r) {
            QCOMPARE(cell(r, 1), QString::number(r));
            // The sum is done in 64 bits, so rows for a birth year of -2e9 read -1999999999 and so
            // on without overflow.
            QCOMPARE(cell(r, 0), QString::number(birthYear + r));
        }
    }

    void detailsFollowTheTable() {
        open();
        table()->setFocus();
        // Starting from the present age 40, Down gives 41, and Up twice gives 39.
        QTest::keyClick(table(), Qt::Key_Down);
        checkSelected(41);
        QTest::keyClick(table(), Qt::Key_Up);
        QTest::keyClick(table(), Qt::Key_Up);
        checkSelected(39);
        // PageDown moves by as many rows as the viewport shows, so the test only requires a later
        // row and checks that everything agrees on it.
        QTest::keyClick(table(), Qt::Key_PageDown);
        QVERIFY(m_window->selectedAge() > 39);
        checkSelected(m_window->selectedAge());
    }

    void detailsFollowThePicture() {
        open();
        // ageColumn(n) is the picture's rectangle for age n. Clicking its centre selects that age
        // and gives the picture focus.
        QTest::mouseClick(picture(), Qt::LeftButton, {}, picture()->ageColumn(10).center());
        QVERIFY(picture()->hasFocus());
        checkSelected(10);
        QTest::mouseClick(picture(), Qt::LeftButton, {}, picture()->ageColumn(99).center());
        checkSelected(99);
        QTest::keyClick(picture(), Qt::Key_Right);  // stays on the last year
        checkSelected(99);
        QTest::keyClick(picture(), Qt::Key_Left);
        QTest::keyClick(picture(), Qt::Key_Left);
        checkSelected(97);
        QTest::keyClick(picture(), Qt::Key_Home);
        checkSelected(0);
        // Left on the first year stays at 0, as Right on the last year stays at 99.
        QTest::keyClick(picture(), Qt::Key_Left);
        checkSelected(0);
        QTest::keyClick(picture(), Qt::Key_Right);
        checkSelected(1);
        QTest::keyClick(picture(), Qt::Key_End);
        checkSelected(99);
        // Selecting in code must update the table, picture and details the same way a user
        // selection does.
        m_window->selectAge(25);
        checkSelected(25);
    }

    void tabReachesPictureTableAndDetails() {
        open();
        // Keyboard focus only works in the active window. QTRY waits for the focus change to be
        // delivered.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        picture()->setFocus();
        QTRY_VERIFY(picture()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(table()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(details()->hasFocus());
        // Tab runs in a cycle of three, from details back to picture, and Backtab goes the other
        // way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(picture()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(details()->hasFocus());
    }

    void accessibleNamesAndThePresentRun() {
        open();
        for (QWidget* w : {static_cast<QWidget*>(picture()), static_cast<QWidget*>(table()),
                           static_cast<QWidget*>(details())}) {
            // Each of the three widgets must have a non-empty accessible name for screen readers.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        const int row = table()->currentRow();
        QRegularExpression run(
            QStringLiteral("age (\\d+) in (\\d+), is (\\d), in a run from age (\\d+) to (\\d+)"));
        const auto match = run.match(picture()->accessibleDescription());
        QVERIFY2(match.hasMatch(), qPrintable(picture()->accessibleDescription()));
        QCOMPARE(match.captured(1), QStringLiteral("40"));
        QCOMPARE(match.captured(2), QStringLiteral("2026"));
        QCOMPARE(match.captured(3), cell(row, 6));
        // The run: the rows around the present one with the same number, and no more.
        const int runFirst = match.captured(4).toInt();
        const int runLast = match.captured(5).toInt();
        // Row index equals age, as checked above, so cell(age, 6) reads the number for that age.
        QVERIFY(runFirst <= 40 && 40 <= runLast);
        for (int age = runFirst; age <= runLast; ++age) {
            QCOMPARE(cell(age, 6), cell(row, 6));
        }
        // The ages just outside the run must hold another number, or the run must reach the
        // chart's edge, so the run is as long as it can be.
        QVERIFY(runFirst == 0 || cell(runFirst - 1, 6) != cell(row, 6));
        QVERIFY(runLast == 99 || cell(runLast + 1, 6) != cell(row, 6));
    }

    void resizesAndShowsEveryCaption() {
        open();
        const QSize initial = m_window->size();
        m_window->resize(m_window->minimumSizeHint());
        // The resize may be applied later by the window system, so QTRY waits for it.
        QTRY_COMPARE(m_window->size(), m_window->minimumSizeHint());
        // ClippedCaption must return an empty string, meaning no caption is cut off at the minimum
        // size.
        QCOMPARE(ClippedCaption(m_window), QString());
        QVERIFY(picture()->width() >= picture()->minimumSizeHint().width());
        const int smallTable = table()->height();
        m_window->resize(initial + QSize(200, 300));
        // Growing the window by 300 pixels in height must give the table at least 250 of them.
        QTRY_VERIFY(table()->height() >= smallTable + 250);
    }

    // New rules reckon the open chart again at once: every row, the picture, the explanation and the header;
    // the selected year stays.
    void followsARuleChangeAtOnce() {
        // JOHN (T = 20) at age 20: N by the program's rules, J where the first letter returns.
        open({QStringLiteral("JOHN"), QString(), QStringLiteral("ANN"), 2006});
        m_window->selectAge(20);
        // Column 2 shows the first name's letter and its value. At age 20 this is N with value 5
        // by the program's rules.
        QCOMPARE(cell(20, 2), QStringLiteral("N 5"));
        QCOMPARE(child<QLabel>(*m_window, "lblRules")->text(), QStringLiteral("Rules: this program's rules"));
        const QString before = details()->toPlainText();
        QVERIFY(before.contains(
            QStringLiteral("letter N, character 4 of the name, value 5, rules from age 15 to 20")));

        Rules firstReturns;
        firstReturns.cycleEnd = CycleEnd::FirstLetterReturns;
        // Only cycleEnd is changed on a default-constructed Rules, and the window must reckon the
        // chart again without being reopened.
        m_window->setRules(firstReturns);
        QCOMPARE(m_window->selectedAge(), 20);
        QCOMPARE(cell(20, 2), QStringLiteral("J 1"));
        // Age 19 keeps N, so the change only begins where the cycle ends.
        QCOMPARE(cell(19, 2), QStringLiteral("N 5"));
        QVERIFY2(details()->toPlainText().contains(
                     QStringLiteral("letter J, character 1 of the name, value 1, rules from age 20 to 20")),
                 qPrintable(details()->toPlainText()));
        QCOMPARE(child<QLabel>(*m_window, "lblRules")->text(),
                 QStringLiteral("Rules: first letter returns at a cycle's end"));
        // The picture draws the same rows as the table.
        QVERIFY(picture()->accessibleDescription().contains(
            QStringLiteral("Selected: age 20 in 2026, number ") + cell(20, 6)));
        m_window->setRules(kProgramRules);
        // Switching back must give exactly the earlier details text, so nothing from the other
        // rules remains.
        QCOMPARE(details()->toPlainText(), before);
    }

    // By birthdays a row is one year of life from birthday to birthday; today's year of life is the present
    // one, so the day of birth decides it.
    void birthdayRowsShowTheirDays_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("present");
        // With the birthday on 3 July, on 2 July 2026 the 64th birthday has not yet come, so the
        // present row is 63. On 3 July it becomes 64.
        QTest::newRow("the day before the birthday") << QDate(2026, 7, 2) << 63;
        QTest::newRow("the birthday") << QDate(2026, 7, 3) << 64;
    }
    void birthdayRowsShowTheirDays() {
        QFETCH(QDate, today);
        QFETCH(int, present);
        Rules byBirthday;
        byBirthday.age = AgeRule::Birthday;
        delete m_window;
        // Built directly rather than through open(), because open() passes only a year and these
        // rules read the day and the month.
        m_window = new LifeChartWindow(EssenceInput{u"THOMAS", u"CRUISE", u"MAPOTHER", Date{1962, 7, 3}},
                                       byBirthday, StoppedClock(today));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->selectedAge(), present);
        QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("Days"));
        // Each row runs from one birthday to the day before the next.
        QCOMPARE(cell(63, 0), QStringLiteral("2025-07-03 to 2026-07-02"));
        QCOMPARE(cell(64, 0), QStringLiteral("2026-07-03 to 2027-07-02"));
        QCOMPARE(child<QLabel>(*m_window, "lblBirthYear")->text(), QStringLiteral("3 July 1962"));
        m_window->selectAge(20);
        // At 20 the letters of the worked example: A, I and H.
        QCOMPARE(cell(20, 2), QStringLiteral("A 1"));
        QCOMPARE(cell(20, 3), QStringLiteral("I 9"));
        QCOMPARE(cell(20, 4), QStringLiteral("H 8"));
        QVERIFY2(details()->toPlainText().startsWith(
                     QStringLiteral("Year of life from 3 July 1982 to 2 July 1983, age 20\n")),
                 qPrintable(details()->toPlainText()));
    }

    // The window fits the free area of a screen scaled twice (1280 by 900 pixels, 640 by 450 here) with room
    // for a frame, and opens centred over the window that opened it.
    void fitsTheScreenAndOpensOverItsOpener() {
        open();
        // shrunkBy takes 8 from the left and right and 32 from the top and 8 from the bottom, so
        // the room is 624 by 410 pixels.
        const QSize room = QSize(640, 450).shrunkBy(QMargins(8, 32, 8, 8));
        QVERIFY2(m_window->minimumSizeHint().width() <= room.width() &&
                     m_window->minimumSizeHint().height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(m_window->minimumSizeHint().width())
                                .arg(m_window->minimumSizeHint().height())));
        QWidget opener;
        // The opener is 200 by 120 pixels, centred on the screen's free area: its top-left corner
        // is the centre minus half its size.
        opener.setGeometry(
            QRect(m_window->screen()->availableGeometry().center() - QPoint(100, 60), QSize(200, 120)));
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        m_window->placeOver(&opener);
        const QRect free = m_window->screen()->availableGeometry();
        QVERIFY(free.contains(m_window->geometry()));
        // The window must lie wholly inside the free area, with its centre within 40 pixels of the
        // opener's centre counted as x plus y distance. This leaves room for frames and rounding.
        QVERIFY2((m_window->geometry().center() - opener.geometry().center()).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                .arg(m_window->geometry().center().x())
                                .arg(m_window->geometry().center().y())
                                .arg(opener.geometry().center().x())
                                .arg(opener.geometry().center().y())));
    }

    void copyPutsTheSelectedRowsOnTheClipboard() {
        open();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        table()->setFocus();
        // Shift+Down twice from the present row 40 selects rows 40 to 42.
        QTest::keyClick(table(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(table(), Qt::Key_Down, Qt::ShiftModifier);
        // The clipboard is cleared first, so text left from before cannot pass the comparison.
        QApplication::clipboard()->clear();
        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);

        QStringList expected{QStringLiteral("Year\tAge\tFirst\tMiddle\tLast\tTotal\tNumber")};
        for (int row = 40; row <= 42; ++row) {
            QStringList cells;
            for (int c = 0; c < table()->columnCount(); ++c) {
                cells << cell(row, c);
            }
            expected << cells.join(QLatin1Char('\t'));
        }
        // The copy is a header line and one line per selected row, with cells split by tabs and
        // every line ending in a newline.
        QCOMPARE(QApplication::clipboard()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        m_window->selectAge(7);
        // After selectAge(7) only row 7 is selected. The copy is therefore the header plus one
        // row, which gives exactly two newlines, and the row's year is 1993.
        m_window->copySelectedRows();
        QVERIFY(QApplication::clipboard()->text().endsWith(
            QStringLiteral("\n%1\t7\t").arg(1986 + 7) + cell(7, 2) + "\t" + cell(7, 3) + "\t" + cell(7, 4) +
            "\t" + cell(7, 5) + "\t" + cell(7, 6) + "\n"));
        QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 2);
    }

    // The default locale decides the paper: Letter for the United States and A4 for Germany. Book
    // rules also add the date of birth and name the rules in the header.
    void pdfReadsBackWithNamesAndEveryYear_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("book");
        QTest::newRow("United States: Letter")
            << QStringLiteral("en_US") << QStringLiteral("letter") << false;
        QTest::newRow("Germany: A4") << QStringLiteral("de_DE") << QStringLiteral("A4") << false;
        // Rows of a year of life from birthday to birthday, and the rules named in the header.
        QTest::newRow("book rules") << QStringLiteral("de_DE") << QStringLiteral("A4") << true;
    }
    void pdfReadsBackWithNamesAndEveryYear() {
        QFETCH(QString, locale);
        QFETCH(QString, paper);
        QFETCH(bool, book);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdftotext.isEmpty() || pdfinfo.isEmpty()) {
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the PDF back");
        }
        // The comma, the quotes and the letter with a diaeresis test that the PDF's text and title
        // keep characters that need quoting or lie beyond ASCII.
        open({QStringLiteral("Smith, \"Jo\""), QStringLiteral("ZO\u00cb"), QStringLiteral("O'NEIL"), 1990},
             kToday, book ? kBookRules : kProgramRules);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const bool saved = m_window->savePdf(path);
        // The locale is restored before the QVERIFY, so a failed save cannot leave it changed for
        // later tests.
        QLocale::setDefault(before);
        QVERIFY(saved);

        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished(20000));
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo prints the paper's name in parentheses after the page size.
        QVERIFY2(infoText.contains(QStringLiteral("(%1)").arg(paper)), qPrintable(path));
        // The document's title names the person.
        const QRegularExpression title(
            QStringLiteral("^Title:\\s+Smith, \"Jo\" ZO\u00cb O'NEIL - Life Chart$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(title.match(infoText).hasMatch(), qPrintable(infoText));

        QProcess process;
        // -layout keeps each table row on one line of text, and "-" sends the text to standard
        // output.
        process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                  path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // Setting this environment variable prints the extracted text, which is useful when a row
        // fails to match.
        if (qEnvironmentVariableIsSet("QX_SHOW_PDF_TEXT")) {
            qInfo().noquote() << text;
        }
        for (const QString& shown : {QStringLiteral("Smith, \"Jo\""), QStringLiteral("ZO\u00cb"),
                                     QStringLiteral("O'NEIL"), QStringLiteral("1990")}) {
            QVERIFY2(text.contains(shown), qPrintable(shown));
        }
        const QString rules =
            book ? QStringLiteral("Rules:\\s+book rules") : QStringLiteral("Rules:\\s+this program's rules");
        QVERIFY2(text.contains(QRegularExpression(rules)), qPrintable(text.left(600)));
        QCOMPARE(text.contains(QStringLiteral("Date of birth")), book);
        for (int age = 0; age <= 99; ++age) {
            QStringList cells;
            for (int c = 0; c < table()->columnCount(); ++c) {
                cells << QRegularExpression::escape(cell(age, c));
            }
            // The cells are escaped and joined by any run of white space, so the spacing chosen by
            // -layout does not matter. The row must still fill a whole line.
            const QRegularExpression line(QStringLiteral("(^|\\n)\\s*") + cells.join(QStringLiteral("\\s+")) +
                                          QStringLiteral("\\s*(\\n|$)"));
            QVERIFY2(line.match(text).hasMatch(), qPrintable(QStringLiteral("no line for age %1").arg(age)));
        }
    }

    // Each name must come back unchanged from the CSV, including commas, quotes, CR and LF, outer
    // blanks, and letters beyond ASCII, among them one outside the Basic Multilingual Plane.
    void csvRoundTripsOddNames_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        const auto row = [](const char* name, const QString& first, const QString& middle,
                            const QString& last) { QTest::newRow(name) << first << middle << last; };
        row("plain", "JOHN", "QUINCY", "PUBLIC");
        row("commas and quotes", "Smith, Jr", "\"Q\"", "O\"\"NEIL,");
        row("line breaks", "A\r\nB", "\n", "C\rD");
        row("blanks and letters beyond ASCII", "  ANN  ", QString(),
            QStringLiteral("M\u00dcLLER \u674e \U0001F600"));
    }
    void csvRoundTripsOddNames() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        open({first, middle, last, 1970});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.csv"));
        QVERIFY(m_window->saveCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto records = ReadCsv(file.readAll());
        QVERIFY(records);
        // That is one header record plus one record for each age from 0 to 99.
        QCOMPARE(records->size(), 101);
        QCOMPARE(records->first(),
                 (QStringList{"First name", "Middle name", "Last name", "Year", "Age", "First letter",
                              "First value", "Middle letter", "Middle value", "Last letter", "Last value",
                              "Total", "Number"}));
        for (int age = 0; age <= 99; ++age) {
            const QStringList& record = records->at(age + 1);
            QCOMPARE(record.size(), 13);
            QCOMPARE(record.mid(0, 3), (QStringList{first, middle, last}));
            QCOMPARE(record[3], cell(age, 0));
            QCOMPARE(record[4], cell(age, 1));
            for (int n = 0; n < 3; ++n) {
                // Columns 5 to 10 hold three pairs of letter and value. The table shows an empty
                // letter as "-" and any other pair as letter, blank, value, for example "N 5".
                const QString shown = record[5 + 2 * n].isEmpty()
                                          ? QStringLiteral("-")
                                          : record[5 + 2 * n] + " " + record[6 + 2 * n];
                QCOMPARE(shown, cell(age, 2 + n));
            }
            QCOMPARE(record[11], cell(age, 5));
            QCOMPARE(record[12], cell(age, 6));
        }
    }

    // Each failed write: false, one warning naming the file, nothing left behind, and whatever was there
    // before unchanged.
    void failedWritesLeaveEverythingAsItWas_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("failure");
        // Three ways to fail, each for both formats, give six rows.
        for (const bool pdf : {false, true}) {
            const char* kind = pdf ? "PDF" : "CSV";
            QTest::addRow("%s: the folder is a file", kind) << pdf << "parent is a file";
            QTest::addRow("%s: the target is a folder", kind) << pdf << "target is a folder";
            QTest::addRow("%s: the disk fills over an existing file", kind) << pdf << "file size limit";
        }
    }
    void failedWritesLeaveEverythingAsItWas() {
        QFETCH(bool, pdf);
        QFETCH(QString, failure);
        open();
        QTemporaryDir dir;
        const QByteArray before = "the file that was here before\n";
        QString path = dir.filePath(QStringLiteral("chart"));
        QString existing;
        // The first case makes "plain" a file, so the target's folder cannot exist. The second
        // makes the target a folder, with a file inside it. The third writes over an existing file
        // while the size limit is set.
        if (failure == "parent is a file") {
            existing = dir.filePath(QStringLiteral("plain"));
            path = existing + QStringLiteral("/chart");
        } else if (failure == "target is a folder") {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("chart")));
            existing = path + QStringLiteral("/inside");
        } else {
            existing = path;
        }
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        const QStringList entries = Entries(dir.path());

        MessageRecorder messages;
        bool saved = true;
        {
            std::optional<FileSizeLimit> limit;
            if (failure == "file size limit") {
                // The limit is 100 bytes more than the existing file, so writing a whole chart
                // over it runs out of room. The optional ends with the block, right after the
                // save.
                limit.emplace(before.size() + 100);
                QVERIFY(limit->isSet());
            }
            saved = pdf ? m_window->savePdf(path) : m_window->saveCsv(path);
        }
        QVERIFY(!saved);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].icon, QMessageBox::Warning);
        // The warning must name the path with native separators and in double quotes.
        QVERIFY2(messages.requests[0].text.contains(QLatin1Char('"') + QDir::toNativeSeparators(path) + '"'),
                 qPrintable(messages.requests[0].text));
        // An unchanged folder listing means no partial or temporary file is left behind.
        QCOMPARE(Entries(dir.path()), entries);
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The File menu asks for the path, adds the type's ending when the user gives none, and writes the file.
    void menuSavesThroughTheFileDialog_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PDF") << QStringLiteral("actionSavePdf") << QStringLiteral("chart.pdf")
                             << QByteArray("%PDF-");
        QTest::newRow("CSV") << QStringLiteral("actionSaveCsv") << QStringLiteral("chart.csv")
                             << QByteArray("First name,Middle name,");
    }
    void menuSavesThroughTheFileDialog() {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        open();
        QTemporaryDir dir;
        bool answered = false;
        // A zero-delay timer fires inside the modal loop that the action starts, so the dialog is
        // already the active modal widget. The file is chosen without an ending, and the save must
        // add .pdf or .csv.
        QTimer::singleShot(0, m_window, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                dialog->selectFile(dir.filePath(QStringLiteral("chart")));
                // QFileDialog::accept is protected, so it is reached through QDialog's public
                // accept. The virtual call still runs the file dialog's own accept.
                static_cast<QDialog*>(dialog)->accept();  // as the Save button does
                answered = true;
            }
        });
        m_window->findChild<QAction*>(action)->trigger();
        // answered is only set when a QFileDialog was the modal widget, so this proves the action
        // asked through that dialog.
        QVERIFY(answered);
        // The folder must hold only the one file, named with its ending.
        QCOMPARE(Entries(dir.path()), QStringList{file});
        QFile saved(dir.filePath(file));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith(start));
    }

    // Save as PDF and Save as CSV suggest the person's name for the file: the names joined by one blank, a
    // blank middle name left out; a character no file name can hold becomes a hyphen.
    void saveSuggestsThePersonsName_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("PDF") << "actionSavePdf"
                             << "SUE"
                             << "ANN"
                             << "DUNN"
                             << "SUE ANN DUNN - life chart.pdf";
        QTest::newRow("CSV") << "actionSaveCsv"
                             << "SUE"
                             << "ANN"
                             << "DUNN"
                             << "SUE ANN DUNN - life chart.csv";
        QTest::newRow("no middle name") << "actionSaveCsv"
                                        << "SUE"
                                        << ""
                                        << "DUNN"
                                        << "SUE DUNN - life chart.csv";
        // The blanks around each name are trimmed, and a middle name of only blanks is dropped.
        QTest::newRow("blanks around the names") << "actionSavePdf"
                                                 << " SUE "
                                                 << "  "
                                                 << "DUNN "
                                                 << "SUE DUNN - life chart.pdf";
        QTest::newRow("a slash") << "actionSavePdf"
                                 << "AC/DC"
                                 << ""
                                 << "BAND"
                                 << "AC-DC BAND - life chart.pdf";
    }
    void saveSuggestsThePersonsName() {
        QFETCH(QString, action);
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(QString, suggested);
        open({first, middle, last, 1986});
        QString shown;
        bool asked = false;
        QTimer::singleShot(0, m_window, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                asked = true;
                // The suggestion is read as the dialog's first selected file. The dialog is then
                // rejected, so nothing is written.
                shown = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->reject();
            }
        });
        m_window->findChild<QAction*>(action)->trigger();
        QVERIFY(asked);
        QCOMPARE(shown, suggested);
    }

    // Printing draws the same pages as the PDF: the preview holds the header, the picture and the whole
    // table.
    void printPreviewShowsEveryPage() {
        open();
        int pages = 0;
        QTimer::singleShot(0, m_window, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (preview) {
                // The page count comes from the preview widget inside the dialog. It stays 0 if
                // the preview never opened or holds no such widget.
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
                    pages = widget->pageCount();
                }
                preview->reject();
            }
        });
        auto* action = m_window->findChild<QAction*>(QStringLiteral("actionPrintPreview"));
        action->trigger();
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("actionPrint"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
    }

    void closingDeletesTheWindowSilently_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close()") << false;
        QTest::newRow("File > Close") << true;
    }
    void closingDeletesTheWindowSilently() {
        QFETCH(bool, byMenu);
        MessageRecorder messages;
        open();
        // A local guard is kept because the window may be deleted while the test still needs to
        // check it.
        QPointer<LifeChartWindow> window = m_window;
        if (byMenu) {
            auto* close = window->findChild<QAction*>(QStringLiteral("actionClose"));
            QVERIFY(close);
            QCOMPARE(close->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
            close->trigger();
        } else {
            QVERIFY(window->close());
        }
        // QTRY_VERIFY processes events while it waits, so a deletion put off to the event loop is
        // seen too.
        QTRY_VERIFY(window.isNull());
        // Closing must show no message box at all.
        QCOMPARE(messages.requests.size(), 0);
    }
};

// QTEST_MAIN builds the QApplication the widgets need, then runs every private slot as a test.
QTEST_MAIN(TestLifeChartWindow)
#include "test_life_chart_window.moc"
